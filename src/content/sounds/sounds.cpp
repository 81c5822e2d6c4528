#include "content/sounds/sounds.h"

#include "content/sounds/orders.h"

namespace Content {
namespace {

/// Makes every clip that the `orders` ask of `set`, all at once, and lists them.
template <class Set, class... Orders> std::vector<ClipPtr> Recorded(Set& set, Orders... orders) {
    Recording recording;
    (orders(recording, set), ...);
    return recording.Make();
}

} // namespace

Sounds::Sounds() {
    // The longest first, so that no core is left with one at the end.
    all = Recorded(*this, OrderAmbience, OrderFrights, OrderChores, OrderAppliances, OrderTitles, OrderDoors,
                   OrderFootsteps);
}

IntroSounds::IntroSounds() {
    all = Recorded(*this, OrderIntro);
}

MenuSounds::MenuSounds() {
    all = Recorded(*this, OrderMenu);
}

InterfaceSounds::InterfaceSounds() {
    all = Recorded(*this, OrderInterface);
}

} // namespace Content

#include "content/sounds/sounds.h"

#include "content/sounds/orders.h"

namespace Content {

Sounds::Sounds() {
    Recording recording;
    // The longest first, so that no core is left with one at the end.
    for (const auto order :
         {OrderAmbience, OrderFrights, OrderChores, OrderAppliances, OrderTitles, OrderDoors, OrderFootsteps}) {
        order(recording, *this);
    }
    all = recording.Make();
}

IntroSounds::IntroSounds() {
    Recording recording;
    OrderIntro(recording, *this);
    all = recording.Make();
}

MenuSounds::MenuSounds() {
    Recording recording;
    OrderMenu(recording, *this);
    all = recording.Make();
}

} // namespace Content

#include "content/sounds/sounds.h"

#include "content/sounds/orders.h"

namespace Content {

Sounds::Sounds() {
    Studio studio;
    // The longest first, so that no core is left with one at the end.
    for (const auto order :
         {OrderAmbience, OrderFrights, OrderChores, OrderAppliances, OrderRecorder, OrderDoors, OrderFootsteps}) {
        order(studio, *this);
    }
    all = studio.Record();
}

MenuSounds::MenuSounds() {
    Studio studio;
    OrderMenu(studio, *this);
    all = studio.Record();
}

} // namespace Content

#pragma once

#include "content/sounds/sounds.h"
#include "content/sounds/studio.h"

// Each of these orders one family of clips, with their names and their places in the mix.

namespace Content {

void OrderAmbience(Studio& studio, Sounds& sounds);
void OrderFrights(Studio& studio, Sounds& sounds);
void OrderChores(Studio& studio, Sounds& sounds);
void OrderAppliances(Studio& studio, Sounds& sounds);
void OrderDoors(Studio& studio, Sounds& sounds);
void OrderFootsteps(Studio& studio, Sounds& sounds);
void OrderRecorder(Studio& studio, Sounds& sounds);
void OrderMenu(Studio& studio, MenuSounds& sounds);

} // namespace Content

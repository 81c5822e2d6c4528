#pragma once

#include "content/sounds/recording.h"
#include "content/sounds/sounds.h"

// Each of these orders one family of clips, with their names and their places in the mix.

namespace Content {

void OrderAmbience(Recording& recording, Sounds& sounds);
void OrderFrights(Recording& recording, Sounds& sounds);
void OrderChores(Recording& recording, Sounds& sounds);
void OrderAppliances(Recording& recording, Sounds& sounds);
void OrderDoors(Recording& recording, Sounds& sounds);
void OrderFootsteps(Recording& recording, Sounds& sounds);
void OrderTitles(Recording& recording, Sounds& sounds);
void OrderIntro(Recording& recording, IntroSounds& sounds);
void OrderMenu(Recording& recording, MenuSounds& sounds);
void OrderInterface(Recording& recording, InterfaceSounds& sounds);

} // namespace Content

#pragma once

#include "engine/ui/graphic.h"

class GameObject;

namespace Hollenby {
class ChaseUIManager;
} // namespace Hollenby

namespace Content {

/// Dark red at the edges, bleeding inwards along the tape's lines. Painted once, at its first use.
Sprite ChaseBorder();

/// The red border, the warning, and the reminder that stays for the whole chase.
void AddChaseWarning(GameObject& canvas, Hollenby::ChaseUIManager& warning);

/// Gives the object that shows the button.
GameObject& AddLeaveHideButton(GameObject& canvas);

} // namespace Content

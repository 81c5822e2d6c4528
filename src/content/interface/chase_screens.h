#pragma once

class GameObject;

namespace Hollenby {
class ChaseUIManager;
} // namespace Hollenby

namespace Content {

/// The red border, the warning, and the reminder that stays for the whole chase.
void AddChaseWarning(GameObject& canvas, Hollenby::ChaseUIManager& warning);

/// Gives the object that shows the button.
GameObject& AddLeaveHideButton(GameObject& canvas);

} // namespace Content

#pragma once

class GameObject;

namespace Hollenby::UI {
class ChooseNightManager;
class DifficultyManager;
class MenuController;
} // namespace Hollenby::UI

// What opens over the main menu. Each starts shut, and its cross, the back key or a touch beside it shuts it again.

namespace Content {

void AddNightChooser(GameObject& canvas, Hollenby::UI::ChooseNightManager& chooser);
void AddDifficultyPopup(GameObject& canvas, Hollenby::UI::DifficultyManager& difficulty);
/// Activate it to open it.
GameObject& AddSettings(GameObject& canvas);
/// With the makers' links.
void AddCredits(GameObject& canvas, Hollenby::UI::MenuController& menu);

} // namespace Content

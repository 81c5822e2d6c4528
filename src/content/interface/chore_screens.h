#pragma once

class GameObject;
class Group;
class Image;

namespace Hollenby {
class TaskManager;
}

namespace Content {

/// The list of tonight's chores at the top left. Its rows' objects are named "Chore".
void AddTaskBoard(GameObject& canvas, Hollenby::TaskManager& board);

/// A bar under the crosshair, which is there only while the image that this returns is not empty.
Image& AddFillBar(GameObject& canvas);

/// Black over the whole screen. It starts inactive.
Group& AddBlackLayer(GameObject& canvas);

} // namespace Content

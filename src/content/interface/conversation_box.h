#pragma once

class GameObject;

namespace Content {

/// The box at the foot of the screen in which conversations are read.
void AddConversationBox(GameObject& canvas);

} // namespace Content

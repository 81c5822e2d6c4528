#pragma once

class Runtime;

namespace Content {

/// Tells the runtime of the game's scenes and layers. The game begins with scene 0.
void RegisterScenes(Runtime& runtime);

} // namespace Content

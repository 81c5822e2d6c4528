#pragma once

#include "engine/audio/audio_clip.h"

class Scene;

namespace Content {

/// The menu's lettering and all that opens over it, with the components that run them.
void AddMainMenu(Scene& scene, const ClipPtr& click);

} // namespace Content

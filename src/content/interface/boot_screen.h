#pragma once

class Scene;

namespace Content {

/// The makers' name, on a tape that takes a few seconds to find its tracking.
void AddBootScreen(Scene& scene);

} // namespace Content

#pragma once

#include "engine/scene/component.h"

namespace Content {

/// Keeps a child a moment behind its parent, so that a sound it carries glides after a parent that jumps, rather than
/// leaping in level and direction within a frame.
class Trailing final : public Component {
public:
    /// How long it takes to come most of the way, in seconds.
    float seconds = 1.5f;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    Vec3 position;
};

} // namespace Content

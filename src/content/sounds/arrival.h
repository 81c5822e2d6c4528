#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace Content {

/// Gives away where its parent lands when it is somewhere else from one frame to the next: a sound from the place it
/// came to, on the object's own source, which is heard only as near as that source reaches.
class Arrival final : public Component {
public:
    Ref<AudioSource> source;
    ClipPtr clip;
    /// A move this long within a frame is no walk but a jump.
    float jumpMetres = 3;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    Vec3 position;
};

} // namespace Content

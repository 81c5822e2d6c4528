#pragma once

#include "engine/graphics/light.h"
#include "engine/graphics/tape_volume.h"

namespace Content {

/// The shot behind the menu, on the camera's object: somebody is filming his own porch by hand. Now and then the light
/// stutters and the tape tears, and afterwards the watcher is there, or nearer, or gone.
class Vigil final : public Component {
public:
    Ref<Light> porchLight;
    Ref<TapeVolume> tape;
    Ref<GameObject> watcher;
    /// He stands at each in turn.
    std::vector<Vec3> haunts;

private:
    void OnStart() override;
    void OnUpdate() override;
    Sequence Watch();
    Sequence Stutter();

    Quat restingRotation;
    float steadyIntensity = 0;
};

} // namespace Content

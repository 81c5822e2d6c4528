#pragma once

#include "engine/graphics/camera.h"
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
    /// How much the shot spans, in degrees: upwards, and at least across, so that a tall screen still holds both the
    /// porch and the places where he stands.
    Ref<Camera> camera;
    float fieldOfView = 44;
    float leastSpreadAcross = 56;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Frame();
    Sequence Watch();
    Sequence Stutter();

    Quat restingRotation;
    float steadyIntensity = 0;
};

} // namespace Content

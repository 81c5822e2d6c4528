#pragma once

#include "content/scenes/street_assets.h"
#include "engine/scene/scene_loader.h"

#include <memory>

namespace Content {

struct IntroSounds;

/// Twenty seconds of tape: the walk down the close to our porch. It holds what the first night needs, which
/// therefore loads at once.
class IntroScene final : public SceneBlueprint {
public:
    IntroScene();

    void Build(Runtime& runtime) const override;

private:
    StreetAssets assets;
    /// Made after the street's assets, which hold the most while they are made.
    std::shared_ptr<const IntroSounds> sounds;
};

} // namespace Content

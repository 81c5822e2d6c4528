#pragma once

#include "content/scenes/street_assets.h"
#include "engine/scene/scene_loader.h"

namespace Content {

/// Twenty seconds of tape: the walk down the close to our porch. It holds what the first night needs, which
/// therefore loads at once.
class IntroScene final : public SceneBlueprint {
public:
    void Build(Runtime& runtime) const override;

private:
    StreetAssets assets;
};

} // namespace Content

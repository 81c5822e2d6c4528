#pragma once

#include "content/scenes/street_assets.h"
#include "engine/scene/scene_loader.h"

namespace Content {

/// The street at night, with everything that happens there.
class GameplayScene final : public SceneBlueprint {
public:
    void Build(Runtime& runtime) const override;

private:
    StreetAssets assets;
};

} // namespace Content

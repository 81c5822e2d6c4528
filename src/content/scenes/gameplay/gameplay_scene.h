#pragma once

#include "engine/scene/scene_loader.h"

namespace Content {

class Characters;
class Street;
struct Sounds;

/// The street at night, with everything that happens there.
class GameplayScene final : public SceneBlueprint {
public:
    GameplayScene();

    void Build(Runtime& runtime) const override;

private:
    std::shared_ptr<const Street> street;
    std::shared_ptr<const Sounds> sounds;
    std::shared_ptr<const Characters> characters;
};

} // namespace Content

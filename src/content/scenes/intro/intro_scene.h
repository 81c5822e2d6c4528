#pragma once

#include "engine/scene/scene_loader.h"

namespace Content {

class Characters;
class Street;
struct Sounds;

/// Twenty seconds of tape: the walk down the close to our porch. It holds what the first night needs, which
/// therefore loads at once.
class IntroScene final : public SceneBlueprint {
public:
    IntroScene();

    void Build(Runtime& runtime) const override;

private:
    std::shared_ptr<const Street> street;
    std::shared_ptr<const Sounds> sounds;
    std::shared_ptr<const Characters> characters;
};

} // namespace Content

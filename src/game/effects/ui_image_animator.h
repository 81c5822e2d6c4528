#pragma once

#include "engine/ui/graphic.h"

namespace Hollenby::UI {

/// A flipbook: shows its sprites in turn, round and round, counting frames.
class UIImageAnimator final : public Component {
public:
    /// The image on the same object, if unset.
    Ref<Image> targetImage;
    std::vector<Sprite> sprites;
    int framesPerSprite = 5;

    void ResetAnimation();

private:
    void OnCreate() override;
    void OnEnable() override { ResetAnimation(); }
    void OnUpdate() override;
    void ApplySprite();

    std::size_t currentIndex = 0;
    int frameCounter = 0;
};

} // namespace Hollenby::UI

/*
 * Counts updates and moves to the next sprite when enough have passed; enabling starts again from
 * the first sprite.
 */
#include "game/effects/ui_image_animator.h"

namespace Hollenby::UI {

void UIImageAnimator::ResetAnimation() {
    currentIndex = 0;
    frameCounter = 0;
    ApplySprite();
}

void UIImageAnimator::OnCreate() {
    if (!targetImage) {
        targetImage = Object().Get<Image>();
    }
}

void UIImageAnimator::OnUpdate() {
    if (!targetImage || sprites.empty() || framesPerSprite <= 0) {
        return;
    }
    // With 5 frames per sprite, four updates only count and the fifth changes the sprite.
    if (++frameCounter >= framesPerSprite) {
        ++currentIndex;
        frameCounter = 0;
        ApplySprite();
    }
}

void UIImageAnimator::ApplySprite() {
    if (targetImage && !sprites.empty()) {
        // Wraps after the last sprite, and also covers a list that was shortened meanwhile: with 3
        // sprites, index 3 becomes 0.
        currentIndex = currentIndex < sprites.size() ? currentIndex : 0;
        targetImage->sprite = sprites[currentIndex];
    }
}

} // namespace Hollenby::UI

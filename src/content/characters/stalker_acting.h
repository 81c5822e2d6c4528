#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/look_animator.h"

namespace Content::Anatomy {

/// Plays the stalker to the camera, which his clips cannot know about. His face follows whichever view is shown, he
/// bends down to it when it comes close, he does not run on the spot, and his lunge ends in the lens wherever he
/// touched the player. It moves its own object, a child of the one that the rules move.
class StalkerActing final : public Component {
public:
    Ref<Animator> animator;
    Ref<LookAnimator> look;
    Ref<GameObject> face;
    /// Where the caught player's view is turned.
    Ref<GameObject> lookTo;
    /// Shown during the lunge, so that it is seen in the dark.
    Ref<GameObject> glare;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void NoticeHalts();
    void TurnToPeer(const Vec3& eye);
    void ThrowFaceAt(const Vec3& eye);

    Vec3 restPosition;
    /// How far the body is turned from the way that the rules have him face.
    Quat turn;
    Vec3 lastPosition;
    float stillSeconds = 0;
    float lungeSeconds = 0;
};

} // namespace Content::Anatomy

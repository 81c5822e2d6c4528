#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"

class NavObstacle;

/// A leaf that a tween swings or slides, and that a carried key may unlock. Its collider, its navigation obstacle and
/// its audio source are those of its own object. A scene uses one of the two kinds below.
class TweenedDoor : public Component {
public:
    enum class DoorType : std::uint8_t { Rotation, Translation };

    DoorType doorType = DoorType::Rotation;
    /// Times `rotationAngle`, the Euler angles of the open turn.
    Vec3 rotationAxis = Axis::Up;
    float rotationAngle = 90;
    /// In the parent's space.
    Vec3 translationAxis = Axis::Forward;
    float translationDistance = 1;
    float duration = 2;
    /// A locked door does not open, but does close.
    bool locked = false;
    /// The item code of its key. Empty when it needs none.
    std::string keyCode;
    ClipPtr openSound;
    ClipPtr closeSound;
    ClipPtr lockedSound;
    Ref<AudioSource> audioSource;
    /// Otherwise a swinging leaf is not solid, so that it pushes nobody, nor afterwards while somebody stands in it.
    bool colliderAlwaysOn = false;
    /// Changes when a move starts, not when it ends.
    bool isOpen = false;

    /// Unlocks the door if the key check passes, and then opens or closes it.
    void Interaction();
    void OpenDoor();
    void CloseDoor();
    virtual void Unlock();
    virtual bool CheckForKey(std::string_view codeCheck) const;
    void PlaySound(const ClipPtr& clip) const { PlayOneShot(audioSource, clip); }

    /// For trying a door out: it opens and closes without end.
    Sequence DebugSwing();

protected:
    TweenedDoor();

    void FindObstacle();
    void NoteClosedPose();
    /// True if there was none, and one had to be added.
    bool FindOrAddAudioSource();
    Sequence EnableColliderLater();

    SequenceHandle colliderReturn;

    virtual void OnMoveStarted() {}
    virtual void OnMoveCompleted() {}

private:
    void Move(bool open);
    Tween Slide();
    Tween Swing();
    Sequence CarveLater(bool carving);

    Quat closedRotation;
    Vec3 closedPosition;
    Ref<NavObstacle> navObs;
    Tween move;
};

/// The plain kind.
class DoorSystem_Tween final : public TweenedDoor {
private:
    void OnStart() override;
};

/// The kind that tells of its moves, and may take a second leaf along.
class DoorSystemCallback final : public TweenedDoor {
public:
    bool hasTwinDoor = false;
    Ref<DoorSystemCallback> twinDoor;
    /// Otherwise any use unlocks a door that has no key.
    bool blockEmptyKeyUnlockWhenLocked = false;

    Event<> onDoorOpen;
    Event<> onDoorClose;
    Event<> onOpenComplete;
    Event<> onCloseComplete;
    /// On every use that passes the key check, locked or not.
    Event<> onDoorUnlock;

    void Unlock() override;
    bool CheckForKey(std::string_view codeCheck) const override;

private:
    void OnCreate() override { FindObstacle(); }
    void OnStart() override;
    void OnMoveStarted() override;
    void OnMoveCompleted() override { (isOpen ? onOpenComplete : onCloseComplete).Raise(); }
};

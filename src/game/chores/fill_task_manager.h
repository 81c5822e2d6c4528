#pragma once

#include "game/chores/chore.h"
#include "game/chores/night_access.h"
#include "game/chores/waypoint_object.h"

class Image;

namespace Hollenby {

/// The bar that fills while a chore is being done. Meanwhile the player is frozen and the night stands still.
class FillTaskManager final : public Singleton<FillTaskManager> {
public:
    Ref<GameManager> gameManager;
    Ref<Image> fillImage;
    /// How long the bar stays full.
    float resetDelay = 0.5f;

    bool IsReady() const { return isReady; }

    /// `onComplete` runs once the player and the night have been given back. A fill that is running is dropped.
    void StartFill(float duration, Callback<> onComplete);
    /// Drops a running fill. The player is freed even if there is none.
    void CancelFill();

private:
    void OnCreate() override;
    void OnStart() override;

    Sequence FillRoutine(float duration, Callback<> onComplete);
    void SetFill(float amount) const;
    void LetGo();

    SequenceHandle fill;
    PauseRequest nightPause;
    bool isReady = false;
};

/// A chore that is done by using one thing and waiting for the bar.
template <class Self> class FillChore : public Chore<Self> {
public:
    /// Without one the chore takes no time.
    Ref<FillTaskManager> fillTaskManager;

protected:
    using Chore<Self>::Chore;

    /// Takes the thing and its marker out of use, fills the bar, and then calls `finish`.
    void UseAndFill(Component* useCollider, GameObject* marker, float duration, void (Self::*finish)()) {
        SetEnabled(useCollider, false);
        Waypoint::Retire(marker);

        const Callback<> onComplete(static_cast<Self&>(*this), finish);
        if (fillTaskManager) {
            fillTaskManager->StartFill(duration, onComplete);
        } else {
            onComplete();
        }
    }

    /// Stops the chore's sequences, and leaves the thing unusable and its marker ready for the next night.
    void PutAway(Component* useCollider, const GameObject* marker) {
        this->StopAllSequences();
        SetEnabled(useCollider, false);
        Waypoint::Reopen(marker);
    }
};

} // namespace Hollenby

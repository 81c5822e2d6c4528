#pragma once

#include "engine/audio/audio_source.h"
#include "game/chores/chore.h"

class Collider;

namespace Hollenby {

class GameManager;
class WaypointManager;

/// The mail: a newspaper is carried from the mailbox to the kitchen table, where it lies until the next night.
class MailTaskManager final : public Chore<MailTaskManager> {
public:
    Ref<WaypointManager> waypointManager;
    Ref<GameManager> gameManager;
    /// Carries an `ItemObject`.
    Prefab mailPrefab;
    Ref<GameObject> mailboxSpawnPoint;
    /// Without one the newspaper is dropped.
    Ref<GameObject> kitchenTablePlacePoint;
    std::string mailItemCode = "newspaper";
    Ref<Collider> mailboxCollider;
    Ref<Collider> kitchenTableCollider;
    Ref<GameObject> mailboxWaypoint;
    Ref<GameObject> kitchenTableWaypoint;
    Ref<AudioSource> audioSource;
    ClipPtr pickupSound;
    ClipPtr placeSound;
    ClipPtr completeSound;
    bool isComplete = false;

    MailTaskManager();

    const std::string& MailItemCode() const { return mailItemCode; }
    GameObject* CurrentSpawnedMail() const { return currentSpawnedMail; }

    void OnMailboxInteracted();
    /// However the newspaper came into the hand.
    void OnMailPickedUp(const GameObject* mailObj);
    void OnKitchenTableInteracted();

private:
    void Prepare() override;
    void Undo() override;

    void SpawnMail();
    void CompleteTask();

    Ref<GameObject> currentSpawnedMail;
};

using MailboxInteractable = ChoreInteractable<MailTaskManager, &MailTaskManager::OnMailboxInteracted>;
using KitchenTableInteractable = ChoreInteractable<MailTaskManager, &MailTaskManager::OnKitchenTableInteracted>;

} // namespace Hollenby

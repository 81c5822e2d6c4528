/*
 * Spawns a newspaper at the mailbox and sees it through to the kitchen table. OnMailboxInteracted
 * puts it into the hand, OnMailPickedUp moves the guidance and the usable collider from mailbox to
 * table, and OnKitchenTableInteracted lays it down and completes the chore. currentSpawnedMail
 * holds the night's newspaper from Prepare until the next spawn or Undo.
 */
#include "game/chores/mail.h"

#include "engine/physics/collider.h"
#include "game/chores/night_access.h"
#include "game/chores/task_manager.h"
#include "game/chores/waypoint_manager.h"
#include "game/chores/waypoint_object.h"
#include "game/items/item_object.h"
#include "game/items/player_inventory.h"

namespace Hollenby {

MailTaskManager::MailTaskManager()
    : Chore({"MailTaskManager", &TaskManager::CompleteMailTask, "Task Complete!", "Task Reset"}, isComplete) {}

void MailTaskManager::Prepare() {
    SpawnMail();
    SetEnabled(mailboxCollider, true);
    Say("Task started - Get the Mail");
}

void MailTaskManager::SpawnMail() {
    // The reference is emptied before the early return, so without a prefab or spawn point it is
    // null and OnMailboxInteracted does nothing.
    Destroy(std::exchange(currentSpawnedMail, nullptr));
    if (!mailPrefab || !mailboxSpawnPoint) {
        return;
    }
    currentSpawnedMail =
        GetScene().Instantiate(mailPrefab, {mailboxSpawnPoint->Position(), mailboxSpawnPoint->Rotation()});
    if (auto* item = currentSpawnedMail->Get<ItemObject>()) {
        // The table checks the held item against mailItemCode, so the instance gets that code
        // whatever the prefab says.
        item->itemCode = mailItemCode;
    }
    currentSpawnedMail->SetActive(true);
}

void MailTaskManager::OnMailboxInteracted() {
    auto* newspaper = ComponentOf<ItemObject>(currentSpawnedMail);
    auto* inventory = FindInventory(gameManager);
    if (IsTaskActive() && newspaper && inventory) {
        inventory->PickUpItem(newspaper);
        SetEnabled(mailboxCollider, false);
        PlayOneShot(audioSource, pickupSound);
    }
}

void MailTaskManager::OnMailPickedUp(const GameObject* /*mailObj*/) {
    if (!IsTaskActive()) {
        return;
    }
    if (waypointManager) {
        waypointManager->SwitchToKitchenTableWaypoint();
    }
    SetEnabled(kitchenTableCollider, true);
    // Repeated from OnMailboxInteracted, because the newspaper may also reach the hand without the
    // mailbox being used.
    SetEnabled(mailboxCollider, false);
    SetActive(mailboxWaypoint, false);
    Say("Mail picked up, go to table.");
}

void MailTaskManager::OnKitchenTableInteracted() {
    auto* inventory = FindInventory(gameManager);
    if (!IsTaskActive() || !inventory || !inventory->HasItemCode(mailItemCode)) {
        return;
    }
    ItemObject* newspaper = inventory->CurrentItem();
    if (newspaper->itemCode != mailItemCode) {
        return;
    }

    if (kitchenTablePlacePoint) {
        // The pointer was taken above, since the hand no longer holds the item after this call.
        inventory->ClearItem();
        newspaper->PlaceAt(kitchenTablePlacePoint);
    } else {
        inventory->DropCurrentItem();
    }
    PlayOneShot(audioSource, placeSound);
    CompleteTask();
}

void MailTaskManager::CompleteTask() {
    // Ends the active state first, so the chore already counts as complete when ReportDone reaches
    // the board.
    MarkDone();
    SetEnabled(kitchenTableCollider, false);
    PlayOneShot(audioSource, completeSound);
    Waypoint::Retire(kitchenTableWaypoint);
    ReportDone();
}

void MailTaskManager::Undo() {
    SetEnabled(mailboxCollider, false);
    SetEnabled(kitchenTableCollider, false);
    // Removes the newspaper wherever it has got to, the table included.
    Destroy(std::exchange(currentSpawnedMail, nullptr));
    Waypoint::Reopen(mailboxWaypoint);
    Waypoint::Reopen(kitchenTableWaypoint);
}

} // namespace Hollenby

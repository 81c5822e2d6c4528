/*
 * Stages the pictures of the chores, the microwave and the HUD. Each stage begins a night on Ghost
 * with its chores already listed, places the player in front of a thing, and sets it off with a
 * message instead of through the input. Between the pictures the session runs for fixed times, or
 * until a chore or a cooking cycle is done. The helpers work on one shared scene, so each starts
 * from what the one before has left.
 */
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "game/chores/fireplace.h"
#include "game/chores/laundry.h"
#include "game/chores/mail.h"
#include "game/chores/microwave_effect.h"
#include "game/chores/microwave_system.h"
#include "game/chores/pool.h"
#include "game/chores/shower.h"
#include "game/chores/task_manager.h"
#include "game/chores/toilet.h"
#include "game/chores/trash.h"
#include "game/chores/tv.h"
#include "game/chores/washing_machine.h"
#include "game/house/tweened_door.h"
#include "game/items/item_object.h"
#include "game/items/player_inventory.h"
#include "game/night/game_manager.h"
#include "game/player/look_turn.h"
#include "game/player/player.h"
#include "playtest/tour/chapters.h"
#include "services/localisation.h"
#include "services/store.h"

using namespace Hollenby;

namespace {

/// A night on Ghost, a moment after its chores have been listed.
void BeginChores(Studio& studio, int count) {
    studio.Service<Store>().SetInt(StoreKey::DidTutorial, 1);
    DifficultySettings::Save(GameDifficulty::Ghost);
    studio.Load(SceneName::Gameplay);
    auto& board = studio.Find<TaskManager>();
    // Set after the load, because the board belongs to the scene, but before it has picked the
    // night's chores.
    board.tasksPerNight = count;
    studio.RunUntil([&] { return board.SelectedTaskCount() > 0; }, 30s);
}

void LookAt(Studio& studio, const Vec3& target) {
    auto& player = studio.Find<Pacewright::Player>();
    TurnViewAlong(player, target - player.Main.Camera->Object().Position(), 0);
    // Gives the view time to finish turning before a picture is taken.
    studio.Run(0.7s);
}

/// Stands the player in front of `thing`, as far back as there is room for up to `distance`, and looks at it.
void Face(Studio& studio, const Collider& thing, float distance = 1.7f) {
    constexpr float elbowRoom = 0.4f;
    const auto& physics = studio.Service<Physics>();
    const Vec3 target = thing.WorldBounds().Centre();
    const Vec3 front = thing.Object().Forward();
    const Vec3 above = target + Axis::Up * 0.4f + front * elbowRoom;

    const auto wall = physics.Raycast(above, front, distance);
    // The ray starts 0.4 in front of the thing, and the player stops 0.4 short of any wall. With a
    // distance of 1.7 and no wall he stands 1.7 from the centre. With a wall 1.0 along the ray he
    // moves on by 0.6, and stands 1.0 from it.
    const Vec3 place = above + front * ((wall ? wall->distance : distance) - elbowRoom);
    const auto floor = physics.Raycast(place, Axis::Down);
    // Put down on the floor below that place, or left at its height if the ray finds none.
    studio.Find<Pacewright::Player>().TeleportTo(floor ? floor->point : place, true);
    studio.Run(0.3s);
    LookAt(studio, target);
}

void Use(const Component& thing) {
    thing.Object().BroadcastMessage(Message::Interaction);
}

// Makes a file name out of an item's name, so that `microwave-Hot Soup` becomes
// `microwave-hot-soup`. The letters go through `unsigned char` because `tolower` is not defined
// for negative values.
std::string PictureName(std::string name) {
    std::ranges::transform(name, name.begin(),
                           [](unsigned char letter) { return letter == ' ' ? '-' : std::tolower(letter); });
    return name;
}

/// Before, three seconds into the work, and after.
void SnapChore(Studio& studio, const std::string& name, const AnyChore& chore, const Component& thing) {
    studio.Snap(name + "-1-before");
    Use(thing);
    studio.Run(3s);
    studio.Snap(name + "-2-during");
    // The chore has 10 more seconds to complete. The last picture is taken even if it does not.
    studio.RunUntil([&] { return chore.IsComplete(); }, 10s);
    studio.Run(2s);
    studio.Snap(name + "-3-after");
}

// For chores that take a single use of a single collider. The manager's type follows from the
// member pointer, so callers need not name it.
template <class Manager>
void SnapChoreAt(Studio& studio, const std::string& name, Ref<Collider> Manager::*useCollider, float distance = 1.7f) {
    const auto& chore = studio.Find<Manager>();
    Face(studio, *(chore.*useCollider), distance);
    SnapChore(studio, name, chore, *(chore.*useCollider));
}

void SnapPool(Studio& studio) {
    const auto& pool = studio.Find<PoolTaskManager>();
    Face(studio, *pool.poolInteractCollider, 1.5f);
    // Face has turned the view to the collider. This turns it on to the dirty water without moving
    // the player.
    LookAt(studio, pool.dirtyPoolObject->Position());
    SnapChore(studio, "pool", pool, *pool.poolInteractCollider);
}

void SnapLaundry(Studio& studio) {
    const auto& laundry = studio.Find<LaundryTaskManager>();
    Face(studio, *laundry.clothingBasketCollider);
    studio.Snap("laundry-0-basket");
    // The basket comes before the machine, whose use is the part that SnapChore pictures.
    Use(*laundry.clothingBasketCollider);
    Face(studio, *laundry.washingMachine->interactCollider);
    SnapChore(studio, "laundry", laundry, *laundry.washingMachine->interactCollider);
}

// Takes two uses in two places, so the steps of SnapChore do not fit: the picture in the middle is
// taken at the table, before the second use.
void SnapMail(Studio& studio) {
    const auto& mail = studio.Find<MailTaskManager>();
    Face(studio, *mail.mailboxCollider);
    studio.Snap("mail-1-before");
    Use(*mail.mailboxCollider);
    Face(studio, *mail.kitchenTableCollider, 2);
    studio.Snap("mail-2-during");
    Use(*mail.kitchenTableCollider);
    studio.Run(1s);
    studio.Snap("mail-3-after");
}

void SnapTrash(Studio& studio) {
    const auto& trash = studio.Find<TrashTaskManager>();
    // Needs at least one bag to have been spawned. Only the first is taken to the bin.
    const Collider& bag = *trash.SpawnedTrashBags().front()->Get<Collider>();
    Face(studio, bag);
    studio.Snap("trash-1-before");
    Use(bag);
    Face(studio, *trash.trashBinCollider, 2);
    studio.Snap("trash-2-during");
    Use(*trash.trashBinCollider);
}

/// Cooks `item` to the end of the cycle.
void SnapCooking(Studio& studio, ItemObject& item) {
    auto& microwave = studio.Find<MicrowaveSystem>();
    const std::string name = PictureName("microwave-" + item.itemName);
    microwave.PutIn(item);
    microwave.doorSystem->CloseDoor();
    studio.Run(1s);
    Face(studio, *microwave.doorSystem->Object().Get<Collider>(), 1.4f);

    Use(microwave);
    // Four fifths of the way through the sound, while the cycle is still going: 8 seconds into a
    // clip of 10.
    studio.Run(Session::Duration(0.8 * microwave.microwaveClip->Length()));
    studio.Snap(name);
    studio.RunUntil([&] { return !microwave.IsMicrowaving(); }, 10s);

    // An item that comes out is reset, which leaves the microwave free for the next dish. Nothing
    // to take out means that the dish blew up, so the blast is pictured and given 3 seconds to
    // pass.
    if (ItemObject* cooked = microwave.TakeOut()) {
        cooked->ForceResetItem();
    } else {
        studio.Run(0.2s);
        studio.Snap(name + "-blast");
        studio.Run(3s);
    }
}

} // namespace

void StageChores(Studio& studio) {
    BeginChores(studio, 9);
    // Nine rows would cover the picture. The trash is left unfinished, so that the night goes on.
    studio.Find<TaskManager>().taskPanel->SetActive(false);

    SnapChoreAt(studio, "tv", &TVTaskManager::tvInteractCollider, 2.2f);
    SnapChoreAt(studio, "fireplace", &FireplaceTaskManager::fireplaceInteractCollider, 2.6f);
    SnapChoreAt(studio, "toilet", &ToiletTaskManager::toiletInteractCollider);
    SnapChoreAt(studio, "shower", &ShowerTaskManager::showerInteractCollider);
    SnapPool(studio);
    SnapLaundry(studio);
    SnapMail(studio);
    SnapTrash(studio);

    std::vector<ItemObject*> dishes = studio.GetScene().FindAll<ItemObject>();
    // Keeps the lasagne and whatever has an effect of its own in the microwave.
    std::erase_if(dishes, [](const ItemObject* item) {
        return item->itemCode != "lasagne" && item->Object().Get<MicrowaveEffect>() == nullptr;
    });
    for (ItemObject* dish : dishes) {
        SnapCooking(studio, *dish);
    }
}

void StageHud(Studio& studio) {
    BeginChores(studio, 3);
    auto& inventory = studio.Find<Pacewright::PlayerInventory>();
    const std::vector<ItemObject*> items = studio.GetScene().FindAll<ItemObject>();
    Face(studio, *studio.Find<MicrowaveSystem>().doorSystem->Object().Get<Collider>());

    for (ItemObject* item : items) {
        // Empties the hand first, so that each picture shows one item alone.
        inventory.ResetHeldItem();
        inventory.PickUpItem(item);
        studio.Run(1s);
        studio.Snap(PictureName("holding-" + item->itemName));
    }

    studio.Service<Input>().SetLastInputWasTouch(true);
    for (const Localisation::Language& language : studio.Service<Localisation>().Languages()) {
        studio.Service<Localisation>().SetCurrentLanguage(language.code);
        // The chores are started afresh and the item is picked up again after the language has
        // changed, so that what they put on the screen is made in that language. This needs at
        // least one item in the scene.
        studio.Find<TaskManager>().ResetAllPuzzles();
        studio.Find<TaskManager>().StartTasks();
        inventory.PickUpItem(items.front());
        studio.Run(0.6s);
        studio.SnapAllShapes("touch-" + language.code);
    }
}

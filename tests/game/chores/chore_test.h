/*
 * Builds a running night for the chore tests. The night, the board, the waypoint guide, the
 * progress bar and the chore managers are spawned as members and wired to one another in the
 * constructor, which then runs frames until the night has begun. Prefabs are functions that
 * furnish an empty object. Helpers let a test select a row, fill the microwave or read what the
 * board shows.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/chores/fireplace.h"
#include "game/chores/lasagne.h"
#include "game/chores/laundry.h"
#include "game/chores/mail.h"
#include "game/chores/microwave_system.h"
#include "game/chores/pool.h"
#include "game/chores/shower.h"
#include "game/chores/task_manager.h"
#include "game/chores/toilet.h"
#include "game/chores/trash.h"
#include "game/chores/tv.h"
#include "game/chores/washing_machine.h"
#include "game/chores/waypoint_manager.h"
#include "game/house/tweened_door.h"
#include "game/night/game_manager.h"
#include "game/player/player_test.h"
#include "support/silent_clip.h"

namespace Hollenby {

/// A running night and a board with all nine chores, which have markers but nothing to look at.
class ChoreTest : public PlayerTest {
protected:
    // Nothing here runs a frame before the last line, so the components find their references in
    // place when they start. Wiring added later belongs above RunUntil.
    ChoreTest() {
        night.player = body;
        night.taskManager = board;
        board.gameManager = bar.gameManager = night;
        board.waypointManager = guide;
        board.fillTaskManager = bar;
        board.taskObjectPrefab = MakeRow;
        board.taskContainer = scene.Create("Rows");
        // As many as there are chore managers, so that a night has room for each of them.
        board.tasksPerNight = 9;
        bar.fillImage = Spawn<Image>();

        SetUpOneStepChores();
        SetUpLaundry();
        SetUpTrash();
        SetUpMail();
        SetUpMicrowave();
        RunUntil([&] { return night.IsNightRunning(); }, 10s);
    }

    static void MakeRow(GameObject& object) {
        auto& row = object.Add<TaskObject>();
        row.taskText = object.Add<Text>();
        row.taskButton = object.Add<Button>();
        row.selectedBall = object.AddChild("Ball");
    }

    TaskObject& Row(std::string_view taskId) const {
        const auto rows = scene.FindAll<TaskObject>();
        // Compares ids through the pointers in the list. The result is used unchecked, so the id
        // must belong to a row that exists. The returned reference is to the component itself and
        // outlives the local list.
        return **std::ranges::find(rows, taskId, &TaskObject::taskId);
    }

    // Raises the button's event directly, so no finger, canvas or frame is involved.
    void Select(std::string_view taskId) const { Row(taskId).taskButton->clicked.Raise(); }
    bool IsGreen(std::string_view taskId) const { return Row(taskId).taskText->color == Color(0, 1, 0, 1); }
    // One of the two being disabled already counts as frozen.
    bool IsFrozen() const { return !player.IsEnabled() || !capsule.IsEnabled(); }

    std::vector<std::string> ShownMarkers() const {
        std::vector<std::string> names;
        for (const WaypointObject* marker : scene.FindAll<WaypointObject>()) {
            names.push_back(marker->Object().name);
        }
        return names;
    }

    void PutInMicrowave(ItemObject& item) {
        // Interaction() is not told which item is meant, so the item has to be picked up first.
        inventory.PickUpItem(&item);
        slot.Interaction();
    }

    // Spawns the manager and links both ways: the board's field refers to the manager, and the
    // manager to the board. It runs from the member initialisers below, so the board must stay
    // declared above the managers.
    template <class Manager> Manager& AddChore(Ref<Manager>& slotOfBoard) {
        slotOfBoard = Spawn<Manager>();
        slotOfBoard->taskManager = board;
        return *slotOfBoard;
    }

    GameManager& night = Spawn<GameManager>();
    TaskManager& board = Spawn<TaskManager>();
    WaypointManager& guide = Spawn<WaypointManager>();
    FillTaskManager& bar = Spawn<FillTaskManager>();
    TVTaskManager& tv = AddChore(board.tvTaskManager);
    FireplaceTaskManager& fireplace = AddChore(board.fireplaceTaskManager);
    PoolTaskManager& pool = AddChore(board.poolTaskManager);
    ToiletTaskManager& toilet = AddChore(board.toiletTaskManager);
    ShowerTaskManager& shower = AddChore(board.showerTaskManager);
    LaundryTaskManager& laundry = AddChore(board.laundryTaskManager);
    TrashTaskManager& trash = AddChore(board.trashTaskManager);
    MailTaskManager& mail = AddChore(board.mailTaskManager);
    LasagneTaskManager& lasagne = AddChore(board.lasagneTaskManager);
    // Gets no link to the board; SetUpLaundry ties it to the laundry manager instead.
    WashingMachine& machine = Spawn<WashingMachine>();
    /// Two metres ahead of the player.
    MicrowaveSystem& microwave = Spawn<MicrowaveSystem>({0, 0, 2});
    PlacingMicro& slot = Spawn<PlacingMicro>();

private:
    GameObject& Marker(std::string name) { return MakeMarker(scene.Create(std::move(name))); }

    static GameObject& MakeMarker(GameObject& object) {
        object.Add<WaypointObject>();
        return object;
    }

    void SetUpOneStepChores() {
        tv.fillTaskManager = fireplace.fillTaskManager = pool.fillTaskManager = toilet.fillTaskManager = bar;
        // The manager and the guide are given the same marker object, here and in the lines like
        // it, so a change made through one is seen by the other.
        tv.tvWaypointFinder = guide.tvWaypoint = Marker("tv");
        tv.tvAudioSource = Spawn<AudioSource>();
        tv.staticNoise = SilentClip("static", 1);
        fireplace.fireplaceWaypointFinder = guide.fireplaceWaypoint = Marker("fireplace");
        pool.poolWaypointFinder = guide.poolWaypoint = Marker("pool");
        pool.poolAudioSource = Spawn<AudioSource>();
        pool.cleaningSound = SilentClip("cleaning", 8);
        toilet.toiletWaypointLocator = guide.toiletWaypoint = Marker("toilet");
        toilet.audioSource = Spawn<AudioSource>();
        toilet.scrubSound = SilentClip("scrub", 1);

        shower.gameManager = night;
        shower.showerWaypointFinder = guide.showerWaypoint = Marker("shower");
        shower.fadeCanvasGroup = Spawn<Group>();
        shower.showerAudioSource = Spawn<AudioSource>();
        shower.showerSound = SilentClip("water", 5);
    }

    void SetUpLaundry() {
        laundry.gameManager = machine.gameManager = night;
        laundry.waypointManager = guide;
        laundry.dirtyClothingPrefab = MakeItem;
        laundry.washingMachine = machine;
        // Has to be set before the guide's machine list below, which is filled from it and would
        // otherwise hold an unset reference.
        laundry.laundryWaypointFinder = Marker("machine");
        guide.laundryBasketWaypoints = {Marker("basket")};
        guide.laundryMachineWaypoints = {laundry.laundryWaypointFinder};
        machine.laundryTaskManager = laundry;
        machine.audioSource = Spawn<AudioSource>();
        machine.runningSound = SilentClip("wash", 1);
    }

    void SetUpTrash() {
        trash.gameManager = night;
        trash.waypointManager = guide;
        trash.trashWaypointFinder = guide.trashBinWaypoint = Marker("bin");
        // Each bag that is made brings a marker of its own, on a child named "bag", apart from the
        // single marker at the bin.
        trash.trashBagPrefab = [](GameObject& bag) {
            MakeItem(bag);
            bag.Add<LocatorHolder>().locator = MakeMarker(bag.AddChild("bag"));
        };
        // Three spots in a row, at the same height and depth and 10 apart in x.
        for (const float x : {10.0f, 20.0f, 30.0f}) {
            trash.trashSpawnLocations.emplace_back(scene.Create("Spot", {{x, 0.1f, 9}}));
        }
        guide.trashTaskManager = trash;
    }

    void SetUpMail() {
        mail.gameManager = night;
        mail.waypointManager = guide;
        mail.mailPrefab = MakeItem;
        // The mailbox and the table stand 18 apart, on either side of the origin.
        mail.mailboxSpawnPoint = scene.Create("Mailbox", {{-9, 1, 0}});
        mail.kitchenTablePlacePoint = scene.Create("Table", {{9, 1, 0}});
        mail.mailboxWaypoint = guide.mailboxWaypoint = Marker("mailbox");
        mail.kitchenTableWaypoint = guide.kitchenTableWaypoint = Marker("table");
    }

    void SetUpMicrowave() {
        // The lasagne markers are handed to the guide here and not to the lasagne manager.
        guide.lasagneItemWaypoints = {Marker("lasagne")};
        guide.lasagneMicrowaveWaypoint = Marker("microwave");
        microwave.gameManager = night;
        microwave.lasagneTaskManager = lasagne;
        microwave.doorSystem = Spawn<DoorSystemCallback>();
        // This source sits on the door's own object and is assigned to no field, unlike the
        // microwave's own source below.
        microwave.doorSystem->Object().Add<AudioSource>();
        microwave.microwaveLight = scene.Create("Light");
        microwave.microwavingPosition = microwave.Object().AddChild("Plate");
        microwave.microwaveAudioSource = Spawn<AudioSource>();
        microwave.microwaveClip = SilentClip("cooking", 4);
        microwave.microwaveDoneClip = SilentClip("ping", 0.1f);
        microwave.sparks = scene.Create("Sparks");
        // Off to begin with, so a test that finds the sparks active knows that something switched
        // them on.
        microwave.sparks->SetActive(false);
    }
};

} // namespace Hollenby

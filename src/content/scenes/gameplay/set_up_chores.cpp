/*
 * Joins the chores' game logic to the props, sounds and HUD of the finished street. `Housekeeper`
 * first creates the three managers that the chores share: the task board, the waypoint guide and
 * the fill bar. Each chore then gets a manager of its own through `AddChore`, and most have their
 * props connected through `Equip`, which hands the same marker to the chore and to the guide. The
 * laundry's machine and the microwave are wired by hand, because their parts do not fit that
 * pattern.
 */
#include "content/interface/chore_screens.h"
#include "content/interface/marker.h"
#include "content/scenes/gameplay/doors.h"
#include "content/scenes/gameplay/items.h"
#include "content/scenes/gameplay/stage.h"
#include "content/sounds/sources.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "game/chores/fireplace.h"
#include "game/chores/lasagne.h"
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
#include "game/chores/waypoint_manager.h"
#include "game/items/item_object.h"

namespace Content {

using namespace Hollenby;

namespace {

GameObject& AddWaypoint(GameObject& place) {
    GameObject& marker = AddMarker(place);
    marker.Add<WaypointObject>();
    return marker;
}

/// Keeps its marker over an item and, while that is in the hand, over where it has to go.
class FetchAndCarry final : public Component {
public:
    FetchAndCarry(ItemObject& fetched, GameObject& place) : item(fetched), goal(place) {}

private:
    // Places the marker at once, so that it is not seen for a frame where it was last left.
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        constexpr Vec3 above{0, 0.25f, 0};
        // Set in the world each frame, so the marker follows whichever object it is over without
        // being its child.
        Object().SetPosition((item->IsHeld() ? *goal : item->Object()).Position() + above);
    }

    Ref<ItemObject> item;
    Ref<GameObject> goal;
};

/// Shows the toilet's filth until it has been flushed away.
class Overflow final : public Component {
public:
    Overflow(ToiletTaskManager& chore, GameObject& shown) : toilet(chore), filth(shown) {}

private:
    // Runs after the ordinary updates, so a flush made in one of them hides the filth in the same
    // frame.
    void OnLateUpdate() override { filth->SetActive(toilet->IsTaskActive()); }

    Ref<ToiletTaskManager> toilet;
    Ref<GameObject> filth;
};

/// Where a chore's fields for a thing that the player uses are: its collider, its marker, the guide's slot for that
/// marker, and the source that it is heard from. Only the collider is always there.
template <class Manager> struct Station {
    Ref<Collider> Manager::*collider;
    // Pointers to members, not to objects: they say which field of a manager to fill. `Equip`
    // skips those left null.
    Ref<GameObject> Manager::*marker = nullptr;
    Ref<GameObject> WaypointManager::*guided = nullptr;
    Ref<AudioSource> Manager::*voice = nullptr;
};

/// Brings the nine chores to life, one after the other.
class Housekeeper {
public:
    // Creates the shared managers while it initialises its members, so they exist before any chore
    // can be added.
    explicit Housekeeper(const Stage& on)
        : stage(on), props(on.props), sounds(on.sounds), board(on.AddManager<TaskManager>("Task Board")),
          guide(on.AddManager<WaypointManager>("Waypoints")), bar(on.AddManager<FillTaskManager>("Fill Bar")) {}

    // Links the shared managers to each other and to the game manager. The board and the game
    // manager each refer to the other.
    void AddBoard() const {
        board.gameManager = stage.gameManager;
        board.waypointManager = guide;
        board.fillTaskManager = bar;
        AddTaskBoard(stage.hud.status, board);
        stage.gameManager.taskManager = board;

        bar.gameManager = stage.gameManager;
        bar.fillImage = AddFillBar(stage.hud.status);
    }

    void AddTv() const {
        auto& tv = AddChore(board.tvTaskManager, "TV");
        // Only the interactable's type is named; the manager's is deduced from `tv`. The
        // designated fields must keep the order in which `Station` declares them, and any left out
        // stay null.
        Equip<TVInteractable>(tv, props.tv.use,
                              {.collider = &TVTaskManager::tvInteractCollider,
                               .marker = &TVTaskManager::tvWaypointFinder,
                               .guided = &WaypointManager::tvWaypoint,
                               .voice = &TVTaskManager::tvAudioSource});
        // The chore gets the screen's renderer along with both materials, so it can change the
        // picture without knowing the prop.
        tv.tvScreenRenderer = props.tv.screen;
        tv.brokenMaterial = props.tv.broken;
        tv.workingMaterial = props.tv.working;
        tv.staticNoise = sounds.tv.staticLoop;
        tv.fixSound = sounds.tv.fix;
        tv.workingSound = sounds.tv.workingLoop;
    }

    void AddFireplace() const {
        auto& fire = AddChore(board.fireplaceTaskManager, "Fireplace");
        Equip<FireplaceInteractable>(fire, props.fireplace.use,
                                     {.collider = &FireplaceTaskManager::fireplaceInteractCollider,
                                      .marker = &FireplaceTaskManager::fireplaceWaypointFinder,
                                      .guided = &WaypointManager::fireplaceWaypoint,
                                      .voice = &FireplaceTaskManager::fireAudioSource});
        fire.fireEffect = props.fireplace.fire;
        fire.fireLight = props.fireplace.light;
        fire.igniteSound = sounds.fireplace.ignite;
        fire.burningLoopSound = sounds.fireplace.burningLoop;
    }

    void AddPool() const {
        auto& pool = AddChore(board.poolTaskManager, "Pool");
        Equip<PoolInteractable>(pool, props.pool.use,
                                {.collider = &PoolTaskManager::poolInteractCollider,
                                 .marker = &PoolTaskManager::poolWaypointFinder,
                                 .guided = &WaypointManager::poolWaypoint,
                                 .voice = &PoolTaskManager::poolAudioSource});
        // The dirty and the clean pool are two separate objects, and the chore is given both.
        pool.dirtyPoolObject = props.pool.dirty;
        pool.cleanPoolObject = props.pool.clean;
        pool.cleaningSound = sounds.pool.cleaning;
        pool.cleanedSound = sounds.pool.cleaned;
    }

    void AddToilet() const {
        auto& toilet = AddChore(board.toiletTaskManager, "Toilet");
        Equip<ToiletInteractable>(toilet, props.toilet.use,
                                  {.collider = &ToiletTaskManager::toiletInteractCollider,
                                   .marker = &ToiletTaskManager::toiletWaypointLocator,
                                   .guided = &WaypointManager::toiletWaypoint,
                                   .voice = &ToiletTaskManager::audioSource});
        toilet.scrubSound = sounds.toilet.scrubLoop;
        toilet.flushSound = sounds.toilet.flush;
        toilet.completeSound = sounds.toilet.complete;
        // Sits on the chore's object and not on the filth itself, which could not switch itself on
        // again once it was inactive.
        toilet.Object().Add<Overflow>(toilet, *props.toilet.filth);
    }

    void AddShower() const {
        auto& shower = AddChore(board.showerTaskManager, "Shower");
        Equip<ShowerInteractable>(shower, props.shower,
                                  {.collider = &ShowerTaskManager::showerInteractCollider,
                                   .marker = &ShowerTaskManager::showerWaypointFinder,
                                   .guided = &WaypointManager::showerWaypoint});
        // The curtain layer lies above the status display and below the panels, so the blackout
        // covers the one and not the other.
        shower.fadeCanvasGroup = AddBlackLayer(stage.hud.curtain);
        // This source belongs to the chore's own object and not to the spot, so no `voice` is
        // named above and `Equip` makes none.
        shower.showerAudioSource = shower.Object().Add<AudioSource>();
        shower.showerSound = sounds.shower.running;
    }

    void AddLaundry() const {
        auto& laundry = AddChore(board.laundryTaskManager, "Laundry");
        const BasketProp& basket = props.clothingBasket;
        // Only the collider goes through `Equip`. The guide keeps lists of markers for the
        // laundry, which a `Station` cannot point to, so those are filled in below.
        Equip<ClothingBasketInteractable>(laundry, basket.use,
                                          {.collider = &LaundryTaskManager::clothingBasketCollider})
            .spawnTransform = basket.spawnPoint;
        laundry.dirtyClothingPrefab = ItemPrefab(ItemKind::Clothing);
        laundry.pickupClothingSound = sounds.laundry.pickup;
        laundry.washingMachine = AddWashingMachine(laundry);
        // Must be set before the guide's list is filled below, since that list takes the same
        // marker from this field.
        laundry.laundryWaypointFinder = AddWaypoint(*props.washingMachine.use.marker);
        guide.laundryBasketWaypoints = {AddWaypoint(*basket.use.marker)};
        guide.laundryMachineWaypoints = {laundry.laundryWaypointFinder};
    }

    void AddTrash() const {
        auto& trash = AddChore(board.trashTaskManager, "Trash");
        Equip<TrashBinInteractable>(trash, props.bin,
                                    {.collider = &TrashTaskManager::trashBinCollider,
                                     .marker = &TrashTaskManager::trashWaypointFinder,
                                     .guided = &WaypointManager::trashBinWaypoint});
        trash.trashBinLocator = props.bin.marker;
        trash.depositTrashSound = sounds.trash.deposit;
        // Wraps the plain bag's prefab: the bag is built first, then given a marker of its own and
        // a holder through which that marker can be found. The inner prefab is captured by value,
        // so the result does not depend on this housekeeper.
        trash.trashBagPrefab = [makeBag = ItemPrefab(ItemKind::TrashBag)](GameObject& bag) {
            makeBag(bag);
            GameObject& marker = AddWaypoint(bag);
            marker.SetLocalPosition(Axis::Up * 0.75f);
            bag.Add<LocatorHolder>().locator = marker;
        };
        for (const Vec3& place : props.places.trash) {
            // The name is made before the spot is added, so the numbers start at 1.
            const std::string name = fmt::format("Trash Spot {}", trash.trashSpawnLocations.size() + 1);
            trash.trashSpawnLocations.emplace_back(trash.Object().AddChild(name, {place}));
        }
        // Bags are made from the prefab later on, each with its own marker, so the guide is given
        // the manager and not a fixed list.
        guide.trashTaskManager = trash;
    }

    void AddMail() const {
        auto& mail = AddChore(board.mailTaskManager, "Mail");
        // This chore has two stations, the mailbox and the kitchen table. Each call fills
        // different fields of the same manager.
        Equip<MailboxInteractable>(mail, props.mailbox.use,
                                   {.collider = &MailTaskManager::mailboxCollider,
                                    .marker = &MailTaskManager::mailboxWaypoint,
                                    .guided = &WaypointManager::mailboxWaypoint});
        Equip<KitchenTableInteractable>(mail, props.kitchenTable.use,
                                        {.collider = &MailTaskManager::kitchenTableCollider,
                                         .marker = &MailTaskManager::kitchenTableWaypoint,
                                         .guided = &WaypointManager::kitchenTableWaypoint});
        mail.mailPrefab = ItemPrefab(ItemKind::Newspaper);
        mail.mailboxSpawnPoint = props.mailbox.spawnPoint;
        mail.kitchenTablePlacePoint = props.kitchenTable.placePoint;
        mail.audioSource = mail.Object().Add<AudioSource>();
        mail.pickupSound = sounds.mail.pickup;
        mail.placeSound = sounds.mail.place;
        mail.completeSound = sounds.mail.complete;
    }

    void AddLasagne() const {
        auto& lasagne = AddChore(board.lasagneTaskManager, "Lasagne");
        // The chore's code is copied to the dish so that the two match. The dish must already have
        // its `ItemObject` by now, because the pointer is used unchecked.
        props.lasagne->Get<ItemObject>()->itemCode = lasagne.lasagneItemCode;
        GameObject& marker = AddWaypoint(lasagne.Object());
        // One marker serves both halves of the errand: it stays over the dish until that is picked
        // up, and then moves over the microwave's plate.
        marker.Add<FetchAndCarry>(*props.lasagne->Get<ItemObject>(), *props.microwave.plate);
        guide.lasagneItemWaypoints = {marker};
        guide.lasagneMicrowaveWaypoint = AddWaypoint(*props.microwave.button.marker);
        // The microwave is created here, as part of this chore, and learns of it through the
        // reference that is returned.
        AddMicrowave().lasagneTaskManager = lasagne;
    }

    // Gives each item one flag that says what it does in the microwave. An item without this
    // component, such as the lasagne, gets no special effect from here.
    void AddMicrowaveEffects() const {
        props.can->Add<MicrowaveEffect>().isExplode = true;
        props.mug->Add<MicrowaveEffect>().isHeat = true;
        props.fork->Add<MicrowaveEffect>().isShock = true;
        props.bigBomb->Add<MicrowaveEffect>().isABigBomb = true;
        props.popcorn->Add<MicrowaveEffect>().isPopcorn = true;
        // The popping is heard from the bag itself, so its source goes wherever the popcorn goes.
        AudioSource& popping = AddPlacedSource(*props.popcorn);
        popping.clip = sounds.microwave.popcornLoop;
        popping.loop = true;

        AddLoop(*props.microwave.sparks, sounds.microwave.sparksLoop, Heard::InTheHouse);
        AddBurst(*props.microwave.explosion, sounds.microwave.explosion);
        AddBurst(*props.microwave.finalExplosion, sounds.microwave.bigExplosion);
    }

private:
    /// Enters a new manager in the board's `slot`, and introduces it to whichever of the others it has a use for.
    template <class Manager> Manager& AddChore(Ref<Manager>& slot, std::string_view name) const {
        auto& chore = stage.AddManager<Manager>(fmt::format("{} Chore", name));
        slot = chore;
        chore.taskManager = board;
        // Tests at compile time whether this manager has such a field, and drops the branch if
        // not. The match is by name alone: a field renamed in a manager would still compile here,
        // but would be left unset.
        if constexpr (requires { chore.fillTaskManager; }) {
            chore.fillTaskManager = bar;
        }
        if constexpr (requires { chore.waypointManager; }) {
            chore.waypointManager = guide;
        }
        if constexpr (requires { chore.gameManager; }) {
            chore.gameManager = stage.gameManager;
        }
        return chore;
    }

    /// Makes `spot` pass its use on to `chore`, with its collider off until the chore switches it on, and fills in
    /// the chore's fields for it.
    template <class Interactable, class Manager>
    Interactable& Equip(Manager& chore, const UseSpot& spot, const Station<Manager>& station) const {
        auto& interactable = spot.object->Add<Interactable>();
        interactable.taskManager = chore;
        // Off from the start, so the spot cannot be used before its chore is under way.
        spot.collider->SetIsEnabled(false);
        // Reads as `chore.*(station.collider)`: the field that the station names, in this chore.
        chore.*station.collider = spot.collider;
        // A marker is made only if somebody wants it, and then just one, so the chore and the
        // guide switch the same object. The spot must have a marker place if a marker or a voice
        // is asked for.
        if (station.marker || station.guided) {
            GameObject& marker = AddWaypoint(*spot.marker);
            if (station.marker) {
                chore.*station.marker = marker;
            }
            if (station.guided) {
                guide.*station.guided = marker;
            }
        }
        if (station.voice) {
            chore.*station.voice = AddVoice(spot);
        }
        return interactable;
    }

    static AudioSource& AddVoice(const UseSpot& spot) { return AddPlacedSource(*spot.marker); }

    Prefab ItemPrefab(ItemKind kind) const {
        // The prefab outlives this housekeeper, so it captures the street's materials and the kind
        // but not `this`. The materials must last as long as the prefab does.
        return [&materials = stage.street.GetMaterials(), kind](GameObject& object) {
            // The model is built first, because `MakeCarriable` looks for its renderer. The object
            // then takes the item's name.
            object.name = MakeCarriable(MakeItem(Rig(object, materials), kind), kind).itemName;
        };
    }

    WashingMachine& AddWashingMachine(LaundryTaskManager& laundry) const {
        const WashingMachineProp& prop = props.washingMachine;
        // The machine's logic lives on the chore's object, while the prop has only the
        // interactable that passes its use on. That one refers to a `WashingMachine` and not to a
        // task manager, which is why `Equip` is not used.
        auto& machine = laundry.Object().Add<WashingMachine>();
        prop.use.object->Add<WashingMachineInteractable>().washingMachine = machine;
        machine.laundryTaskManager = laundry;
        machine.gameManager = stage.gameManager;
        machine.interactCollider = prop.use.collider;
        // Comes after the collider is assigned, so that the call has it to work on.
        machine.SetInteractable(false);
        machine.drum = prop.drum;
        machine.steamParticles = prop.steam;
        machine.audioSource = AddVoice(prop.use);
        machine.startSound = sounds.laundry.start;
        machine.runningSound = sounds.laundry.runningLoop;
        machine.completeSound = sounds.laundry.complete;
        return machine;
    }

    MicrowaveSystem& AddMicrowave() const {
        const MicrowaveProp& prop = props.microwave;
        auto& door = prop.door.object->Add<DoorSystemCallback>();
        FitTweenedDoor(door, prop.door, sounds.doors.microwave);
        // Must follow `FitTweenedDoor`, which sets a duration from the leaf's kind and would
        // overwrite this one.
        door.duration = 0.45f;
        door.blockEmptyKeyUnlockWhenLocked = true;
        prop.slot.object->Add<PlacingMicro>();

        // The system sits on the button's object, so using the button reaches it directly, with no
        // interactable between.
        auto& microwave = prop.button.object->Add<MicrowaveSystem>();
        microwave.gameManager = stage.gameManager;
        microwave.doorSystem = door;
        microwave.microwaveLight = prop.light;
        microwave.microwavingPosition = prop.plate;
        microwave.microwaveAudioSource = AddVoice(prop.button);
        microwave.microwaveClip = sounds.microwave.cooking;
        microwave.microwaveDoneClip = sounds.microwave.done;
        microwave.sparks = prop.sparks;
        microwave.explosion = prop.explosion;
        microwave.finalExplosion = prop.finalExplosion;
        return microwave;
    }

    // References to what the caller and the scene own, so a housekeeper must not outlive its
    // stage. They also let the methods be const, although they change what is referred to.
    const Stage& stage;
    const StreetProps& props;
    const Sounds& sounds;
    TaskManager& board;
    WaypointManager& guide;
    FillTaskManager& bar;
};

} // namespace

void SetUpChores(const Stage& stage) {
    // Needed only while the chores are being set up. What it makes belongs to the scene and stays
    // when it goes.
    const Housekeeper housekeeper(stage);
    housekeeper.AddBoard();
    housekeeper.AddTv();
    housekeeper.AddFireplace();
    housekeeper.AddPool();
    housekeeper.AddToilet();
    housekeeper.AddShower();
    housekeeper.AddLaundry();
    housekeeper.AddTrash();
    housekeeper.AddMail();
    housekeeper.AddLasagne();
    housekeeper.AddMicrowaveEffects();
}

} // namespace Content

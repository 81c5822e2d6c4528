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
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        constexpr Vec3 above{0, 0.25f, 0};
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
    void OnLateUpdate() override { filth->SetActive(toilet->IsTaskActive()); }

    Ref<ToiletTaskManager> toilet;
    Ref<GameObject> filth;
};

/// Makes `spot` pass its use on to `chore`, and gives its collider. That is off until the chore switches it on.
template <class Interactable> Collider& Serve(const UseSpot& spot, auto& chore) {
    spot.object->Add<Interactable>().taskManager = chore;
    spot.collider->SetIsEnabled(false);
    return *spot.collider;
}

/// Brings the nine chores to life, one after the other.
class Housekeeper {
public:
    explicit Housekeeper(const Stage& on)
        : stage(on), props(on.props), sounds(on.sounds), board(on.AddManager<TaskManager>("Task Board")),
          guide(on.AddManager<WaypointManager>("Waypoints")), bar(on.AddManager<FillTaskManager>("Fill Bar")) {}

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
        tv.tvInteractCollider = Serve<TVInteractable>(props.tv.use, tv);
        tv.tvWaypointFinder = guide.tvWaypoint = AddWaypoint(*props.tv.use.marker);
        tv.tvScreenRenderer = props.tv.screen;
        tv.brokenMaterial = props.tv.broken;
        tv.workingMaterial = props.tv.working;
        tv.tvAudioSource = AddVoice(props.tv.use);
        tv.staticNoise = sounds.tv.staticLoop;
        tv.fixSound = sounds.tv.fix;
        tv.workingSound = sounds.tv.workingLoop;
    }

    void AddFireplace() const {
        auto& fire = AddChore(board.fireplaceTaskManager, "Fireplace");
        fire.fireplaceInteractCollider = Serve<FireplaceInteractable>(props.fireplace.use, fire);
        fire.fireplaceWaypointFinder = guide.fireplaceWaypoint = AddWaypoint(*props.fireplace.use.marker);
        fire.fireEffect = props.fireplace.fire;
        fire.fireLight = props.fireplace.light;
        fire.fireAudioSource = AddVoice(props.fireplace.use);
        fire.igniteSound = sounds.fireplace.ignite;
        fire.burningLoopSound = sounds.fireplace.burningLoop;
    }

    void AddPool() const {
        auto& pool = AddChore(board.poolTaskManager, "Pool");
        pool.poolInteractCollider = Serve<PoolInteractable>(props.pool.use, pool);
        pool.poolWaypointFinder = guide.poolWaypoint = AddWaypoint(*props.pool.use.marker);
        pool.dirtyPoolObject = props.pool.dirty;
        pool.cleanPoolObject = props.pool.clean;
        pool.poolAudioSource = AddVoice(props.pool.use);
        pool.cleaningSound = sounds.pool.cleaning;
        pool.cleanedSound = sounds.pool.cleaned;
    }

    void AddToilet() const {
        auto& toilet = AddChore(board.toiletTaskManager, "Toilet");
        toilet.toiletInteractCollider = Serve<ToiletInteractable>(props.toilet.use, toilet);
        toilet.toiletWaypointLocator = guide.toiletWaypoint = AddWaypoint(*props.toilet.use.marker);
        toilet.audioSource = AddVoice(props.toilet.use);
        toilet.scrubSound = sounds.toilet.scrubLoop;
        toilet.flushSound = sounds.toilet.flush;
        toilet.completeSound = sounds.toilet.complete;
        toilet.Object().Add<Overflow>(toilet, *props.toilet.filth);
    }

    void AddShower() const {
        auto& shower = AddChore(board.showerTaskManager, "Shower");
        shower.showerInteractCollider = Serve<ShowerInteractable>(props.shower, shower);
        shower.showerWaypointFinder = guide.showerWaypoint = AddWaypoint(*props.shower.marker);
        shower.fadeCanvasGroup = AddBlackLayer(stage.hud.curtain);
        shower.showerAudioSource = shower.Object().Add<AudioSource>();
        shower.showerSound = sounds.shower.running;
    }

    void AddLaundry() const {
        auto& laundry = AddChore(board.laundryTaskManager, "Laundry");
        const BasketProp& basket = props.clothingBasket;
        laundry.clothingBasketCollider = Serve<ClothingBasketInteractable>(basket.use, laundry);
        basket.use.object->Get<ClothingBasketInteractable>()->spawnTransform = basket.spawnPoint;
        laundry.dirtyClothingPrefab = ItemPrefab(ItemKind::Clothing);
        laundry.pickupClothingSound = sounds.laundry.pickup;
        laundry.washingMachine = AddWashingMachine(laundry);
        laundry.laundryWaypointFinder = AddWaypoint(*props.washingMachine.use.marker);
        guide.laundryBasketWaypoints = {AddWaypoint(*basket.use.marker)};
        guide.laundryMachineWaypoints = {laundry.laundryWaypointFinder};
    }

    void AddTrash() const {
        auto& trash = AddChore(board.trashTaskManager, "Trash");
        trash.trashBinCollider = Serve<TrashBinInteractable>(props.bin, trash);
        trash.trashWaypointFinder = guide.trashBinWaypoint = AddWaypoint(*props.bin.marker);
        trash.trashBinLocator = props.bin.marker;
        trash.depositTrashSound = sounds.trash.deposit;
        trash.trashBagPrefab = [makeBag = ItemPrefab(ItemKind::TrashBag)](GameObject& bag) {
            makeBag(bag);
            GameObject& marker = AddWaypoint(bag);
            marker.SetLocalPosition(Axis::Up * 0.75f);
            bag.Add<LocatorHolder>().locator = marker;
        };
        for (const Vec3& place : props.places.trash) {
            const std::string name = fmt::format("Trash Spot {}", trash.trashSpawnLocations.size() + 1);
            trash.trashSpawnLocations.emplace_back(trash.Object().AddChild(name, {place}));
        }
        guide.trashTaskManager = trash;
    }

    void AddMail() const {
        auto& mail = AddChore(board.mailTaskManager, "Mail");
        mail.mailboxCollider = Serve<MailboxInteractable>(props.mailbox.use, mail);
        mail.kitchenTableCollider = Serve<KitchenTableInteractable>(props.kitchenTable.use, mail);
        mail.mailboxWaypoint = guide.mailboxWaypoint = AddWaypoint(*props.mailbox.use.marker);
        mail.kitchenTableWaypoint = guide.kitchenTableWaypoint = AddWaypoint(*props.kitchenTable.use.marker);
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
        props.lasagne->Get<ItemObject>()->itemCode = lasagne.lasagneItemCode;
        GameObject& marker = AddWaypoint(lasagne.Object());
        marker.Add<FetchAndCarry>(*props.lasagne->Get<ItemObject>(), *props.microwave.plate);
        guide.lasagneItemWaypoints = {marker};
        guide.lasagneMicrowaveWaypoint = AddWaypoint(*props.microwave.button.marker);
        AddMicrowave().lasagneTaskManager = lasagne;
    }

    void AddMicrowaveEffects() const {
        props.can->Add<MicrowaveEffect>().isExplode = true;
        props.mug->Add<MicrowaveEffect>().isHeat = true;
        props.fork->Add<MicrowaveEffect>().isShock = true;
        props.bigBomb->Add<MicrowaveEffect>().isABigBomb = true;
        props.popcorn->Add<MicrowaveEffect>().isPopcorn = true;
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

    static AudioSource& AddVoice(const UseSpot& spot) { return AddPlacedSource(*spot.marker); }

    Prefab ItemPrefab(ItemKind kind) const {
        return [&materials = stage.street.GetMaterials(), kind](GameObject& object) {
            object.name = MakeCarriable(MakeItem(Rig(object, materials), kind), kind).itemName;
        };
    }

    WashingMachine& AddWashingMachine(LaundryTaskManager& laundry) const {
        const WashingMachineProp& prop = props.washingMachine;
        auto& machine = laundry.Object().Add<WashingMachine>();
        prop.use.object->Add<WashingMachineInteractable>().washingMachine = machine;
        machine.laundryTaskManager = laundry;
        machine.gameManager = stage.gameManager;
        machine.interactCollider = prop.use.collider;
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
        door.duration = 0.45f;
        door.blockEmptyKeyUnlockWhenLocked = true;
        prop.slot.object->Add<PlacingMicro>();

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

    const Stage& stage;
    const StreetProps& props;
    const Sounds& sounds;
    TaskManager& board;
    WaypointManager& guide;
    FillTaskManager& bar;
};

} // namespace

void SetUpChores(const Stage& stage) {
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

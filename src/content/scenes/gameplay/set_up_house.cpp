/*
 * Gives the street's props their moving parts and sounds: doors, keypad, trapdoor, lamps, clocks
 * and the ambience indoors. SetUpHouse runs one helper after another, and each takes places and
 * clips from the stage and hangs components on props or on new objects. Most leaves go through
 * AnimateLeaf, while the sliding door and the spare room door go through FitTweenedDoor. The
 * tutorial door must be animated here before SetUpNight looks up its SimpleOpenClose.
 */
#include "content/interface/night_screens.h"
#include "content/materials/finishes.h"
#include "content/scenes/gameplay/doors.h"
#include "content/scenes/gameplay/stage.h"
#include "content/sounds/sources.h"
#include "content/street/kit/model.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/navigation/nav_obstacle.h"
#include "game/house/ambience_zones.h"
#include "game/house/area_optimizer.h"
#include "game/house/clock_hands.h"
#include "game/house/door_manager.h"
#include "game/house/gameobject_optimize.h"
#include "game/house/password_box.h"
#include "game/house/trapdoor.h"
#include "game/items/item_object.h"

namespace Content {

using namespace Hollenby;

namespace {

// The result refers into the given sounds, so they must outlive its use. There is no default case,
// so a compiler that checks enum switches can report a kind without one.
const DoorSounds& SoundsOf(const Leaf& leaf, const Sounds::Doors& sounds) {
    switch (leaf.opening.kind) {
    case LeafKind::Door:
        break;
    case LeafKind::SlidingDoor:
        return sounds.sliding;
    case LeafKind::Cupboard:
        return sounds.cupboard;
    case LeafKind::Drawer:
        return sounds.drawer;
    }
    return sounds.room;
}

/// The stalker goes round the leaf while it stands open, and finds no way through it while it is locked.
void AddObstacle(const Leaf& leaf) {
    const Bounds box = leaf.collider->WorldBounds();
    auto& obstacle = leaf.object->Add<NavObstacle>();
    // The collider's box is in world space, but the obstacle is measured in the leaf's own frame.
    // Turning the size back can make a component negative, hence the abs: for a leaf turned a
    // quarter about the vertical, (1, 2, 0.1) may come back as (-0.1, 2, 1) and is stored as (0.1,
    // 2, 1).
    obstacle.centre = leaf.object->Pose().InversePoint(box.Centre());
    obstacle.size = glm::abs(leaf.object->Pose().InverseVector(box.Size()));
}

void AddAnimatedDoors(const Stage& stage) {
    const StreetProps& props = stage.props;
    const auto animate = [&](const Leaf& leaf) -> Lanecrest::SimpleOpenClose& {
        // Whatever he can meet on his way: not a cupboard's door or a drawer.
        if (leaf.opening.kind == LeafKind::Door) {
            AddObstacle(leaf);
        }
        return AnimateLeaf(leaf, SoundsOf(leaf, stage.sounds.doors));
    };

    stage.gameManager.doorManager = stage.AddManager<DoorManager>("Doors");
    animate(props.tutorialDoor);
    std::ranges::for_each(props.leaves, animate);
    // Each half holds the other's object, so neither is the leading one. The front and back must
    // be two different leaves.
    animate(props.doubleDoors.front()).animateAdditional = props.doubleDoors.back().object;
    animate(props.doubleDoors.back()).animateAdditional = props.doubleDoors.front().object;
}

void AddTweenedDoors(const Stage& stage) {
    const Leaf& toTheYard = stage.props.slidingDoor;
    FitTweenedDoor(toTheYard.object->Add<DoorSystemCallback>(), toTheYard, stage.sounds.doors.sliding);

    const Leaf& toTheSpareRoom = stage.props.spareRoomDoor;
    auto& door = toTheSpareRoom.object->Add<DoorSystem_Tween>();
    FitTweenedDoor(door, toTheSpareRoom, stage.sounds.doors.room);
    AddObstacle(toTheSpareRoom);
    door.locked = true;
    door.keyCode = "spare_room_key";
    // Copied from the door, so that lock and key cannot drift apart when the code changes. The key
    // must already have its ItemObject, as the result of Get is used unchecked.
    stage.props.key->Get<ItemObject>()->itemCode = door.keyCode;
}

void AddGarageSecrets(const Stage& stage) {
    GameObject& boxOnTheWall = *stage.props.keypadBox.object;
    auto& box = boxOnTheWall.Add<PasswordBoxInteractable>();
    box.audioSource = AddPlacedSource(boxOnTheWall);
    box.grantedBeep = stage.sounds.keypad.granted;
    box.wrongBeep = stage.sounds.keypad.wrong;
    AddKeypad(stage.hud.panels, box);

    stage.props.trapdoor.object->Add<TrapdoorInteractable>().notificationSystem = stage.notifications;
}

/// A lamp buzzes only while the player is near enough to hear it.
void AddLampBuzz(const Stage& stage) {
    for (const Noisemaker& lamp : stage.props.places.noisemakers) {
        if (lamp.kind == Noisemaker::Kind::Lamp) {
            auto& nearness = stage.scene.Create("Lamp", {lamp.position}).Add<GameobjectOptimize>();
            // The loop sits on a child because that is what gets switched off, while the component
            // watching the distance stays on the parent. It uses the far end of the loop's own
            // range, so the two limits agree.
            GameObject& buzz = nearness.Object().AddChild("Buzz");
            AddLoop(buzz, stage.sounds.fixtures.lampLoop, Heard::CloseBy);
            nearness.GameobjectToDisable = buzz;
            nearness.VisibilityDistance = Heard::CloseBy.far;
        }
    }
}

/// The clocks and the fridge of one house, which are not heard through its outer walls.
GameObject& AddHouseholdSounds(const Stage& stage, const Bounds& interior) {
    const Sounds::Fixtures& clips = stage.sounds.fixtures;
    GameObject& household = stage.scene.Create("Household sounds");
    household.SetActive(false);
    for (const auto& [kind, position] : stage.props.places.noisemakers) {
        // Lamps are left to AddLampBuzz, and whatever is neither lamp nor clock gets the fridge's
        // loop. A noisemaker inside two overlapping interiors would sound in both.
        if (kind != Noisemaker::Kind::Lamp && interior.Contains(position)) {
            const ClipPtr& clip = kind == Noisemaker::Kind::Clock ? clips.clockLoop : clips.fridgeLoop;
            AddLoop(household.AddChild(clip->name, {position}), clip);
        }
    }
    return household;
}

/// A hand of a clock of radius 1, pointing at 12, a little in front of the face.
MeshPtr HandMesh(const Stage& stage, float length, float width) {
    constexpr float InFront = 0.06f;
    // The shift is part of the mesh and not of the object, so the hand's origin stays at the
    // centre of the face and turning the object swings the hand round that point.
    const Shape hand = Box({width, length, 0.02f}).At(0, -0.12f, InFront);
    return MakeMesh(Model().Add(Painted::Black, hand).ToMesh(stage.street.GetMaterials()));
}

void AddClockHands(const Stage& stage) {
    const MeshPtr hourHand = HandMesh(stage, 0.62f, 0.07f);
    const MeshPtr minuteHand = HandMesh(stage, 0.95f, 0.045f);
    for (const Transform& face : stage.props.places.clockFaces) {
        auto& clock = stage.scene.Create("Clock Hands", face).Add<ClockHands>();
        clock.gameManager = stage.gameManager;
        clock.hourHand = clock.Object().AddChild("Hour Hand");
        clock.hourHand->Add<MeshRenderer>(hourHand);
        clock.minuteHand = clock.Object().AddChild("Minute Hand");
        clock.minuteHand->Add<MeshRenderer>(minuteHand);
    }
}

void AddAmbience(const Stage& stage) {
    auto& ambience = stage.AddManager<GlobalAmbienceManager>("Ambience");
    ambience.ambienceCreator = ambience.Object().Add<AmbiencePlayer>();
    ambience.insideAmbience = stage.sounds.ambience.inside;
    ambience.outsideAmbience = stage.sounds.ambience.outside;

    for (const Bounds& interior : stage.props.places.interiors) {
        GameObject& zone = ambience.Object().AddChild("Interior");
        // A solid box of this size would shut the player out of the house; a trigger lets him walk
        // in.
        zone.Add<BoxCollider>(interior).isTrigger = true;
        zone.Add<HouseAmbienceZone>().globalAmbienceManager = ambience;
        zone.Add<Tideloom::AreaOptimizer>().target = AddHouseholdSounds(stage, interior);
    }
}

} // namespace

void SetUpHouse(const Stage& stage) {
    AddAnimatedDoors(stage);
    AddTweenedDoors(stage);
    AddGarageSecrets(stage);
    AddLampBuzz(stage);
    AddClockHands(stage);
    AddAmbience(stage);
}

} // namespace Content

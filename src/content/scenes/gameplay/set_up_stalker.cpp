#include "content/interface/chase_screens.h"
#include "content/interface/marker.h"
#include "content/scenes/gameplay/stage.h"
#include "content/sounds/arrival.h"
#include "content/sounds/sources.h"
#include "content/sounds/trailing.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/stalker/chase_ui_manager.h"
#include "game/stalker/eye_animator_manager.h"
#include "game/stalker/hide_manager.h"
#include "game/stalker/hide_object.h"
#include "game/stalker/long_arms.h"
#include "game/stalker/stalker_ai.h"

namespace Content {

using namespace Hollenby;

namespace {

constexpr Vec3 ToChest = Axis::Up * StalkerBody::ChestHeight;

/// On the first night he reaches the chase's threshold with three quarters of a minute to go.
constexpr float AngerPerSecond = 0.45f;
/// Any wider, and he would reach a player through a wall.
constexpr float TouchRadius = 0.3f;
/// A haunt this near to our house is at one of its windows.
constexpr float WindowReach = 1.5f;
/// A bar and a half of the chase's music.
constexpr float ChaseTailSeconds = 2.4f;

/// The house's own nodes are tried first while the player is at home, so those at its windows count among them.
void AddNodes(const Stage& stage, StalkerAI& stalker) {
    const Bounds home = stage.props.places.interiors.front().Padded(WindowReach);
    GameObject& nodes = stage.scene.Create("Haunts");
    for (const Haunt& haunt : stage.props.places.haunts) {
        GameObject& node = nodes.AddChild("Haunt", {haunt.position + ToChest});
        (home.Contains(node.Position()) ? stalker.houseNodes : stalker.outsideNodes).emplace_back(node);
    }
}

NavAgent& AddAgent(GameObject& object) {
    auto& agent = object.Add<NavAgent>();
    agent.baseOffset = StalkerBody::ChestHeight;
    agent.stoppingDistance = TouchRadius;
    return agent;
}

void AddTouch(GameObject& object) {
    auto& touch = object.Add<CapsuleCollider>();
    touch.isTrigger = true;
    touch.radius = TouchRadius;
    touch.height = 2.1f;
    touch.centre = Axis::Up * touch.height / 2.0f - ToChest;
}

/// Over a head, where only a player standing on furniture has his; and over a bed, a sofa or a counter.
void AddLongArms(GameObject& object) {
    constexpr float Reach = 1.9f;
    auto& arms = object.Add<LongArms>();
    arms.reach = Reach;
    arms.overHeads = {.centre = Axis::Up * 2.1f - ToChest, .size = {Reach, 0.1f, Reach}};
    arms.overFurniture = {.centre = Axis::Up * 1.1f - ToChest, .size = {Reach, 1.2f, Reach}};
}

/// Half placed, so that a chase is heard wherever he is and still tells where from.
AudioSource& AddVoice(GameObject& object) {
    AudioSource& voice = AddPlacedSource(object, {.near = 6, .far = 80});
    voice.spatialBlend = 0.5f;
    // The room gives him back to each ear apart, so that he is not heard inside the head when he is straight ahead
    // or behind, nor when he stands over a hiding place.
    voice.roomSend = 0.4f;
    // As loud with its echoes as he was without them, which leaves the catch room over him.
    voice.volume = 0.7f;
    // Swelling into the first beat with the chase's sting.
    voice.startSeconds = Sounds::Stalker::ChaseRiseSeconds;
    // When he gives up, the music dies away over a bar or so rather than stopping dead.
    voice.stopSeconds = ChaseTailSeconds;
    return voice;
}

ChaseUIManager& AddWarning(const Stage& stage) {
    auto& warning = stage.AddManager<ChaseUIManager>("Chase Warning");
    warning.audioSource = warning.Object().Add<AudioSource>();
    warning.chaseStartSound = stage.sounds.stalker.chaseStart;
    AddChaseWarning(stage.hud.world, warning);
    return warning;
}

StalkerAI& AddStalker(const Stage& stage) {
    GameObject& object = stage.scene.Create("Stalker", {stage.props.places.Named("barricade").position + ToChest});
    object.layer = Layer::Stalker;
    const StalkerBody body = stage.characters.AddStalker(object);
    AddTouch(object);
    AddLoop(object.AddChild("Breath"), stage.sounds.stalker.breathingLoop, {.near = 2.5f, .far = 15});
    // Felt rather than heard: when he jumps nearer it grows over a moment, not at once.
    GameObject& presence = object.AddChild("Presence");
    AddLoop(presence, stage.sounds.stalker.presenceLoop, {.near = 8, .far = 50});
    presence.Add<Trailing>();
    // Each jump that brings him near is heard where he lands, so that his anger bringing him nearer is heard as it
    // grows, and from where he is.
    auto& arrival = object.AddChild("Arrival").Add<Arrival>();
    arrival.source = AddPlacedSource(arrival.Object(), {.near = 8, .far = 40});
    arrival.clip = stage.sounds.stalker.arrival;

    auto& stalker = object.Add<StalkerAI>();
    AddLongArms(object);
    stalker.gameManager = stage.gameManager;
    stalker.enemyAnimator = body.animator;
    stalker.lookToPosition = body.lookTo;
    stalker.agent = AddAgent(object);
    stalker.audioSource = AddVoice(object);
    stalker.chaseSound = stage.sounds.stalker.chaseLoop;
    stalker.chaseUIManager = AddWarning(stage);
    stalker.baseAngerPerSecond = AngerPerSecond;
    // Glass is left out, and so are glazed doors, which are not on the layer of doors.
    stalker.visibilityObstructionMask = MaskOf(DefaultLayer, Layer::Door);
    stalker.reachObstructionMask = MaskOf(DefaultLayer, Layer::SeeThrough, Layer::Door);
    AddNodes(stage, stalker);
    return stalker;
}

HideObject& FitHidingSpot(const HidingSpot& place, const Sounds& sounds) {
    auto& spot = place.use.object->Add<HideObject>();
    spot.hideLocator = AddMarker(*place.use.marker, Icon::Eye, Ink::White);

    place.eye->SetActive(false);
    spot.hideCamera = place.eye->Add<Camera>();
    spot.hideCamera->isMain = false;
    spot.hideCamera->nearClip = 0.03f;
    spot.hideCamera->fieldOfView = 68;
    AddBurst(*place.eye, sounds.hiding.scramble);
    AddLoop(*place.eye, sounds.hiding.waitingLoop);
    return spot;
}

HideManager& AddHidingSpots(const Stage& stage) {
    auto& hiding = stage.AddManager<HideManager>("Hiding");
    for (const HidingSpot& place : stage.props.hidingSpots) {
        hiding.hideObjects.emplace_back(FitHidingSpot(place, stage.sounds));
    }
    return hiding;
}

} // namespace

void SetUpStalker(const Stage& stage) {
    stage.gameManager.stalkerAI = AddStalker(stage);
    stage.gameManager.hideManager = AddHidingSpots(stage);
    stage.gameManager.leaveHideButtonObject = AddLeaveHideButton(stage.hud.panels);
}

GameObject& AddEvilEyes(const Stage& stage) {
    auto& blinks = stage.AddManager<EyeAnimatorManager>("Evil Eyes");
    blinks.minBlinkDelay = 2.5f;
    blinks.maxBlinkDelay = 8;
    blinks.Object().SetActive(false);
    AddLoop(blinks.Object(), stage.sounds.night.evilLoop).spatialBlend = 0;
    for (const Transform& place : stage.props.places.eyes) {
        blinks.eyeAnimators.emplace_back(stage.characters.AddEyes(blinks.Object().AddChild("Watcher", place)));
    }
    return blinks.Object();
}

} // namespace Content

#include "content/interface/marker.h"
#include "content/interface/player_controls.h"
#include "content/materials/materials.h"
#include "content/scenes/gameplay/arms.h"
#include "content/scenes/gameplay/items.h"
#include "content/scenes/gameplay/stage.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "game/items/player_inventory.h"
#include "game/player/modules/bob_module.h"
#include "game/player/modules/ladder_module.h"
#include "game/player/modules/pick_up_module.h"
#include "game/player/modules/rigidbody_push_module.h"
#include "game/player/platform.h"
#include "game/player/simple_player_use.h"

namespace Content {

using namespace Pacewright;

namespace {

constexpr std::string_view MetalSurface = "Metal";

std::shared_ptr<const FootstepAsset> MakeFootsteps(const Sounds::Footsteps& sounds, const Materials& materials) {
    auto asset = std::make_shared<FootstepAsset>();
    const auto add = [&](std::string_view name, const SurfaceSounds& clips, std::vector<TexturePtr> textures) {
        asset->footsteps.push_back({
            .name = std::string(name),
            .linkedTextures = std::move(textures),
            .footstepClips = clips.steps,
            .jumpingClips = clips.jumps,
            .landingClips = clips.landings,
        });
    };
    add("Wood", sounds.wood, materials.TexturesOf(Footing::Wood));
    add("Carpet", sounds.carpet, materials.TexturesOf(Footing::Carpet));
    add("Tile", sounds.tile, materials.TexturesOf(Footing::Tile));
    add("Concrete", sounds.concrete, materials.TexturesOf(Footing::Concrete));
    add("Grass", sounds.grass, materials.TexturesOf(Footing::Grass));
    add("Dirt", sounds.dirt, materials.TexturesOf(Footing::Dirt));
    add(MetalSurface, sounds.metal, {});

    asset->defaultFootstepsName = "Wood";
    asset->walkVolume = Sounds::Footsteps::WalkVolume;
    // The landing of an ordinary jump should be heard.
    asset->landingMaximumVelocity = 6;
    return asset;
}

Player& AddBody(const Stage& stage) {
    GameObject& body = stage.scene.Create("Player", stage.props.places.spawn);
    body.tag = Tag::Player;
    body.layer = Layer::Player;
    const auto& capsule = body.Add<CharacterController>();

    // The ambience zones keep track of this, also while a chore has switched the capsule off.
    GameObject& presence = body.AddChild("Presence", {capsule.centre});
    presence.tag = body.tag;
    presence.layer = body.layer;
    auto& trigger = presence.Add<SphereCollider>();
    trigger.radius = 0.1f;
    trigger.isTrigger = true;

    auto& player = body.Add<Player>();
    GameObject& head = body.AddChild("Camera", {Axis::Up * player.Main.CameraHeight});
    head.tag = Tag::MainCamera;
    player.Main.Camera = head.Add<Camera>();
    // A thumb cannot stay on a crouch button, so that one latches.
    player.Movement.Crouch.CrouchToggle = Player::MovementSettings::CrouchSettings::CrouchToggleOption::Both;
    // The edge of a stair reads as a steep slope, which must not bring him to a halt.
    player.Movement.SlopeSpeedMultiplierCurve = {{{0.5f, 1}, {1, 0.7f}}};
    player.Footstep.Asset = MakeFootsteps(stage.sounds.footsteps, stage.street.GetMaterials());
    // His feet are as far below his ears as he is tall, which must not make his steps fade as a far sound would.
    player.Footstep.Range = 15;
    return player;
}

void AddModules(GameObject& body, GameObject& head) {
    // The curves take two steps to repeat: one sway from side to side, and a dip for each foot.
    auto& bob = body.Add<Modules::BobModule>();
    bob.BobAmplitude = 0.05f;
    bob.BobSpeed = 2;
    bob.BobX = {{{0, -0.6f}, {0.5f, 0.6f}, {1, -0.6f}}, Curve::Wrap::Loop};
    bob.BobY = {{{0, -1}, {0.25f, 1}, {0.5f, -1}, {0.75f, 1}, {1, -1}}, Curve::Wrap::Loop};

    body.Add<Modules::LadderModule>().LadderLayerMask = MaskOf(Layer::Ladder);
    body.Add<Modules::PickUpModule>();
    body.Add<Modules::RigidbodyPushModule>().PushForce = 60;

    auto& inventory = body.Add<PlayerInventory>();
    inventory.itemHoldPosition = head.AddChild("Hand", {{0.2f, -0.22f, 0.48f}});
    // Inside the capsule, where there is never a wall.
    inventory.itemDropPosition = body.AddChild("Chest", {{0, 1, 0}});
}

void AddFlashlightAndReach(GameObject& body, GameObject& head) {
    GameObject& flashlight = head.AddChild("Flashlight", {{-0.22f, -0.2f, 0}});
    auto& beam = flashlight.Add<Light>();
    beam.kind = Light::Kind::Flashlight;
    beam.color = {1, 0.95f, 0.85f, 1};
    beam.range = 40;

    auto& arms = head.Add<Arms>();
    arms.flashlight = flashlight;
    arms.hand = body.Get<PlayerInventory>()->itemHoldPosition;

    auto& use = body.Add<Lanecrest::SimplePlayerUse>();
    use.mainCamera = head;
    use.flashlight = flashlight;
    use.OpenClose = Key::E;
    use.Flashlight = Key::F;
    use.interactionRange = 2.8f;
    // Thin enough to tell the microwave's button from its door, and quick enough to keep up with a thumb.
    use.sphereCastRadius = 0.05f;
    use.raycastInterval = 0.05f;
}

void AddItems(const StreetProps& props) {
    MakeCarriable(*props.tutorialItem, ItemKind::TeddyBear);
    MakeCarriable(*props.key, ItemKind::Key);
    MakeCarriable(*props.lasagne, ItemKind::Lasagne);
    MakeCarriable(*props.popcorn, ItemKind::Popcorn);
    MakeCarriable(*props.fork, ItemKind::Fork);
    MakeCarriable(*props.mug, ItemKind::Mug);
    MakeCarriable(*props.can, ItemKind::Can);
    MakeCarriable(*props.bigBomb, ItemKind::BigBomb);
}

void AddYardRides(const StreetProps& props, const Scene& scene) {
    props.roundabout->Add<Platform>().Rotation = {0, 18, 0};
    props.roundabout->Add<FootstepOverride>().footstepOverrideName = MetalSurface;
    for (const Collider* collider : scene.FindAll<Collider>()) {
        if (collider->Object().layer == Layer::Ladder) {
            collider->Object().GetOrAdd<FootstepOverride>().footstepOverrideName = MetalSurface;
        }
    }
}

} // namespace

void SetUpPlayer(const Stage& stage) {
    Player& player = AddBody(stage);
    GameObject& body = player.Object();
    GameObject& head = player.Main.Camera->Object();
    AddModules(body, head);
    AddFlashlightAndReach(body, head);
    AddPlayerControls(stage.hud.controls, body);
    AddMarkerDisplay(stage.hud.world, {stage.hud.controls, stage.hud.status, stage.hud.panels, stage.hud.front});
    stage.gameManager.player = body;

    AddItems(stage.props);
    AddYardRides(stage.props, stage.scene);
}

} // namespace Content

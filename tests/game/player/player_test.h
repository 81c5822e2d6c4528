/*
 * Sets up a player with his camera, inventory and use component, and offers helpers that build
 * boxes and items, press keys and place him. No frame has run when the constructor ends, so
 * derived fixtures and tests can still change his settings before he starts. Hold, Tap and Stand
 * advance the scene themselves, and the name of each clip the mixer starts is added to `heard`.
 */
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "game/items/item_object.h"
#include "game/items/player_inventory.h"
#include "game/names.h"
#include "game/player/player.h"
#include "game/player/simple_player_use.h"
#include "support/scene_test.h"

/// A player with a hand, at the origin of a bare floor and facing +Z. He starts with the first frame.
class PlayerTest : public SceneTest {
protected:
    PlayerTest() {
        runtime.Get<LayerNames>().Define(Layer::Interaction, std::string(Layer::InteractionName));
        floor = Box({{-100, -1, -100}, {100, 0, 100}});

        body.layer = Layer::Player;
        player.Main.Camera = body.AddChild("Camera").Add<Camera>();
        use.mainCamera = player.Main.Camera->Object();
        use.OpenClose = Key::E;
        inventory.itemDropPosition = body.AddChild("Chest", {Axis::Up});

        runtime.Get<AudioMixer>().started.Add(
            lifetime, [this](const AudioSource& /*source*/, const AudioClip& clip) { heard.push_back(clip.name); });
    }

    GameObject& Box(const Bounds& bounds, int layer = DefaultLayer) {
        // The object sits at the centre of the bounds and the collider is centred on it: {-1, 0,
        // 3} to {1, 2, 4} gives a centre of {0, 1, 3.5} and a size of {2, 2, 1}.
        GameObject& box = scene.Create("Box", {bounds.Centre()});
        box.layer = layer;
        box.Add<BoxCollider>(Vec3{}, bounds.Size());
        return box;
    }

    static void MakeItem(GameObject& object) {
        object.layer = Layer::Interaction;
        object.Add<BoxCollider>(Vec3{}, Vec3(0.2f));
        object.Add<ItemObject>();
    }

    ItemObject& Item(std::string code, const Vec3& position = {20, 1, 20}) {
        auto& item = *scene.Instantiate(MakeItem, {position}).Get<ItemObject>();
        item.itemCode = std::move(code);
        return item;
    }

    void Hold(Key key, Duration duration) {
        input.PressKey(key);
        Run(duration);
        input.ReleaseKey(key);
    }

    void Tap(Key key) {
        input.TapKey(key);
        Step();
    }

    /// At rest there, facing `yaw`.
    void Stand(const Vec3& position, float yaw = 0) {
        // Lets earlier movement die down before he is moved. The second run lets him land.
        Run(1s);
        player.TeleportTo(position + Axis::Up * capsule.skinWidth, true);
        // Both angles are set, or his view would go on turning towards the old target.
        player.LookAngles = player.TargetLookAngles = {yaw, 0};
        Run(1s);
    }

    Vec3 Feet() const { return body.Position(); }
    std::ptrdiff_t TimesHeard(std::string_view clip) const { return std::ranges::count(heard, clip); }

    Input& input = runtime.Get<Input>();
    Ref<GameObject> floor;
    // Members are initialised in this order, so the body has to come before the components that
    // are added to it.
    GameObject& body = scene.Create("Player", {{0, 0.02f, 0}});
    CharacterController& capsule = body.Add<CharacterController>();
    Pacewright::Player& player = body.Add<Pacewright::Player>();
    Pacewright::PlayerInventory& inventory = body.Add<Pacewright::PlayerInventory>();
    Lanecrest::SimplePlayerUse& use = body.Add<Lanecrest::SimplePlayerUse>();

    std::vector<std::string> heard;
    // Declared after `heard` and so destroyed before it, which ends the subscription while the
    // list still exists.
    Lifetime lifetime;
};

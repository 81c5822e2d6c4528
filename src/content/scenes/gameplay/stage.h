#pragma once

#include "content/characters/characters.h"
#include "content/sounds/sounds.h"
#include "content/street/street.h"
#include "game/night/game_manager.h"
#include "game/night/notification_system.h"

namespace Content {

/// The canvases of a night, each lying on top of those before it.
struct HudLayers {
    /// Markers, and the chase's red border.
    GameObject& world;
    /// The stick and the look area, the buttons in the lower corners, and the crosshair.
    GameObject& controls;
    /// The chores at the top left, the clock at the top right, and hints between them.
    GameObject& status;
    /// What blacks the picture out.
    GameObject& curtain;
    /// Conversations and the keypad.
    GameObject& panels;
    /// The title card, and the pause button and panel.
    GameObject& front;
    GameObject& death;
};

/// The gameplay scene while it is being set up. Each `SetUp…` hands what it has made to `gameManager`, where those
/// after it find it.
struct Stage {
    Scene& scene;
    const Street& street;
    const Sounds& sounds;
    const Characters& characters;
    StreetProps props;
    HudLayers hud;
    Hollenby::GameManager& gameManager;
    Hollenby::NotificationSystem& notifications;

    /// A `T` on an object of its own.
    template <class T> T& AddManager(std::string name) const { return scene.Create(std::move(name)).Add<T>(); }
};

/// The fifth, and then about one in seven, at gaps too uneven to count on.
std::vector<int> EvilNights();

// In the order in which they run.

/// The player, his controls, and the things that he can carry.
void SetUpPlayer(const Stage& stage);
/// Doors, the keypad, the trapdoor, and the sounds of the place.
void SetUpHouse(const Stage& stage);
void SetUpStalker(const Stage& stage);
void SetUpNeighbours(const Stage& stage);
void SetUpChores(const Stage& stage);
/// The title card, the clock, the tutorial, the pause panel and death.
void SetUpNight(const Stage& stage);

/// All the eyes of an evil night, under one inactive object.
GameObject& AddEvilEyes(const Stage& stage);

} // namespace Content

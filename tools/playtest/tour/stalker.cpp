/*
 * Photographs the stalker standing, chasing, searching near hiding places, and then the streets of
 * an evil night. One `Encounter` loads the gameplay scene and is shared by these stages in turn,
 * so each of them takes over the player, stalker and night as the last one left them. Places come
 * from the street's named list or are worked out from the scene, and the helpers turn them into
 * positions for the two figures. The intro, also here, is a separate chapter with a session of its
 * own.
 */
#include "content/street/street.h"
#include "engine/core/job.h"
#include "engine/navigation/nav_agent.h"
#include "game/night/death_manager.h"
#include "game/night/evil_night_manager.h"
#include "game/night/game_manager.h"
#include "game/night/notification_system.h"
#include "game/player/player.h"
#include "game/stalker/hide_manager.h"
#include "game/stalker/hide_object.h"
#include "game/stalker/stalker_ai.h"
#include "playtest/tour/chapters.h"
#include "services/store.h"

using namespace Hollenby;

namespace {

/// The first night, with the player and the stalker put wherever a picture needs them.
class Encounter {
public:
    explicit Encounter(Studio& where) : studio(where) {
        // The store is written before the scene loads, so that the night starts with the tutorial
        // marked as done.
        studio.Service<Store>().SetInt(StoreKey::DidTutorial, 1);
        studio.Load(SceneName::Gameplay);
        auto& night = studio.Find<GameManager>();
        night.shouldTask = false;
        // Long enough for the stages to share one night. The stalker and player are fetched only
        // after the night is running.
        night.nightDurationSeconds = 600;
        studio.RunUntil([&] { return night.IsNightRunning(); }, 20s);
        studio.Find<NotificationSystem>().StopAllSequences();
        stalker = night.Stalker();
        player = studio.Find<Pacewright::Player>();
    }

    /// Both places are on the floor. The player looks at the stalker.
    void Meet(const Vec3& playerAt, const Vec3& stalkerAt) {
        stalker->ResetForNight(1);
        // The agent's position lies `baseOffset` above its feet, so the offset is added to a place
        // on the floor.
        stalker->agent->Warp(stalkerAt + Axis::Up * stalker->agent->baseOffset);
        // Comes after the warp, because the player is aimed at the stalker's new position.
        Stand(playerAt, stalker->Object().Position());
    }

    void Stand(const Vec3& feet, const Vec3& lookAt) {
        // The small lift keeps the feet from starting inside the floor.
        player->TeleportTo(feet + Axis::Up * 0.05f, true);
        // Measured from the camera after the teleport; taken before it, the angle would belong to
        // the old place.
        const Vec3 angles = EulerAngles(LookRotation(lookAt - player->Main.Camera->Object().Position()));
        // Yaw comes first and pitch second, so the Euler y and x change places. Setting the target
        // as well keeps the view from turning back towards an older one.
        player->LookAngles = player->TargetLookAngles = {angles.y, DeltaAngle(angles.x, 0)};
        studio.Run(1.5s);
    }

    void SnapLitAndDark(const std::string& name) {
        // The object is found once, while its light is active, and the reference is kept while it
        // is switched off. The flashlight is left on afterwards.
        GameObject& flashlight = player->Object().GetInChildren<Light>()->Object();
        flashlight.SetActive(false);
        studio.Snap(name);
        flashlight.SetActive(true);
        studio.Snap(name + "-flashlight");
    }

    /// The node nearest to `place`, on the floor.
    Vec3 HauntNear(const Vec3& place) const {
        // Nodes are compared with a point one unit above `place`, as they stand above the floor.
        // `std::ranges::min` needs at least one node.
        const auto away = [&](const GameObject* node) { return Distance(node->Position(), place + Axis::Up); };
        // Takes off the offset that `Meet` adds again.
        return std::ranges::min(stalker->houseNodes, {}, away)->Position() - Axis::Up * stalker->agent->baseOffset;
    }

    void RunUntilWithin(float metres) {
        studio.RunUntil(
            [&] { return Distance(stalker->Object().Position(), player->Main.Camera->Object().Position()) < metres; },
            40s);
    }

    Studio& studio;
    Ref<StalkerAI> stalker;
    Ref<Pacewright::Player> player;
};

void StageStalking(Encounter& night, const Content::StreetPlaces& places) {
    const Vec3 underTheLamp{11.2f, 0, 2.5f};
    night.Meet(underTheLamp + Axis::Left * 16.0f, underTheLamp);
    night.SnapLitAndDark("under-a-lamp");
    // The player is at x = -25.8 and the stalker at 4.2, so they are 30 apart along the road and 3
    // across it.
    night.Meet(underTheLamp + Axis::Left * 37.0f + Axis::Back * 3.0f, underTheLamp + Axis::Left * 7.0f);
    night.SnapLitAndDark("thirty-metres");

    const Vec3 diningRoom{-5.2f, 0.2f, 18};
    // Looks for the node nearest to a point 3 behind the middle of the dining room; the player
    // then stands 2.8 in front of it.
    const Vec3 window = night.HauntNear(diningRoom + Axis::Back * 3.0f);
    night.Meet(window + Vec3(0.5f, 0.2f, 2.8f), window);
    night.SnapLitAndDark("at-a-window");

    const Content::Place& landing = places.Named("landing");
    night.Meet(landing.position, night.HauntNear(landing.lookAt));
    night.SnapLitAndDark("on-the-landing");

    const Vec3 yard = places.Named("yard").position;
    night.Meet(yard, yard + Axis::Left * 1.1f);
    night.SnapLitAndDark("at-arms-length");
}

void StageChase(Encounter& night, const Content::StreetPlaces& places) {
    const Vec3 road = places.Named("road, looking east").position;
    night.Meet(road, road + Axis::Right * 14.0f);
    night.stalker->StartChase();
    // The limits shrink from 14 at the start to 7, 2.8 and 0.7, so one unbroken chase passes
    // through all the pictures.
    night.RunUntilWithin(7);
    night.studio.SnapAllShapes("chase");
    night.RunUntilWithin(2.8f);
    night.studio.Snap("run");

    night.RunUntilWithin(0.7f);
    night.studio.Run(0.4s);
    night.studio.Snap("lunge");
    night.studio.Run(0.7s);
    night.studio.Snap("lunge-late");
    // The hiding stage goes on in the same night and needs the player alive.
    night.studio.Find<DeathManager>().RewardGivenRevive();
}

void StageHiding(Encounter& night) {
    auto& hiding = night.studio.Find<HideManager>();
    // Longer than the 4 seconds spent hidden below, so that the chase isn't called off before the
    // picture.
    night.stalker->hiddenChaseCancelMinSeconds = 10;
    int number = 0;
    for (HideObject* spot : hiding.hideObjects) {
        const GameObject& view = spot->HideCamera()->Object();
        // Steps 1.3 out from the hiding camera along the level, and half a unit down, then takes
        // the nearest walkable point within 1.5. The result is dereferenced, so every hiding place
        // needs such a point.
        const Vec3 before = *night.studio.Service<Navigation>().SamplePosition(
            view.Position() + Flat(view.Forward()) * 1.3f + Axis::Down * 0.5f, 1.5f);
        night.stalker->ResetForNight(1);
        night.Stand(before, view.Position());
        night.stalker->StartChase();
        // The player hides only when the stalker is within 4, while it is in pursuit.
        night.RunUntilWithin(4);
        hiding.EnterHide(spot);
        night.studio.Run(4s);
        night.studio.Snap(fmt::format("hiding-{}", ++number));
        // The player has to be out again before `Stand` moves them to the next place.
        hiding.ExitHide();
    }
}

void StageEvilNight(Encounter& night, const Content::StreetPlaces& places) {
    night.stalker->ResetForNight(1);
    night.studio.Find<EvilNightManager>().MakeNightEvil();
    for (const char* name : {"our house", "yard", "ruin"}) {
        const Content::Place& place = places.Named(name);
        // Aims 2 above the usual target, which brings more of the sky into view.
        night.Stand(place.position, place.lookAt + Axis::Up * 2.0f);
        night.studio.Snap(fmt::format("evil-night-{}", name));
    }
}

} // namespace

void StageStalker(Studio& studio) {
    const auto street = Shared<Content::Street>();
    Encounter night(studio);
    StageStalking(night, street->Places());
    StageChase(night, street->Places());
    StageHiding(night);
    // Last, because nothing here turns the night back.
    StageEvilNight(night, street->Places());
}

void StageIntro(Studio& studio) {
    studio.Load(SceneName::Intro);
    for (int picture = 1; picture <= 12; ++picture) {
        // The pictures fall about 1.6 seconds apart, the last after some 19 seconds. Two digits
        // keep them in order when sorted by name.
        studio.Run(1.6s);
        studio.Snap(fmt::format("{:02}", picture));
    }
}

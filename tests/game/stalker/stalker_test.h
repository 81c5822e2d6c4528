#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/night/death_manager.h"
#include "game/night/night_test.h"
#include "game/stalker/hide_manager.h"
#include "game/stalker/stalker_ai.h"
#include "support/silent_clip.h"

namespace Hollenby {

/// A night on a bare floor. The player stands at the origin and looks along +Z; the stalker starts behind him.
class StalkerTest : public NightTest {
protected:
    static constexpr float Chest = 1.4f;
    static constexpr Vec3 Start{0, Chest, -30};

    /// Anger stands still unless `more` says otherwise.
    void BeginNight(
        const std::function<void()>& more = [] {}, int night = 1) {
        store.SetInt(StoreKey::CurrentNight, night);
        Build([&] {
            manager->nightDurationSeconds = 1000;
            manager->leaveHideButtonObject = scene.Create("Leave");
            death = Spawn<DeathManager>();
            hiding = Spawn<HideManager>();

            stalker = Spawn<StalkerAI>(Start);
            stalker->baseAngerPerSecond = 0;
            stalker->enemyAnimator = stalker->Object().Add<Animator>();
            stalker->Object().Add<AudioSource>();
            stalker->chaseSound = SilentClip("Chase", 1);
            auto& touch = stalker->Object().Add<CapsuleCollider>();
            touch.isTrigger = true;
            more();
        });
        AwaitNight(night);
    }

    /// Gives him an agent, and a lane from Z = -32 to 4 with these walls in it.
    void LayMesh(const std::vector<Bounds>& walls = {}) {
        NavGeometry geometry;
        geometry.AddBox({{0, -0.5f, -14}}, {12, 1, 36});
        for (const Bounds& wall : walls) {
            geometry.AddBox({wall.Centre()}, wall.Size());
        }
        Spawn<NavSurface>().mesh = std::make_shared<const NavMesh>(std::move(geometry));
        stalker->agent = stalker->Object().Add<NavAgent>();
        stalker->agent->baseOffset = Chest;
        stalker->agent->stoppingDistance = 0.3f;
    }

    Vec3 AddNode(StalkerAI::Nodes& nodes, float x, float z) {
        return nodes.emplace_back(scene.Create("Node", {{x, Chest, z}}))->Position();
    }

    Vec3 Where() const { return stalker->Object().Position(); }
    bool IsHeard() const { return stalker->audioSource->IsPlaying(); }
    bool IsCaughtWithin(Duration limit) {
        return RunUntil([&] { return death->IsPlayerDead(); }, limit);
    }

    Ref<StalkerAI> stalker;
    Ref<DeathManager> death;
    Ref<HideManager> hiding;
};

} // namespace Hollenby

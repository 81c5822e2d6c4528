/*
 * Brings the player to a thing and taps the hand on it, one frame's share per call of GoAndUse. A
 * plan holds a path and a point to aim at; while the thing is out of reach FollowPath walks the
 * corners, opens shut doors and watches for being stuck, and otherwise the view turns to the aim.
 * Every movement goes out through the thumbs. Plans expire, and a fresh one with new random places
 * is how he recovers from a bad one.
 */
#include "playtest/bot/walker.h"

#include "content/interface/player_controls.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/house/simple_open_close.h"
#include "game/house/tweened_door.h"

namespace {

constexpr float DegreesPerSecond = 540;
constexpr float SecondsBetweenUses = 0.4f;

bool IsShutDoor(const GameObject& object) {
    const auto* animated = object.Get<Lanecrest::SimpleOpenClose>();
    const auto* tweened = object.Get<TweenedDoor>();
    return (animated && !animated->objectOpen) || (tweened && !tweened->isOpen);
}

float LengthOf(const NavPath& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        length += Distance(path.corners[i - 1], path.corners[i]);
    }
    return length;
}

/// Last corner first. The mesh lets a path pass closer to a post than the player's body can, so each turn swings wide.
std::vector<Vec3> CornersToWalk(const NavPath& path) {
    constexpr float berth = 0.22f;
    std::vector<Vec3> corners = path.corners;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Both directions come from the unshifted path, so one moved corner does not bend the
        // next. Going forward (0, 0, 1) and then right (1, 0, 0), in - out points forward and
        // left, and the corner moves 0.22 that way, off the inside of the turn.
        const Vec3 in = Normalized(Flat(path.corners[i] - path.corners[i - 1]));
        const Vec3 out = Normalized(Flat(path.corners[i + 1] - path.corners[i]));
        corners[i] += Normalized(in - out) * berth;
    }
    std::ranges::reverse(corners);
    return corners;
}

Vec3 RandomPointIn(const Bounds& bounds, Random& dice) {
    return bounds.Centre() + 0.35f * bounds.Size() * Vec3{dice.Signed(), dice.Signed(), dice.Signed()};
}

Vec3 RandomHeading(Random& dice) {
    return Euler(0, dice.Range(0.0f, 360.0f), 0) * Axis::Forward;
}

} // namespace

Walker::Walker(Runtime& runtime, Thumbs& hands, Random randomness)
    : cast(runtime.Get<Cast>()), clock(runtime.GetClock()), physics(runtime.Get<Physics>()),
      navigation(runtime.Get<Navigation>()), thumbs(hands), dice(randomness) {}

bool Walker::GoAndUse(const GameObject& thing) {
    if (cast.reach->Target() == &thing) {
        // The plan has served its purpose. If the thing stops being the target, the next call
        // plans anew from where he stands.
        plan.expires = 0;
        return TapUse(thing);
    }
    if (goal != &thing || clock.Now() > plan.expires) {
        MakePlan(thing);
    }

    const Vec3 aim = thing.Position() + plan.aim;
    // The corners are empty when he has walked them all and also when no path was found; in both
    // cases all that is left is to look.
    if (IsInReach(thing, cast.Eye(), aim) || plan.corners.empty()) {
        LookAt(aim);
        // Looking gets one second at most. If it starts at 10 s the plan ends by 11 s, and the
        // minimum keeps later frames from pushing that on.
        plan.expires = std::min(plan.expires, clock.Now() + 1);
    } else {
        FollowPath();
    }
    return false;
}

/// Tries places around the thing, and takes the nearest from which it can be aimed at.
void Walker::MakePlan(const GameObject& thing) {
    constexpr int attempts = 80;
    constexpr int enoughPlaces = 4;
    constexpr float patience = 4;

    goal = thing;
    plan = {.expires = clock.Now() + patience};
    const Bounds bounds = thing.Get<Collider>()->WorldBounds();
    float shortest = std::numeric_limits<float>::max();

    for (int attempt = 0, found = 0; attempt < attempts && found < enoughPlaces; ++attempt) {
        const Vec3 aim = RandomPointIn(bounds, dice);
        const Vec3 away = RandomHeading(dice) * dice.Range(0.5f, 2.2f);
        const auto place = navigation.SamplePosition(aim + away + Axis::Down * dice.Value(), 1);
        // Reach is tested from eye height above the place, before the path is searched, so a place
        // behind a wall costs no search.
        if (!place || !IsInReach(thing, *place + Axis::Up * cast.player->Main.CameraHeight, aim)) {
            continue;
        }
        const NavPath path = navigation.FindPath(cast.Feet(), *place);
        // Each complete path counts, even one longer than the best so far, so the search ends
        // after four usable places.
        found += path.status == PathStatus::Complete ? 1 : 0;
        if (path.status == PathStatus::Complete && LengthOf(path) < shortest) {
            shortest = LengthOf(path);
            plan.corners = CornersToWalk(path);
            plan.aim = aim - thing.Position();
        }
    }
}

bool Walker::IsInReach(const GameObject& thing, const Vec3& eye, const Vec3& aim) const {
    // Shorter than the real range and with a thicker sphere, which leaves a margin for where he
    // really stops: a range of 2 is tested as 1.7.
    const float range = 0.85f * cast.reach->interactionRange;
    const auto hit = physics.SphereCast(eye, 1.5f * cast.reach->sphereCastRadius, aim - eye, range);
    return hit && &hit->collider->Object() == &thing;
}

void Walker::FollowPath() {
    constexpr float nearEnough = 0.25f;
    constexpr float longStretch = 5;

    // GoAndUse calls this only while corners are left, so there is a last one to read.
    const Vec3 toCorner = Flat(plan.corners.back() - cast.Feet());
    const float distance = Length(toCorner);
    if (distance < nearEnough) {
        plan.corners.pop_back();
        return;
    }
    if (clock.Now() < sidestepUntil) {
        Steer(sidestep, 1);
        return;
    }

    WatchProgress();
    if (!OpenDoorAhead(toCorner / distance)) {
        LookAt(cast.Eye() + toCorner);
        Steer(toCorner / distance, std::clamp(distance, 0.5f, 1.0f));
        if (distance > longStretch) {
            thumbs.HoldSprint();
        }
    }
}

bool Walker::OpenDoorAhead(const Vec3& heading) {
    // True while a shut door is in the way, tapped or not, so FollowPath does not steer and he
    // turns to the door where he stands.
    const auto hit = physics.SphereCast(cast.Feet() + Axis::Up * 1.3f, 0.2f, heading, 0.9f);
    if (!hit || !IsShutDoor(hit->collider->Object())) {
        return false;
    }
    LookAt(glm::mix(hit->point, hit->collider->WorldBounds().Centre(), 0.5f));
    TapUse(hit->collider->Object());
    return true;
}

void Walker::Steer(const Vec3& heading, float pace) {
    // The stick works relative to the player, so he can walk along a world heading while his view
    // is still turning.
    const Vec3 local = cast.player->Object().Pose().InverseDirection(heading);
    thumbs.PushStick(Vec2(local.x, local.z) * pace);
}

void Walker::WatchProgress() {
    constexpr double stuckAfter = 1.2;
    const double stayed = clock.Now() - lastPlaceTime;
    // A long stay was spent on something other than walking.
    if (Distance(cast.Feet(), lastPlace) > 0.4f || stayed > 2 * stuckAfter) {
        lastPlace = cast.Feet();
        lastPlaceTime = clock.Now();
    } else if (stayed > stuckAfter) {
        sidestep = RandomHeading(dice);
        // One moment for all three: when the sidestep ends the plan has expired too, and the next
        // stay is counted from there.
        lastPlaceTime = plan.expires = sidestepUntil = clock.Now() + dice.Range(0.3f, 0.8f);
        if (dice.Chance(0.3f)) {
            thumbs.Tap(Content::ControlName::Jump);
        }
    }
}

void Walker::LookAt(const Vec3& point) {
    const Vec3 angles = EulerAngles(LookRotation(point - cast.Eye()));
    const Vec2 view = cast.player->LookAngles;
    Turn({DeltaAngle(view.x, angles.y), DeltaAngle(view.y, -angles.x)});
}

void Walker::Turn(const Vec2& degrees) {
    const float wanted = glm::length(degrees);
    if (wanted < 0.1f) {
        return;
    }
    // At 60 frames a second this allows 9 degrees a frame, so a turn of 90 degrees gets a share of
    // 0.1.
    const float share = std::min(1.0f, DegreesPerSecond * clock.UnscaledDelta() / wanted);
    thumbs.DragView(degrees * share / std::max(cast.player->Controls.MouseSensitivity, 0.01f));
}

bool Walker::TapUse(const GameObject& thing) {
    // Doors and goals share one timer, so a tap on a door also holds back the next tap on the
    // goal.
    if (cast.reach->Target() != &thing || clock.Now() < nextUse) {
        return false;
    }
    nextUse = clock.Now() + SecondsBetweenUses;
    return thumbs.Tap(Content::ControlName::Use);
}

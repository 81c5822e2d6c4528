#pragma once

#include "playtest/bot/cast.h"
#include "playtest/bot/thumbs.h"

class Navigation;
class Physics;

/// Goes to a thing and uses it as a player would: he walks, opens the doors on the way, aims, and taps the hand.
class Walker {
public:
    Walker(Runtime& runtime, Thumbs& hands, Random randomness);

    /// One frame's share of it. True in the frame in which the hand is tapped on `thing`.
    bool GoAndUse(const GameObject& thing);
    /// No faster than a thumb can.
    void Turn(const Vec2& degrees);

private:
    struct Plan {
        /// The corners still ahead, the next one last.
        std::vector<Vec3> corners;
        /// From the thing's position.
        Vec3 aim;
        double expires = 0;
    };

    void MakePlan(const GameObject& thing);
    bool IsInReach(const GameObject& thing, const Vec3& eye, const Vec3& aim) const;
    void FollowPath();
    bool OpenDoorAhead(const Vec3& heading);
    void Steer(const Vec3& heading, float pace);
    void WatchProgress();
    void LookAt(const Vec3& point);
    bool TapUse(const GameObject& thing);

    const Cast& cast;
    const Clock& clock;
    const Physics& physics;
    const Navigation& navigation;
    Thumbs& thumbs;
    Random dice;

    Ref<const GameObject> goal;
    Plan plan;
    double nextUse = 0;

    // Where he last was clearly somewhere else, and how he gets out when he has been there too long.
    Vec3 lastPlace;
    double lastPlaceTime = 0;
    Vec3 sidestep;
    double sidestepUntil = 0;
};

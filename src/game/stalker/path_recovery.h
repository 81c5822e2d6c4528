#pragma once

#include "engine/core/maths.h"

#include <functional>

namespace Hollenby {

/// Tells when a pursuit on the navigation mesh has lost its way: a path that stays partial, no path at all, too long
/// off the mesh, or too little headway. It only keeps the time and the distance; the stalker does the moving.
class PathRecovery {
public:
    /// The stalker's tuning values that it reads.
    struct Limits {
        float pathFailureRecoverySeconds = 1.25f;
        float noPathRecoverySeconds = 0.75f;
        float stuckSpeedThreshold = 0.1f;
        float stuckTimeToRepath = 1.5f;
        float stuckTimeToWarp = 3;
        float stuckDistanceThresholdPerSecond = 0.5f;
    };

    /// Sets the destination again, and says whether that worked.
    using Repath = std::function<bool()>;

    /// From `position`, with nothing counted against him: at a chase's start and after he has recovered.
    void Restart(const Vec3& position);
    /// Forgets what the path has done wrong, but not how far he has come.
    void ForgetPathFailures();
    /// He stands at `position`, and no stall counts from before.
    void Reattached(const Vec3& position);
    /// He has moved to `position` without travelling, as while waiting for a hidden player.
    void Follow(const Vec3& position) { lastPosition = position; }

    /// Another frame off the mesh. Whether he should recover now.
    bool IsLostOffMesh(float dt, const Limits& limits);
    /// Another frame whose path is not complete, or missing when `hasPath` is false. Whether he should recover now.
    bool IsPathLost(float dt, bool hasPath, const Repath& repath, const Limits& limits);
    /// He has come to `position` in this frame, while `isTravelling` to a destination further than his stopping
    /// distance. Whether he is stuck and should recover now.
    bool IsStuck(const Vec3& position, float dt, bool isTravelling, const Repath& repath, const Limits& limits);

private:
    /// How long he has been slow, and how far he has come in the present second.
    struct Progress {
        float stuckTimer = 0;
        float windowTimer = 0;
        float windowDistance = 0;
    };

    float pathFailureTimer = 0;
    float noPathTimer = 0;
    Progress progress;
    Vec3 lastPosition{};
};

} // namespace Hollenby

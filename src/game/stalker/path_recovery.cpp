/*
 * Adds up frame times and distances and answers, for each kind of trouble, whether the stalker
 * should recover now. The caller reports every frame to the question that fits it, and calls
 * `Restart` once he has recovered.
 */
#include "game/stalker/path_recovery.h"

#include <algorithm>

namespace Hollenby {
namespace {

/// The length of the window in which he must cover the least distance.
constexpr float ProgressWindow = 1;
// Keeps the speed below from being divided by a frame of no length.
constexpr float ShortestFrame = 0.0001f;

} // namespace

void PathRecovery::Restart(const Vec3& position) {
    ForgetPathFailures();
    progress = {};
    lastPosition = position;
}

void PathRecovery::ForgetPathFailures() {
    pathFailureTimer = 0;
    noPathTimer = 0;
}

void PathRecovery::Reattached(const Vec3& position) {
    // Taking the new position keeps the jump onto the mesh from counting as headway.
    progress.stuckTimer = 0;
    lastPosition = position;
}

bool PathRecovery::IsLostOffMesh(float dt, const Limits& limits) {
    noPathTimer += dt;
    const bool isLost = noPathTimer >= limits.noPathRecoverySeconds;
    if (isLost) {
        noPathTimer = 0;
    }
    return isLost;
}

bool PathRecovery::IsPathLost(float dt, bool hasPath, const Repath& repath, const Limits& limits) {
    // Each timer grows only while the other is held at zero. Without a path, a repath is tried
    // every frame, and its failure counts as lost at once; if it succeeds but no path comes,
    // `noPathRecoverySeconds` decides.
    pathFailureTimer = hasPath ? pathFailureTimer + dt : 0;
    noPathTimer = hasPath ? 0 : noPathTimer + dt;
    // A partial path is the dearest to find, so it is left to the ordinary timer to try again.
    const bool isLost = hasPath ? pathFailureTimer >= limits.pathFailureRecoverySeconds
                                : !repath() || noPathTimer >= limits.noPathRecoverySeconds;
    if (isLost) {
        ForgetPathFailures();
    }
    return isLost;
}

bool PathRecovery::IsStuck(const Vec3& position, float dt, bool isTravelling, const Repath& repath,
                           const Limits& limits) {
    const float moved = Distance(lastPosition, position);
    // Stored before the early return, so ground covered while not travelling is not counted later.
    lastPosition = position;
    if (!isTravelling) {
        progress = {};
        return false;
    }

    progress.windowTimer += dt;
    progress.windowDistance += moved;
    // Catches a creep that the speed test lets through: 0.4 in a second is faster than 0.1 but
    // short of 0.5. The distance is the sum of the frames' moves, so pacing to and fro counts as
    // headway.
    if (progress.windowTimer >= ProgressWindow) {
        if (progress.windowDistance < limits.stuckDistanceThresholdPerSecond) {
            return true;
        }
        progress.windowTimer = 0;
        progress.windowDistance = 0;
    }

    const bool isSlow = moved / std::max(dt, ShortestFrame) < limits.stuckSpeedThreshold;
    progress.stuckTimer = isSlow ? progress.stuckTimer + dt : 0;
    // From `stuckTimeToRepath` on, each slow frame tries a repath, and only a failed one means
    // stuck. At `stuckTimeToWarp` he is stuck without another try.
    return progress.stuckTimer >= limits.stuckTimeToWarp ||
           (progress.stuckTimer >= limits.stuckTimeToRepath && !repath());
}

} // namespace Hollenby

/*
 * Finds the surface that matches a name, material or texture, and supplies its clips, gait and
 * landing volume. The lookups share one search that returns a pointer into the surface list, or
 * null when nothing matches. Clip choice goes through a separate shuffle for each list, so
 * footsteps, jumps and landings don't disturb one another's order.
 */
#include "game/player/footstep_asset.h"

#include "engine/graphics/mesh.h"

#include <stdexcept>

namespace Pacewright {

namespace {

using Data = FootstepAsset::Data;

ClipPtr PickFrom(const std::vector<ClipPtr>& clips, Shuffle& dealt, Random& dice) {
    // The empty list is handled first, so the shuffle is never asked to deal from no clips.
    return clips.empty() ? nullptr
                         : clips.at(static_cast<std::size_t>(dealt.Deal(static_cast<int>(clips.size()), dice)));
}

const Data* FirstOf(const std::vector<Data>& surfaces, const auto& matches) {
    const auto found = std::ranges::find_if(surfaces, matches);
    return found == surfaces.end() ? nullptr : &*found;
}

template <class T> const Data* LinkedTo(const T& look, const std::vector<Data>& surfaces, std::vector<T> Data::*links) {
    // An unset material or texture matches no surface, even one whose list holds an unset entry.
    return FirstOf(surfaces, [&](const Data& surface) { return look && std::ranges::count(surface.*links, look) > 0; });
}

} // namespace

ClipPtr Data::GetRandomFootstep(Random& dice) const {
    return PickFrom(footstepClips, footstepsDealt, dice);
}

ClipPtr Data::GetRandomJumping(Random& dice) const {
    return PickFrom(jumpingClips, jumpingDealt, dice);
}

ClipPtr Data::GetRandomLanding(Random& dice) const {
    return PickFrom(landingClips, landingDealt, dice);
}

const Data* FootstepAsset::GetData(std::string_view name) const {
    return FirstOf(footsteps, [name](const Data& surface) { return surface.name == name; });
}

const Data* FootstepAsset::GetData(const MaterialPtr& material) const {
    return LinkedTo(material, footsteps, &Data::linkedMaterials);
}

const Data* FootstepAsset::GetData(const TexturePtr& texture) const {
    return LinkedTo(texture, footsteps, &Data::linkedTextures);
}

FootstepAsset::Gait FootstepAsset::GaitOf(bool isCrouching, bool isSprinting) const {
    // Crouching wins when both flags are set.
    if (isCrouching) {
        return {crouchTimerMultiplier, crouchVolume};
    }
    return isSprinting ? Gait{sprintTimerMultiplier, sprintVolume} : Gait{1, walkVolume};
}

float FootstepAsset::LandingVolumeAt(float speed) const {
    // With the default speeds of 1 and 10, landing at 5.5 is halfway and gives 0.5 times the
    // multiplier.
    return landingVolumeMultiplier * InverseLerp(landingMinimumVelocity, landingMaximumVelocity, speed);
}

void FootstepAsset::Validate() {
    for (float* timer : {&walkTimer, &crouchTimerMultiplier, &sprintTimerMultiplier}) {
        *timer = std::max(*timer, 0.0f);
    }
}

const Data& FootstepAsset::Require(const Data* surface) {
    if (!surface) {
        throw std::runtime_error("Footstep data was not found, are you sure you have any footsteps in your "
                                 "FootstepAsset or that you provided an existing footstep data name for the default "
                                 "footsteps?");
    }
    return *surface;
}

int FootstepAsset::GetSubmeshIndexFromTriangle(const Mesh* mesh, int triangleIndex) {
    const int last = mesh ? static_cast<int>(mesh->subMeshes.size()) - 1 : 0;
    int subMesh = 0;
    // Takes each sub-mesh's triangle count off the index until it falls below 0. With sub-meshes
    // of 10 and 5 triangles, triangle 4 gives 4 - 10 = -6 and stops at 0, while triangle 12 leaves
    // 2 and ends at 1. The last sub-mesh is never counted, which is why larger indices land there.
    for (; subMesh < last; ++subMesh) {
        triangleIndex -= static_cast<int>(mesh->subMeshes[subMesh].indices.size() / 3);
        if (triangleIndex < 0) {
            break;
        }
    }
    return subMesh;
}

} // namespace Pacewright

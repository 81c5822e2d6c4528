#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

struct CastHit;
struct Mesh;

namespace Pacewright {

/// What feet sound like on each surface, and how often and how loud. Wherever several surfaces match, the first wins.
class FootstepAsset {
public:
    /// One surface.
    struct Data {
        std::string name = "Name me";
        std::vector<MaterialPtr> linkedMaterials;
        std::vector<TexturePtr> linkedTextures;
        std::vector<ClipPtr> footstepClips;
        std::vector<ClipPtr> jumpingClips;
        std::vector<ClipPtr> landingClips;
        /// Above 0.
        float minPitch = 0.95f;
        float maxPitch = 1.05f;

        // None from an empty list.
        ClipPtr GetRandomFootstep(Random& dice) const;
        ClipPtr GetRandomJumping(Random& dice) const;
        ClipPtr GetRandomLanding(Random& dice) const;
        float GetRandomPitch(Random& dice) const { return dice.Range(minPitch, maxPitch); }

        /// Of each list, which have been played: each is dealt as from a shuffled deck (`Shuffle`), so that no step is
        /// heard twice running.
        mutable Shuffle footstepsDealt;
        mutable Shuffle jumpingDealt;
        mutable Shuffle landingDealt;
    };

    struct Gait {
        float timerMultiplier = 1;
        float volume = 0;
    };

    /// Every detection tells the log, step by step, how it came to its surface.
    static constexpr bool DebugFootsteps = true;

    std::string defaultFootstepsName;
    std::vector<Data> footsteps;

    /// Seconds between two steps at full walking speed.
    float walkTimer = 0.5f;
    float crouchTimerMultiplier = 1.4f;
    float sprintTimerMultiplier = 0.6f;

    float crouchVolume = 0.25f;
    float walkVolume = 0.5f;
    float sprintVolume = 1;

    /// A landing is silent up to the first of these speeds, and at its loudest from the second.
    float landingMinimumVelocity = 1;
    float landingMaximumVelocity = 10;
    float landingVolumeMultiplier = 1;

    const Data* GetData(std::string_view name) const;
    const Data* GetData(const MaterialPtr& material) const;
    const Data* GetData(const TexturePtr& texture) const;
    /// By the collider's override, the sub-mesh that was hit, any of its materials, the terrain's strongest layer,
    /// and failing all those the default.
    const Data* GetData(const CastHit& hit) const;
    const Data* DefaultFootsteps() const { return GetData(defaultFootstepsName); }

    Gait GaitOf(bool isCrouching, bool isSprinting) const;
    float LandingVolumeAt(float speed) const;

    /// For tools: no timer is left below 0.
    void Validate();

    /// Throws without a surface.
    static const Data& Require(const Data* surface);
    /// 0 without a mesh or a triangle, and the last sub-mesh for a triangle beyond them all.
    static int GetSubmeshIndexFromTriangle(const Mesh* mesh, int triangleIndex);
};

/// Says what the colliders of its object sound like, whatever they look like.
class FootstepOverride final : public Component {
public:
    std::string footstepOverrideName = "Default";
};

} // namespace Pacewright

#pragma once

#include "content/characters/cloth.h"
#include "content/characters/skin.h"

#include <optional>

namespace Content::Anatomy {

struct Outfit {
    /// Each is the number of the arm's rings that it covers.
    enum class Sleeves : std::uint8_t { Short = 3, Outgrown = 7, Long = 8 };

    Fabric top;
    Sleeves sleeves = Sleeves::Long;
    /// The top comes down to the knees: a dress, a gown or a coat.
    bool isLong = false;
    /// How far the hem is torn, in metres.
    float tatters = 0;
    /// Collars, buttons and pockets. X runs from the middle of the front, and Y from 0 at the neck downwards.
    std::function<void(Brush&)> trim;
    /// Bare legs without them.
    std::optional<Fabric> trousers;
    /// Bare feet without them.
    std::optional<std::uint32_t> shoes;
};

/// Everything below the head. `flesh` has its colour in its tint.
void AddBody(Skin& skin, const Skeleton& skeleton, const Outfit& outfit, const MaterialPtr& flesh);

/// Mottled skin.
MaterialPtr MakeFlesh(const Vec3& complexion, float reflectance = 0);

} // namespace Content::Anatomy

/*
 * Lights the corners of triangles and cuts an edge in two where blending the light of its ends
 * would look wrong. `Light` copies each corner into the patch once, and `Refine` then splits a
 * triangle again and again, asking `CutOf` about its edges. The verdicts are kept by edge, so that
 * neighbours get the same middle vertex. The patch grows throughout and is moved out at the end,
 * so a mesher serves for one call.
 */
#include "engine/graphics/light_mesher.h"

#include "engine/graphics/color_space.h"
#include "engine/graphics/environment.h"

namespace {

using Fineness = LightMesher::Fineness;

// With two equal tolerances, as here, the separate test of the lamps in `TryCut` is skipped.
constexpr Fineness Indoors{0.42f, 3, 0.028f, 0.028f};
constexpr Fineness InTheOpen{1.1f, 9, 0.036f, 0.036f};
/// Fog takes two fifths of the light of what is this far off, and hides the soft shade of the sky. A lamp's pool
/// on a wall still shows as it is.
constexpr Fineness FarInTheOpen{1.1f, 18, 0.07f, 0.036f};
// Bounds the recursion: each level halves one edge, so a triangle becomes at most 2 to the power
// of 18.
constexpr int DeepestCut = 18;

/// How bright an ordinary surface comes out on the screen in this light.
float Brightness(const Vec4& light) {
    constexpr float albedo = 0.3f;
    static const float skyLight = Linear(SkyMaterial().light).g;
    const float amount = albedo * (std::max({light.r, light.g, light.b}) + light.a * skyLight);
    // Squeezes any amount of light into 0 to 1, the scale of the tolerances: an amount of 0.25
    // gives 0.45, and 1 gives 0.71.
    return std::sqrt(amount / (1 + amount));
}

Vertex Between(const Vertex& from, const Vertex& to, float share) {
    return {glm::mix(from.position, to.position, share), Normalized(glm::mix(from.normal, to.normal, share)),
            glm::mix(from.uv, to.uv, share), glm::mix(from.tint, to.tint, share)};
}

} // namespace

// The field is kept by reference and must outlive the mesher. `isCoarse` changes nothing for a
// room.
LightMesher::LightMesher(const LightField& lightField, const Material& material, int facedRoom, bool isCoarse)
    : field(lightField), room(facedRoom), fineness(facedRoom != LightField::Outdoors ? Indoors
                                                   : isCoarse                        ? FarInTheOpen
                                                                                     : InTheOpen),
      takesLight(!material.isUnlit), isTwoSided(material.isTwoSided) {}

LitPatch LightMesher::Light(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) && {
    std::unordered_map<std::uint32_t, std::uint32_t> added;
    // Triangles that share an index must also share the new one, since `CutOf` knows an edge by
    // the indices of its ends.
    const auto own = [&](std::uint32_t index) {
        const auto [entry, isNew] = added.try_emplace(index);
        if (isNew) {
            entry->second = Add(vertices[index], LightOf(vertices[index]));
        }
        return entry->second;
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Refine({own(indices[i]), own(indices[i + 1]), own(indices[i + 2])}, 0);
    }
    return std::move(patch);
}

Vec4 LightMesher::LightOf(const Vertex& vertex) const {
    if (!takesLight) {
        return {};
    }
    const Vec4 front = field.OnSurface(vertex.position, vertex.normal, room);
    // Leaves and cloth let light through, and both their sides show the same.
    return isTwoSided ? glm::max(front, field.OnSurface(vertex.position, -vertex.normal, room)) * 0.8f : front;
}

std::uint32_t LightMesher::Add(const Vertex& vertex, const Vec4& light) {
    patch.vertices.push_back(vertex);
    patch.light.push_back(light);
    return patch.vertices.size() - 1;
}

void LightMesher::Refine(const Triangle& triangle, int depth) {
    const auto& [a, b, c] = triangle;
    // The same triangle turned three ways, which keeps its winding. The first two corners are the
    // edge to try, the longest first, which avoids slivers.
    std::array turns{triangle, Triangle{b, c, a}, Triangle{c, a, b}};
    std::ranges::sort(turns, std::greater(), [this](const Triangle& turn) {
        return SquaredLength(patch.vertices[turn[0]].position - patch.vertices[turn[1]].position);
    });

    for (const auto& [from, to, apex] : turns) {
        // If the longest edge needs no cut the others are still tried, since a neighbour may have
        // cut one of them.
        if (const auto middle = depth < DeepestCut && takesLight ? CutOf(from, to) : std::nullopt) {
            Refine({from, *middle, apex}, depth + 1);
            Refine({*middle, to, apex}, depth + 1);
            return;
        }
    }
    patch.indices.insert(patch.indices.end(), triangle.begin(), triangle.end());
}

std::optional<std::uint32_t> LightMesher::CutOf(std::uint32_t from, std::uint32_t to) {
    if (Distance(patch.vertices[from].position, patch.vertices[to].position) < fineness.shortest) {
        return std::nullopt;
    }
    // The smaller index goes first, so that 7 to 3 and 3 to 7 are one key. An edge that needs no
    // cut is remembered too.
    const auto [entry, isNew] = cuts.try_emplace(std::uint64_t{std::min(from, to)} << 32 | std::max(from, to));
    if (isNew) {
        entry->second = TryCut(from, to);
    }
    return entry->second;
}

std::optional<std::uint32_t> LightMesher::TryCut(std::uint32_t from, std::uint32_t to) {
    const Vertex& start = patch.vertices[from];
    const Vertex& end = patch.vertices[to];
    const auto isWrong = [&](float share, const Vec4& light) {
        const Vec4 guess = glm::mix(patch.light[from], patch.light[to], share);
        const auto lampsAlone = [](const Vec4& all) { return Vec4(Vec3(all), 0); };
        // Far off in the open an error of 0.05 passes the first test, at 0.07, but still cuts the
        // edge if the lamps alone cause it, at 0.036.
        return std::abs(Brightness(light) - Brightness(guess)) > fineness.tolerance ||
               (fineness.lampTolerance < fineness.tolerance &&
                std::abs(Brightness(lampsAlone(light)) - Brightness(lampsAlone(guess))) > fineness.lampTolerance);
    };
    const auto isWrongAt = [&](float share) { return isWrong(share, LightOf(Between(start, end, share))); };

    const Vertex middle = Between(start, end, 0.5f);
    const Vec4 light = LightOf(middle);
    const float length = Distance(start.position, end.position);
    // A pool of light may lie between an end and the middle, so the quarters are tested too,
    // unless the halves would be too short to cut again.
    if (length > fineness.longest || isWrong(0.5f, light) ||
        (length > 2 * fineness.shortest && (isWrongAt(0.25f) || isWrongAt(0.75f)))) {
        // `start` and `end` point into the list that `Add` lengthens, so they must not be read
        // after this.
        return Add(middle, light);
    }
    return std::nullopt;
}

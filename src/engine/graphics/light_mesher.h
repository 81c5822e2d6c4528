#pragma once

#include "engine/graphics/light_field.h"

#include <optional>
#include <unordered_map>

/// Triangles of one material that face one room, each vertex with its light.
struct LitPatch {
    std::vector<Vertex> vertices;
    std::vector<Vec4> light;
    std::vector<std::uint32_t> indices;
};

/// Lights triangles, and cuts them up where three vertices cannot tell how the light falls.
///
/// Whether an edge is cut depends on that edge alone, so the triangles on its two sides agree and no crack opens.
class LightMesher {
public:
    struct Fineness {
        /// An edge that is shorter is never cut.
        float shortest;
        /// One that is longer always is, or a pool of light could fall between the vertices.
        float longest;
        /// How wrong the brightness on the screen may be, from 0 to 1.
        float tolerance;
        /// How wrong the lamps' share of it may be, if that is less.
        float lampTolerance;
    };

    /// Coarse is for a far form: seen through the fog, larger errors in the light go unnoticed.
    LightMesher(const LightField& lightField, const Material& material, int facedRoom, bool isCoarse = false);

    /// `indices` are triangles of `vertices`, which are in world space.
    LitPatch Light(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) &&;

private:
    using Triangle = std::array<std::uint32_t, 3>;

    Vec4 LightOf(const Vertex& vertex) const;
    std::uint32_t Add(const Vertex& vertex, const Vec4& light);
    void Refine(const Triangle& triangle, int depth);
    /// The vertex in the middle of the edge, if it needs one.
    std::optional<std::uint32_t> CutOf(std::uint32_t from, std::uint32_t to);
    std::optional<std::uint32_t> TryCut(std::uint32_t from, std::uint32_t to);

    const LightField& field;
    int room;
    Fineness fineness;
    bool takesLight;
    bool isTwoSided;
    LitPatch patch;
    std::unordered_map<std::uint64_t, std::optional<std::uint32_t>> cuts;
};

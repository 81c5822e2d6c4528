#pragma once

#include "engine/graphics/packed_mesh.h"
#include "engine/graphics/roster.h"

#include <limits>

class LightField;

/// A light that never changes. It is baked, so any number costs nothing.
struct Lamp {
    Vec3 position;
    Color color{1, 0.82f, 0.6f, 1};
    /// 1 is a table lamp or a porch light, 2 a bright ceiling lamp, 12 a street lamp.
    float intensity = 1;
    /// Nothing is lit beyond it: 7 for a room, 16 for a street lamp.
    float range = 7;
    /// Zero shines all round.
    Vec3 direction;
    /// Across the cone about `direction`, whose edge is soft.
    float coneAngle = 130;
    /// How strongly it lights the fog: 1 for a street lamp, 0.4 for a porch light, 0 indoors.
    float halo = 0;
};

/// Everything of a scene that stands still, as it is handed to `BakeScenery`. All of it is in world space.
struct SceneryPlan {
    struct Piece {
        MeshPtr mesh;
        Transform pose;
        /// It is not drawn from further off. 0 works it out from its size: about 12 m for a mug, 60 for a sofa.
        float viewDistance = 0;
    };

    /// Hand over one thing at a time (a mug, a wall, a tree), not a merged house, so that small things can be left out
    /// at a distance. Do not subdivide: the baker does, where the light changes. Leave out faces that nobody can see.
    std::vector<Piece> pieces;
    std::vector<Lamp> lamps;

    /// Walls, floors, ceilings and roofs, as unit cubes about the origin placed by these poses (the scale is the size).
    /// No light passes them, and what they hide is not drawn, so they must be no larger than what is seen of them.
    /// Leave doorways and windows open. Faces may lie on them.
    std::vector<Transform> walls;
    /// The same for furniture, cars, hedges and tree trunks. They only throw shade, and none on what lies inside them.
    std::vector<Transform> shades;
    /// The air of each room, from wall to wall and from floor to ceiling. A lamp's light bounces about its own room,
    /// and fog and sky stay outside. A floor or a wall's face must not run on from one room into the next.
    std::vector<Bounds> rooms;

    Vec3 towardsMoon{-0.45f, 0.62f, 0.64f};
};

/// A plan with its light worked out, cut into small chunks of triangles that lie together and face the same room.
///
/// A chunk is left out when it is outside the view, too far off, lost in the fog or behind walls.
struct BakedScenery {
    /// What lies out of doors also has a far form, with its light on fewer and larger triangles, where that saves
    /// enough of them. From further off than this the fog hides the difference.
    static constexpr float FarFormFrom = 20;

    /// Which of a piece's forms a chunk belongs to.
    enum class Form : std::uint8_t { Both, Near, Far };

    /// A chunk's vertices lie within this many of its first, which its triangles count from.
    static constexpr std::uint32_t MostVerticesInAChunk = 1 << 16;

    struct Triangle {
        /// From the chunk's `firstVertex`, since a chunk is small.
        std::array<std::uint16_t, 3> corners{};
        /// The way that it faces, in steps of `scale`, which is its area over the largest step: with the corners
        /// counted in 16 bits, the street's triangles take 20 bytes each rather than 28.
        glm::i16vec3 facing{};
        float scale = 0;
        /// The plane's, as it is kept: · any point of the triangle.
        float offset = 0;

        /// For the triangle that has these corners; its own corners are counted afterwards.
        static Triangle Between(const Vec3& a, const Vec3& b, const Vec3& c) {
            constexpr float step = std::numeric_limits<std::int16_t>::max();
            const Vec3 normal = glm::cross(b - a, c - a) / 2.0f;
            const float area = glm::length(normal);
            if (area == 0) {
                return {};
            }
            Triangle triangle{.facing = glm::i16vec3(glm::round(normal / area * step)), .scale = area / step};
            triangle.offset = glm::dot(Vec3(triangle.facing), a) * triangle.scale;
            return triangle;
        }

        /// As long as the triangle is large.
        Vec3 Normal() const { return Vec3(facing) * scale; }
        /// Negative from behind. A triangle is seen only from its plane's side as kept, which differs from its own
        /// only where it is within a few thousandths of a degree of edge on.
        float SeenAreaTimesDistance(const Vec3& eye) const { return glm::dot(Vec3(facing), eye) * scale - offset; }
    };

    struct Chunk {
        Style style;
        Bounds bounds;
        float viewDistance = 0;
        bool isIndoors = false;
        /// Some of it gives off light, which shows through the fog however small.
        bool glows = false;
        /// It lies against what glows, as a window's bars lie against its blind: far off in the fog, what little of it
        /// shows is seen against that light.
        bool isByALight = false;
        std::size_t firstTriangle = 0;
        std::size_t triangleCount = 0;
        std::uint32_t firstVertex = 0;
        Form form = Form::Both;
        /// The piece whose form it is; only for a near or a far form.
        std::uint32_t piece = 0;
    };

    /// In the order of the vertices' numbers for them, each with its shelf (`Texture::ShelfOf`).
    std::vector<std::pair<TexturePtr, std::uint8_t>> textures;
    /// Until the first picture that shows them: from then on the graphics device keeps them, for as long as the
    /// scenery lives, and the copy here is let go of, page by page as they go up. They are a tenth of the game's
    /// memory.
    mutable std::vector<PackedVertex> vertices;
    std::vector<Triangle> triangles;
    std::vector<Chunk> chunks;
    /// Of each piece of the plan, in its order. A piece is seen near or far by the distance to all of it, so that it
    /// never shows part of each form.
    std::vector<Bounds> pieceBounds;
    /// For lighting what moves in the same way.
    std::shared_ptr<const LightField> lightField;

    std::span<const Triangle> TrianglesOf(const Chunk& chunk) const {
        return std::span(triangles).subspan(chunk.firstTriangle, chunk.triangleCount);
    }
    /// The numbers of a triangle's vertices in `vertices`.
    static std::array<std::uint32_t, 3> CornersOf(const Chunk& chunk, const Triangle& triangle) {
        return {chunk.firstVertex + triangle.corners[0], chunk.firstVertex + triangle.corners[1],
                chunk.firstVertex + triangle.corners[2]};
    }
    /// Whether the chunk is of the form that is shown to an eye there. `farFrom` is usually `FarFormFrom`.
    bool IsShownFrom(const Chunk& chunk, const Vec3& eye, float farFrom) const {
        if (chunk.form == Form::Both) {
            return true;
        }
        const Bounds& piece = pieceBounds[chunk.piece];
        const bool isFar = Distance(eye, piece.NearestPoint(eye)) >= farFrom;
        return isFar == (chunk.form == Form::Far);
    }
};

using SceneryPtr = std::shared_ptr<const BakedScenery>;

/// Shows baked scenery where it was planned, whatever its object's pose. The first that runs lights what moves.
class Scenery final : public Rostered<Scenery> {
public:
    SceneryPtr baked;

    explicit Scenery(SceneryPtr shown) : baked(std::move(shown)) {}
};

#pragma once

#include "content/materials/finishes.h"
#include "content/street/kit/noisemaker.h"
#include "content/street/kit/shape.h"
#include "engine/graphics/scenery.h"

namespace Content {

class Materials;

/// What a solid box stops.
enum class Blocks : std::uint8_t {
    /// Bodies, light and the view of the stalker: a wall, a wardrobe.
    Everything,
    /// Low cover, over which the stalker is still seen: a sofa.
    BodiesAndLight,
    /// Glass, railings, the space under a table.
    Bodies,
    /// Only throws a shadow: a table top, a tree's crown.
    Light,
};

/// A box that stands in for part of a model in collisions and in baked light.
struct Solid {
    /// Of its centre. Never scaled.
    Transform pose;
    Vec3 size;
    Blocks blocks = Blocks::Everything;
    Footing footing = Footing::Wood;

    bool StopsBodies() const { return blocks != Blocks::Light; }
    bool StopsLight() const { return blocks != Blocks::Bodies; }
};

/// Something modelled: plain data that any thread may make.
///
/// A model faces +Z and has its origin on the floor. One that stands against a wall has its back on Z = 0 and is
/// centred in X; one that stands free is centred in both. What hangs on a wall has its origin on the floor below it
/// too, and what hangs from a ceiling has it on the ceiling.
struct Model {
    /// All that has one finish. Its UVs count repeats of the texture.
    struct Piece {
        Finish finish;
        Shape shape;
    };

    std::vector<Piece> pieces;
    std::vector<Solid> solids;
    std::vector<Lamp> lamps;
    std::vector<Noisemaker> noisemakers;
    /// The face of each clock, whose hands the game turns: at its middle, facing out of it, scaled by its radius.
    std::vector<Transform> clockFaces;

    Model& Add(const Finish& finish, const Shape& shape);
    /// Also makes the shape's extent solid, with the footing of its finish.
    Model& AddSolid(const Finish& finish, const Shape& shape, Blocks blocks = Blocks::Everything);
    Model& Add(const Lamp& lamp);
    /// `pose` may scale, but only evenly.
    Model& Add(const Model& other, const Transform& pose = {});
    Model& Add(const Model& other, const Vec3& position, float yaw = 0);

    Model& Block(const Bounds& box, Blocks blocks = Blocks::Everything, Footing footing = Footing::Wood);
    /// Makes all that has been added so far one solid box.
    Model& Block(Blocks blocks, Footing footing = Footing::Wood) { return Block(Extent(), blocks, footing); }

    /// Of the pieces.
    Bounds Extent() const;
    std::size_t TriangleCount() const;

    /// The pieces, with their tints in the vertices.
    Mesh ToMesh(const Materials& materials) const;
};

} // namespace Content

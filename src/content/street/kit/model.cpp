/*
 * Gathers shapes, solids, lamps and sounds into one model and turns its pieces into a mesh. Shapes
 * with the same finish are merged as they come in, whether added singly or with another model. UVs
 * are converted to texture repeats just once, when a shape first enters a model.
 */
#include "content/street/kit/model.h"

#include "content/materials/materials.h"

namespace Content {
namespace {

Shape& ShapeWith(const Finish& finish, std::vector<Model::Piece>& pieces) {
    const auto found = std::ranges::find(pieces, finish, &Model::Piece::finish);
    // The reference points into the vector, so it holds only until another piece is added.
    return found != pieces.end() ? found->shape : pieces.emplace_back(Model::Piece{finish, {}}).shape;
}

} // namespace

Model& Model::Add(const Finish& finish, const Shape& shape) {
    Shape& merged = ShapeWith(finish, pieces);
    const std::size_t first = merged.corners.size();
    merged += shape;
    const float tileSize = TileSizeOf(finish.surface);
    // Starts at the new corners, because the earlier ones are divided already. With a tile size of
    // 2, a UV of 3 becomes 1.5 repeats.
    for (std::size_t index = first; index < merged.corners.size(); ++index) {
        merged.corners[index].uv /= tileSize;
    }
    return *this;
}

Model& Model::AddSolid(const Finish& finish, const Shape& shape, Blocks blocks) {
    // The solid is the upright box round the shape, so a slanted shape blocks more than it fills.
    return Add(finish, shape).Block(shape.Extent(), blocks, FootingOf(finish.surface));
}

Model& Model::Add(const Lamp& lamp) {
    lamps.push_back(lamp);
    return *this;
}

Model& Model::Add(const Model& other, const Transform& pose) {
    for (const Piece& piece : other.pieces) {
        // These UVs count repeats already and are merged as they are.
        ShapeWith(piece.finish, pieces) += piece.shape.Placed(pose);
    }
    for (Solid solid : other.solids) {
        // The scale goes into the size and not the pose: at a scale of 2, a box of 1 becomes a box
        // of 2 whose pose is still unscaled.
        solid.pose = {pose.Point(solid.pose.position), pose.rotation * solid.pose.rotation};
        solid.size *= pose.scale;
        solids.push_back(solid);
    }
    for (Lamp lamp : other.lamps) {
        lamp.position = pose.Point(lamp.position);
        lamp.direction = pose.Direction(lamp.direction);
        lamps.push_back(lamp);
    }
    for (const Noisemaker& noisemaker : other.noisemakers) {
        noisemakers.push_back(noisemaker.Placed(pose));
    }
    for (const Transform& face : other.clockFaces) {
        clockFaces.push_back(pose * face);
    }
    return *this;
}

Model& Model::Add(const Model& other, const Vec3& position, float yaw) {
    return Add(other, Transform{position, Euler(0, yaw, 0)});
}

Model& Model::Block(const Bounds& box, Blocks blocks, Footing footing) {
    solids.push_back({{box.Centre()}, box.Size(), blocks, footing});
    return *this;
}

Bounds Model::Extent() const {
    Bounds extent;
    for (const Piece& piece : pieces) {
        extent.Include(piece.shape.Extent());
    }
    return extent;
}

std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    for (const Piece& piece : pieces) {
        count += piece.shape.indices.size() / 3;
    }
    return count;
}

Mesh Model::ToMesh(const Materials& materials) const {
    Mesh mesh;
    for (const auto& [finish, shape] : pieces) {
        // Taken before the piece's vertices are appended. If 24 are there already, the piece's
        // index 0 becomes 24.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Shape::Corner& corner : shape.corners) {
            mesh.vertices.push_back({corner.position, corner.normal, corner.uv, {finish.tint * corner.shade, 1}});
        }
        // The material depends on surface and glow alone; the tint travels in the vertices, so
        // finishes that differ only in tint ask for the same one.
        SubMesh& subMesh = mesh.SubMeshFor(materials.Of(finish.surface, finish.glow));
        for (const std::uint32_t index : shape.indices) {
            subMesh.indices.push_back(first + index);
        }
    }
    return mesh;
}

} // namespace Content

#pragma once

#include "engine/graphics/mesh.h"

/// `mesh` as it is seen from where a cube of `cell` metres covers less than a pixel. The corners in each cube are moved
/// onto the one of them nearest their middle, and the triangles that this leaves with no area are dropped, so that
/// none strays from the mesh by more than a cube's diagonal. The corners of a cube that lie on different sides of a
/// seam of the texture, or in different sub-meshes, keep a vertex each, at the same place, with the mean texture
/// coordinates, tint and normal of those it stands for: a far pixel is coloured and lit as the near ones around it.
/// Each vertex bends with the bones and blend shapes of the corner that its cube keeps. The sub-meshes are those of
/// `mesh`, in their order, even those that are left empty.
Mesh FarForm(const Mesh& mesh, float cell);

#pragma once

#include "content/street/site.h"

namespace Content {

/// The front of one house and the fog beside it, built only as far as it is seen from the garden path.
struct PorchSet {
    Site site;
    Transform eye;
    /// Just before the porch light.
    Vec3 lantern;
    /// Where somebody might stand and watch, each nearer than the last.
    std::vector<Vec3> haunts;
};

PorchSet LayOutPorchSet();

} // namespace Content

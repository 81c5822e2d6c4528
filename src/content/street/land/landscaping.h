#pragma once

#include "content/street/building/area.h"
#include "content/street/site.h"

namespace Content {

/// Lays out one plot of level ground, measured from a pose of its own: X and Z, in metres.
class Plot {
public:
    using Boundary = std::function<Model(float length)>;

    Plot(Site& ground, const Transform& corner) : site(ground), origin(corner) {}

    Transform At(float x, float z, float yaw = 0) const { return Shifted(origin, {x, 0, z}, yaw); }

    void Put(Model model, float x, float z, float yaw = 0) const;
    /// A plant that is like no other.
    void Plant(Model (*grow)(std::uint64_t seed), float x, float z) const;
    /// A tree, from whose branches something looks at the middle of the plot's front on an evil night.
    void PlantWatchingTree(Model (*grow)(std::uint64_t seed), float x, float z) const;
    /// `count` plants strewn over an area.
    void Strew(Model (*grow)(std::uint64_t seed), const Area& area, int count) const;

    /// A fence or a hedge from corner to corner.
    void Line(const Boundary& boundary, const std::vector<Vec2>& corners) const;
    /// A path or a drive.
    void Pave(const Area& area, Surface surface) const;

private:
    std::uint64_t SeedAt(float x, float z) const;

    Site& site;
    Transform origin;
};

/// A hedge that can be seen over.
Model LowHedge(float length);
Model TallHedge(float length);

/// A globe on a post, 2.2 high.
Model GardenLamp();

} // namespace Content

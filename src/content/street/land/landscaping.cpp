/*
 * Sets out plants, boundaries and paving on a plot by turning its own X and Z into world poses and
 * handing models to the site. Planting and Line go through Put, which picks how far off a model is
 * seen; Pave goes to the site directly. Plant seeds come from the world position, so a plant keeps
 * its look until it is moved.
 */
#include "content/street/land/landscaping.h"

#include "content/street/outdoors/plants.h"
#include "engine/core/random.h"

namespace Content {

std::uint64_t Plot::SeedAt(float x, float z) const {
    // Counts in tenths of a metre: (1.25, 2) gives 12 * 4099 + 20 = 49208. Plants of one kind
    // within the same tenth come out alike.
    const glm::ivec2 decimetres(OnPlan(At(x, z).position) * 10.0f);
    return Random(static_cast<std::uint64_t>(decimetres.x * 4099 + decimetres.y)).Bits();
}

void Plot::Put(Model model, float x, float z, float yaw) const {
    // Only what stands against the sky is missed from far off.
    constexpr float Tall = 3;
    constexpr float Small = 2.6f;
    const Vec3 size = model.Extent().Size();
    // A garden lamp is small enough for SeenNearby, but its light keeps it in view across the
    // road.
    const float lowSeenFrom = Length(size) < Small && model.lamps.empty() ? SeenNearby : SeenAcrossTheRoad;
    site.Put(std::move(model), At(x, z, yaw), size.y > Tall ? SeenFromAnywhere : lowSeenFrom);
}

void Plot::Plant(Model (*grow)(std::uint64_t), float x, float z) const {
    const std::uint64_t seed = SeedAt(x, z);
    Put(grow(seed), x, z, static_cast<float>(seed % 360));
}

void Plot::PlantWatchingTree(Model (*grow)(std::uint64_t), float x, float z) const {
    Plant(grow, x, z);
    const Vec3 trunk = At(x, z).position;
    // Flattened, so that the eyes look out level towards the plot's origin, whichever way the tree
    // itself was turned.
    const Quat facing = LookRotation(Flat(origin.position - trunk));
    site.places.eyes.push_back(Transform{trunk, facing} * Transform{{0.3f, 3.2f, 0.9f}, {}, Vec3(2.6f)});
    site.places.haunts.push_back({trunk + facing * Vec3(0.9f, 0, -0.3f)});
}

void Plot::Strew(Model (*grow)(std::uint64_t), const Area& area, int count) const {
    Random random(SeedAt(area.min.x, area.min.y));
    for (int plant = 0; plant < count; ++plant) {
        // Drawn in a statement of its own, which fixes the order of X before Z.
        const float x = random.Range(area.min.x, area.max.x);
        Plant(grow, x, random.Range(area.min.y, area.max.y));
    }
}

void Plot::Line(const Boundary& boundary, const std::vector<Vec2>& corners) const {
    // Short lengths can be left out of the picture one by one.
    constexpr float LongestLength = 6;
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        const Vec2 way = corners[corner] - corners[corner - 1];
        // A side of 13 gives 3 pieces of 4.33. Two equal corners give none, so nothing is divided
        // by zero below.
        const float lengths = std::ceil(glm::length(way) / LongestLength);
        const float yaw = glm::degrees(std::atan2(-way.y, way.x));
        for (int length = 0; length < static_cast<int>(lengths); ++length) {
            const Vec2 middle = corners[corner - 1] + way * ((static_cast<float>(length) + 0.5f) / lengths);
            Put(boundary(glm::length(way) / lengths), middle.x, middle.y, yaw);
        }
    }
}

void Plot::Pave(const Area& area, Surface surface) const {
    constexpr float Top = 0.015f;
    Model paving;
    paving.Add(Finish(surface), LevelFace(area, Top));
    site.Put(paving.Block(area.Between(-0.1f, Top), Blocks::Bodies, FootingOf(surface)), origin);
}

Model LowHedge(float length) {
    return Hedge(length, 1.1f);
}

Model TallHedge(float length) {
    return Hedge(length, 2.1f);
}

Model GardenLamp() {
    constexpr float Height = 2.05f;
    constexpr std::uint32_t Colour = 0xffe0b0;
    Model lamp;
    lamp.AddSolid(Painted::Black, Lathe({{0.09f, 0}, {0.04f, 0.4f}, {0.035f, Height - 0.1f}, {0.08f, Height}}, 6),
                  Blocks::Bodies);
    // The globe reaches down to 2.02 and so closes over the top of the post at 2.05; the lamp sits
    // at its centre.
    lamp.Add(Finish(Surface::Enamel, Colour, 3), Ball(Vec3(0.15f)).At(0, Height + 0.12f, 0));
    return lamp.Add(Lamp{
        .position = {0, Height + 0.12f, 0}, .color = {Rgb(Colour), 1}, .intensity = 1.5f, .range = 10, .halo = 0.4f});
}

} // namespace Content

#pragma once

#include "content/street/kit/model.h"

// Crockery and groceries. All of it stands on the origin.

namespace Content {

enum class Label : std::uint8_t { Popcorn, Beans, Flakes, Suds };

Shape Dish(float radius);
Shape Cup();
Model Packet(Label label, const Vec3& size);
Model Tin(Label label, float radius = 0.04f, float height = 0.11f);
/// Taped shut. Not solid.
Model Carton(const Vec3& size);
/// A row of tins, packets and bottles along X, centred.
Model Provisions(float width, std::uint64_t seed);

} // namespace Content

#pragma once

#include "engine/graphics/roster.h"

/// A light that moves or changes, worked out for every pixel. One that does neither is a `Lamp` of the scenery.
///
/// One flashlight and the two point lights that matter most are drawn at a time.
class Light final : public Rostered<Light> {
public:
    enum class Kind : std::uint8_t {
        /// Shines all round and casts no shadow, but stays inside the scenery's room in which it stands.
        Point,
        /// Shines along the object's +Z with a bright core, a ring and a faint spill, and casts a shadow.
        /// Hold it about 0.3 m off the eye, or the shadows hide behind what casts them. Give it a range of 40.
        Flashlight,
    };

    Kind kind = Kind::Point;
    Color color = Colors::White;
    /// 1 is an ordinary flashlight, or a table lamp.
    float intensity = 1;
    /// Nothing is lit beyond it.
    float range = 8;
    /// Across the flashlight's spill; its core is two fifths of that.
    float spotAngle = 64;
};

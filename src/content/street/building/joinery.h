#pragma once

#include "content/street/building/floor_plan.h"

// Each of these has its origin at the bottom of its opening, half way through the wall, with the room towards +Z.

namespace Content {

enum class Pane : std::uint8_t {
    /// Seen through, so the wall has a gap.
    Clear,
    /// These two only lie on the outside of the wall.
    Dark,
    Lit,
};

/// Architraves, a lining and a threshold round an opening.
Model DoorFrame(const Vec2& opening, const Finish& trim);

/// A window as far as it shows from far off: its frame, its glass, and the facade's shutters if it has any.
Model Casement(const Vec2& opening, Pane pane, const Facade& facade);
/// The rest of it: glazing bars and sills.
Model Sashes(const Vec2& opening, Pane pane, const Finish& trim);

} // namespace Content

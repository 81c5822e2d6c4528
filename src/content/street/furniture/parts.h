#pragma once

#include "content/street/props/leaf.h"

// What several pieces of furniture have in common. All of it stands on the origin and faces +Z.

namespace Content {

inline constexpr Finish Shadow{Surface::Plastic, 0x0e0d0c};
inline constexpr Finish DarkGlass{Surface::Enamel, 0x1a2022};
/// How far in front of a surface something must lie for the two not to flicker.
inline constexpr float Skim = 0.004f;

enum class Dial : std::uint8_t { Clock, Keypad, Readout, Grille };
enum class Sign : std::uint8_t { DeadEnd, Danger, Chevrons, NumberPlate };

/// One picture of a sheet of four, laid on `shape`.
Shape Showing(auto picture, const Shape& shape) {
    return shape.Quarter(static_cast<int>(picture));
}

/// A shape that was modelled standing up, laid over so that its top points along +Z.
inline Shape Forwards(const Shape& shape) {
    return shape.Turned(90, 0, 0);
}

/// A centred shape moved so that its back is on Z = 0.
Shape Backed(const Shape& shape);

Shape TurnedLeg(float height, float radius);
/// Sticks out of Z = 0.
Shape Knob(float radius = 0.018f);
/// Along X, and sticking out of Z = 0.
Shape BarHandle(float length);
/// A ring that lies flat.
Shape Hoop(float radius, float thickness, int sides = 10);
/// A raised panel on Z = 0.
Shape Fielded(const Vec2& size, float depth = 0.012f);
/// A case that is open at the front, with its back on Z = 0.
Shape Carcass(const Vec3& size, float wall = 0.02f);
/// Black but for its hub, standing on the origin and rolling along Z.
Model Wheel(float radius, float width, const Finish& hub);

/// `front` is where the drawer's face is when it is shut.
LeafPlan Drawer(const Finish& finish, const Finish& handle, const Vec2& size, const Vec3& front);
/// `side` is -1 or 1: the side in X that the hinge is on.
LeafPlan CupboardDoor(const Finish& finish, const Finish& handle, const Vec2& size, const Vec3& front, float side);

} // namespace Content

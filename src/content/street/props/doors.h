#pragma once

#include "content/street/props/leaf.h"

// A door's origin is on the floor in the middle of its opening, half way through the wall. The opening's frame belongs
// to the wall.

namespace Content {

inline constexpr Vec2 DoorSize{0.9f, 2.05f};
inline constexpr Vec2 DoubleDoorSize{1.6f, 2.05f};
inline constexpr Vec2 SlidingDoorSize{2.2f, 2.05f};

/// The side of the opening that the hinges are on: -X or +X.
enum class Hinge : std::uint8_t { Left, Right };

/// Six-panelled. It swings a quarter turn towards +Z.
Prop<Leaf> RoomDoor(const Finish& finish, Hinge hinge = Hinge::Left);
/// With a fanlight, a knocker and a letter flap on its -Z side. It swings towards +Z, which is indoors.
Prop<Leaf> FrontDoor(const Finish& finish, Hinge hinge = Hinge::Left);
/// Two glazed leaves that swing towards +Z.
Prop<Leaves> DoubleDoors(const Finish& finish);
/// Glass: the half at -X is fixed, and the half at +X slides over it.
Prop<Leaf> SlidingDoor();
/// An up-and-over door that stays shut, with its outside towards +Z.
Model GarageDoor(const Vec2& size, const Finish& finish);

} // namespace Content

#pragma once

#include "content/street/furniture/lamps.h"

namespace Content {

inline constexpr float MailboxHeight = 1.08f;

enum class CarBody : std::uint8_t { Saloon, Estate, Pickup };

/// Free-standing with its bonnet towards +Z: 1.8 by 4.6.
Model Car(CarBody body, std::uint32_t colour);

/// 6.5 high; its arm reaches 1.8 towards +Z.
Model StreetLamp(Power power = Power::On);
/// 8.5 high, with its crossarm along Z, so that the wires run along X.
Model UtilityPole();
/// The wires that sag between two utility poles, in the space that the poles' poses are in.
Model Wires(const Transform& fromPole, const Transform& toPole);

Model Hydrant();
/// A yellow diamond on a post, facing +Z.
Model DeadEndSign();
/// Striped boards across the road, along X and centred.
Model Barricade(float length);
/// On its post, with its flap hanging open towards +Z.
Model PlainMailbox(const Finish& finish);
Model PlainBin();

} // namespace Content

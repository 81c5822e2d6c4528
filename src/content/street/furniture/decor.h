#pragma once

#include "content/street/kit/model.h"

namespace Content {

// On the floor, free-standing.

/// Patterned, in its own colours or tinted. Not solid.
Model Rug(float width, float depth, std::uint32_t tint = 0xffffff);
/// Striped rag, 1 wide and `length` along Z. Not solid.
Model Runner(float length, std::uint32_t tint = 0xffffff);
/// Braided in rings. Not solid.
Model OvalRug(float width, float depth, std::uint32_t tint = 0xffffff);
/// Plain: a doormat or a bath mat, 0.8 by 0.5.
Model Mat(const Finish& fabric);
Model PottedPlant();
Model CoatStand();
/// Hangs from the origin by its collar.
Model Coat(const Finish& fabric);
/// Two pairs, kicked off. Not solid.
Model Shoes();
/// Loose sheets of paper over a metre of floor. Not solid.
Model Litter(std::uint64_t seed);

// On a wall, at the height where they belong.

/// The first four are upright, 0.42 wide; the last four are 0.66 wide.
enum class Subject : std::uint8_t { Mother, Father, Child, ScratchedOut, Family, Lake, House, Woods };
Model Picture(Subject subject, float tilt = 0);
/// Three portraits hung together, 1.4 wide.
Model PictureGroup(int variant);

/// Pinned up, 0.3 wide.
enum class Paper : std::uint8_t { Newspaper, Missing, Drawing, Calendar };
Model Notice(Paper paper);

/// Stopped at ten past three.
Model WallClock();
Model Mirror();
Model LightSwitch();
/// A pair on a pole, drawn back from a window `width` wide. They hang from `top` to `bottom`.
Model Curtains(const Finish& fabric, float width, float top = 2.25f, float bottom = 0.6f);

// To stand on a table or a shelf.

Model Vase(const Finish& glaze);
Model BookPile(std::uint64_t seed);
Model StandingPhoto(Subject subject);
/// Its red figures glow.
Model AlarmClock();
Model Radio();
Model Candlestick();
Model Bottle(std::uint32_t colour);

} // namespace Content

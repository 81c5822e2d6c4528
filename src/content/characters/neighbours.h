#pragma once

#include "content/characters/body.h"
#include "content/characters/characters.h"
#include "content/characters/figure.h"
#include "content/characters/head.h"

namespace Content::Anatomy {

struct Features {
    std::uint32_t complexion = 0xd8ac90;
    std::uint32_t iris = 0x4a3826;
    std::uint32_t lips = 0xa06860;
    /// From 0 to 1: lines, and hollows under the eyes.
    float age = 0.3f;
    /// Multiplies its length.
    float nose = 1;
    float jaw = 1;
    /// Half the height of an eye's opening. Above 6 the white shows all round.
    float stare = 5;
    float pupil = 2.2f;
    /// From the middle to a corner.
    float mouth = 25;
    /// How far the corners are drawn up.
    float smile = 0;
    /// How far the lips are parted over the teeth.
    float teeth = 0;
    /// How far the inner ends of the brows are raised.
    float worry = 0;
    float brows = 2.8f;
    float stubble = 0;
    bool hasMoustache = false;
    bool hasSpectacles = false;
    /// Whatever else is wrong.
    std::function<void(Brush&)> marks;
};

struct Looks {
    enum class Headwear : std::uint8_t { None, Bun, Cap };

    Physique physique;
    Features features;
    Hair hair;
    Headwear headwear = Headwear::None;
    Outfit outfit;
    /// How far the back is bowed.
    float hunch = 0;
    float tilt = 0;
    /// Standing, the hands are held in front instead of hanging.
    bool claspsHands = false;
};

Looks LooksOf(Person person);
Figure MakeNeighbour(const Looks& looks);

AnimatorControllerPtr MakeNeighbourMoves(const Skeleton& skeleton, const Looks& looks);
AnimatorId IdleStateOf(Stance stance);

} // namespace Content::Anatomy

#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/look_animator.h"
#include "engine/core/bounds.h"

namespace Content {

/// The people of Alder Close.
enum class Person : std::uint8_t {
    /// Grey bun, spectacles and a cardigan; her eyes have clouded over.
    OldWoman,
    /// Bald, with a moustache and a dressing gown.
    OldMan,
    /// Shirt and tie at any hour, and a smile that is too wide.
    Salesman,
    /// A bob, an apron over a flowered dress, and lipstick that has missed.
    Housewife,
    /// A cap, stubble and a checked shirt. He has not slept.
    Workman,
    /// A young man with lank hair and a striped jumper.
    Teenager,
    /// About nine, barefoot, in her nightdress.
    Girl,
};

inline constexpr std::size_t PersonCount = static_cast<std::size_t>(Person::Girl) + 1;

/// How a neighbour is first found. The origin is on the floor, and the body faces +Z.
enum class Stance : std::uint8_t {
    Standing,
    /// On a seat whose middle is `SeatHeight` above the origin.
    Sitting,
    /// On the floor, against a wall 0.3 behind the origin.
    Lying,
};

struct NeighbourBody {
    /// Its states are "StandingIdle", "SittingIdle" and "LayingIdle", and the same with "Attention".
    Ref<Animator> animator;
    Ref<LookAnimator> look;
    /// Between the eyes.
    Ref<GameObject> face;
    /// The room that the body takes up in its stance, measured from the origin: for a collider.
    Bounds bounds;
};

struct StalkerBody {
    /// How far his origin is above his feet: the point by which he is seen or not.
    static constexpr float ChestHeight = 1.45f;

    Ref<Animator> animator;
    /// Whoever looks here when he lunges has his face in the middle of the picture.
    Ref<GameObject> lookTo;
};

/// Every body, face and movement. It may be made on any thread; hold it through `Shared<Characters>()`.
class Characters {
public:
    Characters();
    Characters(const Characters&) = delete;
    Characters& operator=(const Characters&) = delete;
    ~Characters();

    // Each gives `object` a child that shows the character. Call them while a scene or a prefab is being built.

    StalkerBody AddStalker(GameObject& object) const;
    NeighbourBody AddNeighbour(GameObject& object, Person person, Stance stance = Stance::Standing) const;
    /// A pair 0.3 across that looks along +Z, and answers the trigger "Blink".
    Animator& AddEyes(GameObject& object) const;

private:
    struct Cast;

    std::unique_ptr<const Cast> cast;
};

} // namespace Content

#pragma once

#include "engine/audio/synthesis/signal.h"

#include <functional>
#include <type_traits>

/// A stretch of an endless sound, and where the next begins, in seconds from its start. What it holds past that rings
/// on under the next.
struct Passage {
    Signal sound;
    float next = 0;
};

/// Each call makes another passage, from dice of its own. A recipe that takes a time as well is told how far into
/// its voice the passage begins, so that a sound can change over the first minutes that it is heard.
class PassageRecipe {
public:
    PassageRecipe() = default;
    template <typename Recipe>
        requires std::is_invocable_r_v<Passage, Recipe&, Random&>
    PassageRecipe(Recipe recipe)
        : make([recipe = std::move(recipe)](Random& dice, float /*seconds*/) mutable { return recipe(dice); }) {}
    template <typename Recipe>
        requires std::is_invocable_r_v<Passage, Recipe&, Random&, float>
    PassageRecipe(Recipe recipe) : make(std::move(recipe)) {}

    Passage operator()(Random& dice, float seconds) const { return make(dice, seconds); }

private:
    std::function<Passage(Random&, float)> make;
};

/// Passages of a noise `seconds` long: `recipe` makes each `overlap` longer, and it is laid over the last with an
/// equal-power cross-fade, which a noise that wanders does not show.
PassageRecipe CrossFaded(std::function<Signal(Random&, float)> recipe, float seconds, float overlap);
/// The same, of a noise that changes with the time into its voice, which `recipe` is told after the length.
PassageRecipe CrossFadedInTime(std::function<Signal(Random&, float, float)> recipe, float seconds, float overlap);

/// One of the sounds that make an endless one, laid passage after passage.
struct Strand {
    PassageRecipe recipe;
    /// Its level beside the other strands, as `Signal::Layer` has it.
    float decibels = 0;
    /// Over its passages it swells and sinks, slowly and without a break, between this share of its level and all of
    /// it, making for a new one about `perSecond` times a second: what a passage cannot hold, being short.
    float lowest = 1;
    float perSecond = 0.05f;
    /// Raised to this, the level lies low for longer and rises only now and then.
    int power = 1;
};

struct EndlessSound {
    std::vector<Strand> strands;
    /// Each ear has strands of its own, and hears `bleed` of the other's.
    int channels = 1;
    float bleed = 0;
    /// Where its loudest moments lie, as `Signal::Level` has it, and what nothing reaches.
    float decibels = 0;
    float ceiling = 1;
};

/// A clip whose every voice is made as it plays, from its own dice, a few seconds at a time. Its level is set from the
/// first minute or so of a voice, made once, at once.
ClipPtr EndlessClip(std::string name, EndlessSound sound);

#include "content/sounds/recording.h"

#include "engine/core/job.h"

#include <fmt/format.h>

#include <numeric>

namespace Content {
namespace {

/// Leaves room for the device's resampling, which overshoots.
constexpr float Ceiling = 0.92f;
/// Below this a speaker only heaves.
constexpr float RumbleHertz = 28;
constexpr float ClosingSeconds = 0.01f;
/// How much each ear hears of the other's take.
constexpr float Bleed = 0.4f;

/// From the name, so that a new clip changes none of the others.
std::uint64_t SeedOf(std::string_view name) {
    return std::accumulate(name.begin(), name.end(), std::uint64_t{0},
                           [](std::uint64_t seed, char letter) { return Random(seed + letter).Bits(); });
}

} // namespace

void Recording::OneShot(ClipPtr& clip, std::string name, float decibels, Recipe recipe) {
    orders.push_back({&clip, Form::OneShot, std::move(name), decibels, std::move(recipe)});
}

void Recording::Takes(std::vector<ClipPtr>& clips, int count, const std::string& name, float decibels,
                      const Recipe& recipe) {
    clips.resize(count);
    for (int take = 0; take < count; ++take) {
        OneShot(clips[take], fmt::format("{} {}", name, take + 1), decibels, recipe);
    }
}

void Recording::Loop(ClipPtr& clip, const std::string& name, float decibels, Recipe recipe) {
    orders.push_back({&clip, Form::Loop, name + " loop", decibels, std::move(recipe)});
}

void Recording::WideLoop(ClipPtr& clip, const std::string& name, float decibels, Recipe recipe) {
    orders.push_back({&clip, Form::WideLoop, name + " loop", decibels, std::move(recipe)});
}

std::vector<ClipPtr> Recording::Make() const {
    std::vector<ClipPtr> clips(orders.size());
    ParallelFor(orders.size(), [&](std::size_t index) {
        const Order& order = orders[index];
        std::vector<Signal> channels = Perform(order);
        for (Signal& channel : channels) {
            channel.Level(order.decibels).Limit(Ceiling);
        }
        *order.clip = clips[index] = MakeClip(order.name, channels);
    });
    return clips;
}

std::vector<Signal> Recording::Perform(const Order& order) {
    Random dice(SeedOf(order.name));
    std::vector<Signal> channels;
    channels.push_back(order.recipe(dice));
    if (order.form == Form::OneShot) {
        channels[0].HighPass(RumbleHertz).Trim().Fade(0, ClosingSeconds);
    } else if (order.form == Form::WideLoop) {
        channels.push_back(order.recipe(dice));
        const Signal left = channels[0];
        channels[0].Add(channels[1], 0, Bleed);
        channels[1].Add(left, 0, Bleed);
    }
    return channels;
}

} // namespace Content

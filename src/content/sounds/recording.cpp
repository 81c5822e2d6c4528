#include "content/sounds/recording.h"

#include "engine/core/job.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace Content {
namespace {

/// Leaves room for the device's resampling, which overshoots.
constexpr float Ceiling = 0.92f;
/// Below this a speaker only heaves.
constexpr float RumbleHertz = 28;
/// A one-shot rises from silence over this, so that it never begins with a click, and sharp attacks stay sharp.
constexpr float OpeningSeconds = 0.002f;
constexpr float ClosingSeconds = 0.01f;
/// A one-shot whose recipe stops while it still sounds is faded out over up to this, and a third of its length.
constexpr float LongestClosingSeconds = 0.3f;
/// Its last moments are this far under its peak, or it was cut off.
constexpr float TailSeconds = 0.02f;
constexpr float TailDecibels = -45;
/// How much each ear hears of the other's take.
constexpr float Bleed = 0.4f;

/// The root mean square of the last `TailSeconds`.
float TailOf(const Signal& sound) {
    const std::size_t count = std::min(sound.samples.size(), SamplesIn(TailSeconds));
    float sum = 0;
    for (std::size_t i = sound.samples.size() - count; i < sound.samples.size(); ++i) {
        sum += sound.samples[i] * sound.samples[i];
    }
    return std::sqrt(sum / static_cast<float>(std::max<std::size_t>(count, 1)));
}

/// Every one-shot, whatever its recipe, begins and ends at silence: this is the last thing done to it.
void Finish(Signal& sound) {
    const bool isCutOff = TailOf(sound) > sound.Peak() * GainOf(TailDecibels);
    const float closing = isCutOff ? std::min(LongestClosingSeconds, sound.Seconds() / 3) : ClosingSeconds;
    sound.Fade(OpeningSeconds, closing);
}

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
    // Each ear of a wide loop is a take of its own, so that the longest loops take no longer than the rest.
    std::vector<std::pair<std::size_t, int>> takes;
    std::vector<std::vector<Signal>> channels(orders.size());
    for (std::size_t index = 0; index < orders.size(); ++index) {
        const int ears = orders[index].form == Form::WideLoop ? 2 : 1;
        channels[index].resize(ears);
        for (int ear = 0; ear < ears; ++ear) {
            takes.emplace_back(index, ear);
        }
    }
    // Loops are the longest, so they go first, and no core is left with one at the end.
    std::ranges::stable_partition(takes, [this](const auto& take) { return orders[take.first].form != Form::OneShot; });
    ParallelFor(takes.size(), [&](std::size_t take) {
        const auto [index, ear] = takes[take];
        channels[index][ear] = Perform(orders[index], ear);
    });

    std::vector<ClipPtr> clips(orders.size());
    ParallelFor(orders.size(), [&](std::size_t index) {
        const Order& order = orders[index];
        std::vector<Signal>& ears = channels[index];
        if (ears.size() == 2) {
            const Signal left = ears[0];
            ears[0].Add(ears[1], 0, Bleed);
            ears[1].Add(left, 0, Bleed);
        }
        for (Signal& channel : ears) {
            channel.Level(order.decibels).Limit(Ceiling);
            if (order.form == Form::OneShot) {
                Finish(channel);
            }
        }
        *order.clip = clips[index] = MakeClip(order.name, ears);
    });
    return clips;
}

Signal Recording::Perform(const Order& order, int ear) {
    Random dice(SeedOf(ear == 0 ? order.name : order.name + " right"));
    Signal sound = order.recipe(dice);
    if (order.form == Form::OneShot) {
        sound.HighPass(RumbleHertz).Trim();
    }
    return sound;
}

} // namespace Content

#include "content/sounds/recording.h"

#include "engine/audio/synthesis/storage.h"
#include "engine/core/job.h"
#include "engine/core/memory.h"

#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>

namespace Content {
namespace {

/// Leaves room for the device's resampling, which overshoots.
constexpr float Ceiling = 0.92f;
/// A wide clip comes to the ears as it is, with nothing taken off it by placing, and over whatever else is heard:
/// the jumpscare over his breath, as near as he is then.
constexpr float WideCeiling = 0.72f;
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
constexpr float BleedGain = 0.4f;
/// How many loops are made at once, which is what the making holds most of. Four hold about 40 MB less than eight
/// at the peak, and are as quick; two take a second and a half longer.
constexpr int LoopsAtOnce = 4;
/// Each maker holds the signals of the take it is on: eight hold about 25 MB less at the peak than fifteen, and take a
/// tenth longer.
constexpr unsigned MostMakers = 8;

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

/// Runs its work when it goes out of scope, however that happens.
class AtExit {
public:
    explicit AtExit(std::function<void()> exitWork) : work(std::move(exitWork)) {}
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;
    ~AtExit() {
        if (work) {
            work();
        }
    }

private:
    std::function<void()> work;
};

/// Lets each ear of a wide loop hear some of the other's take, in place.
void Bleed(Signal& left, Signal& right) {
    const std::size_t length = std::max(left.samples.size(), right.samples.size());
    left.samples.resize(length);
    right.samples.resize(length);
    for (std::size_t i = 0; i < length; ++i) {
        const float heardLeft = left.samples[i];
        left.samples[i] += right.samples[i] * BleedGain;
        right.samples[i] += heardLeft * BleedGain;
    }
}

/// A signal longer than this, eight seconds, has pages of its own, which go back to the system when it is freed.
/// Without a fixed threshold the allocator raises its own to the size of what was last freed, and keeps hundreds of
/// megabytes of signals in its heaps after the clips are made. Shorter ones reuse the heaps' memory, which is quicker
/// than fresh pages each time: at a quarter of this, a night's sounds take most of a second longer to make; at four
/// times this, the heaps hold 11 MB more while they are made, which is then the peak of the whole game.
constexpr int LongSignalBytes = 1 << 20;
/// Fixing that threshold also fixes the one above which the free top of a heap goes back to the system, at 128 KB,
/// where the allocator would have raised it with the other: then the best part of a megabyte that each frame takes and
/// frees at the top of the heap goes back, and comes again as fresh pages, every frame. It is kept where the allocator
/// would have put it.
constexpr int HeldFreeBytes = 2 * LongSignalBytes;

void KeepLongSignalsApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LongSignalBytes);
    mallopt(M_TRIM_THRESHOLD, HeldFreeBytes);
#endif
}

/// From the name, so that a new clip changes none of the others.
std::uint64_t SeedOf(std::string_view name) {
    return std::accumulate(name.begin(), name.end(), std::uint64_t{0},
                           [](std::uint64_t seed, char letter) { return Random(seed + letter).Bits(); });
}

TakeRecipe Numbered(const Recipe& recipe) {
    return [recipe](Random& dice, int /*take*/) { return recipe(dice); };
}

} // namespace

void Recording::OneShot(ClipPtr& clip, std::string name, float decibels, Recipe recipe) {
    orders.push_back({&clip, Form::OneShot, std::move(name), decibels, std::move(recipe)});
}

void Recording::Takes(std::vector<ClipPtr>& clips, int count, const std::string& name, float decibels,
                      const Recipe& recipe) {
    OrderTakes(clips, count, name, decibels, Numbered(recipe), Form::OneShot);
}

void Recording::Takes(ClipPtr& clip, int count, const std::string& name, float decibels, const Recipe& recipe) {
    OrderSet(clip, count, name, decibels, Numbered(recipe), Form::OneShot);
}

void Recording::WideTakes(ClipPtr& clip, int count, const std::string& name, float decibels, const TakeRecipe& recipe) {
    OrderSet(clip, count, name, decibels, recipe, Form::WideShot);
}

void Recording::Takes(std::vector<ClipMaker>& makers, int count, const std::string& name, float decibels,
                      const Recipe& recipe) {
    makers.clear();
    for (int take = 0; take < count; ++take) {
        makers.push_back(OnCall({nullptr, Form::OneShot, fmt::format("{} {}", name, take + 1), decibels, recipe}));
    }
}

void Recording::PhrasedLoop(ClipPtr& clip, const std::string& name, float decibels, float phraseSeconds,
                            Recipe recipe) {
    sets.push_back({&clip, name + " loop", std::make_unique<std::vector<ClipPtr>>(1), phraseSeconds});
    Loop(sets.back().takes->front(), name, decibels, std::move(recipe));
}

void Recording::OrderTakes(std::vector<ClipPtr>& clips, int count, const std::string& name, float decibels,
                           const TakeRecipe& recipe, Form form) {
    clips.resize(count);
    for (int take = 0; take < count; ++take) {
        orders.push_back({&clips[take], form, fmt::format("{} {}", name, take + 1), decibels,
                          [recipe, take](Random& dice) { return recipe(dice, take); }});
    }
}

void Recording::OrderSet(ClipPtr& clip, int count, const std::string& name, float decibels, const TakeRecipe& recipe,
                         Form form) {
    sets.push_back({&clip, name, std::make_unique<std::vector<ClipPtr>>()});
    OrderTakes(*sets.back().takes, count, name, decibels, recipe, form);
}

void Recording::Loop(ClipPtr& clip, const std::string& name, float decibels, Recipe recipe) {
    orders.push_back({&clip, Form::Loop, name + " loop", decibels, std::move(recipe)});
}

void Recording::WideLoop(ClipPtr& clip, const std::string& name, float decibels, Recipe recipe) {
    orders.push_back({&clip, Form::WideLoop, name + " loop", decibels, std::move(recipe)});
}

void Recording::WideLoop(ClipMaker& maker, const std::string& name, float decibels, Recipe recipe) {
    maker = OnCall({nullptr, Form::WideLoop, name + " loop", decibels, std::move(recipe)});
}

void Recording::Endless(ClipPtr& clip, std::string name, float decibels, std::vector<Strand> strands, bool isWide) {
    endless.push_back({&clip, std::move(name),
                       EndlessSound{.strands = std::move(strands),
                                    .channels = isWide ? 2 : 1,
                                    .bleed = isWide ? BleedGain : 0,
                                    .decibels = decibels,
                                    .ceiling = isWide ? WideCeiling : Ceiling}});
}

void Recording::WideShot(ClipPtr& clip, std::string name, float decibels, Recipe recipe) {
    orders.push_back({&clip, Form::WideShot, std::move(name), decibels, std::move(recipe)});
}

std::vector<ClipPtr> Recording::Make() const {
    // Each ear of a wide loop is a take of its own, so that the longest loops take no longer than the rest.
    struct Take {
        std::size_t order = 0;
        int ear = 0;
    };
    std::vector<Take> loops;
    std::vector<Take> shots;
    std::vector<std::vector<Signal>> channels(orders.size());
    std::vector<std::atomic<int>> unmade(orders.size());
    for (std::size_t index = 0; index < orders.size(); ++index) {
        const int ears = IsWide(orders[index].form) ? 2 : 1;
        channels[index].resize(ears);
        unmade[index] = ears;
        for (int ear = 0; ear < ears; ++ear) {
            (IsShot(orders[index].form) ? shots : loops).push_back({index, ear});
        }
    }

    KeepLongSignalsApart();
    // A loop's signals are long, and its recipe holds several at once: a few loops at a time are made, first, and
    // the short one-shots fill the other cores around them.
    std::mutex mutex;
    std::condition_variable loopDone;
    // An endless sound only measures its level, which is short work, and goes first.
    std::size_t nextEndless = 0;
    std::size_t nextLoop = 0;
    std::size_t nextShot = 0;
    int loopsBeingMade = 0;
    const auto nextEndlessSound = [&]() -> const EndlessOrder* {
        const std::scoped_lock lock(mutex);
        return nextEndless < endless.size() ? &endless[nextEndless++] : nullptr;
    };
    const auto nextTake = [&]() -> std::optional<Take> {
        std::unique_lock lock(mutex);
        while (true) {
            if (nextLoop < loops.size() && loopsBeingMade < LoopsAtOnce) {
                ++loopsBeingMade;
                return loops[nextLoop++];
            }
            if (nextShot < shots.size()) {
                return shots[nextShot++];
            }
            if (nextLoop == loops.size()) {
                return std::nullopt;
            }
            loopDone.wait(lock);
        }
    };

    const auto madeLoop = [&] {
        const std::scoped_lock lock(mutex);
        --loopsBeingMade;
        loopDone.notify_all();
    };

    std::vector<ClipPtr> clips(orders.size());
    ParallelFor(std::min(std::thread::hardware_concurrency(), MostMakers), [&](std::size_t) {
        while (const EndlessOrder* order = nextEndlessSound()) {
            *order->clip = EndlessClip(order->name, order->sound);
        }
        while (const std::optional<Take> take = nextTake()) {
            const Order& order = orders[take->order];
            std::vector<Signal>& ears = channels[take->order];
            // A loop gives its place up even when its recipe throws, or the others would wait for good.
            const AtExit givePlaceUp(IsShot(order.form) ? std::function<void()>() : madeLoop);
            ears[take->ear] = Perform(order, take->ear);
            // The last ear to be made finishes the clip, and lets its signals go.
            if (--unmade[take->order] == 0) {
                *order.clip = clips[take->order] = Finished(order, std::move(ears));
                std::vector<Signal>().swap(ears);
            }
        }
    });
    for (const Set& set : sets) {
        *set.clip = std::make_shared<const AudioClip>(set.name, *set.takes, set.phraseSeconds);
    }
    for (const EndlessOrder& order : endless) {
        clips.push_back(*order.clip);
    }
    // What little the making leaves free in the allocator's heaps goes back too.
    ReturnFreeMemory();
    return clips;
}

Signal Recording::Perform(const Order& order, int ear) {
    Random dice(SeedOf(ear == 0 ? order.name : order.name + " right"));
    Signal sound = order.recipe(dice);
    if (IsShot(order.form)) {
        sound.HighPass(RumbleHertz).Trim();
    }
    return sound;
}

ClipMaker Recording::OnCall(Order order) {
    return [order = std::move(order)] {
        std::vector<Signal> ears(IsWide(order.form) ? 2 : 1);
        ParallelFor(ears.size(), [&](std::size_t ear) { ears[ear] = Perform(order, static_cast<int>(ear)); });
        ClipPtr clip = Finished(order, std::move(ears));
        // Otherwise the heaps would keep as much as the largest take has needed, beside all that the game holds: 3 to
        // 7 MB by the end of a walk down the street.
        ReturnFreeMemory();
        return clip;
    };
}

ClipPtr Recording::Finished(const Order& order, std::vector<Signal> ears) {
    if (ears.size() == 2) {
        Bleed(ears[0], ears[1]);
    }
    for (Signal& channel : ears) {
        channel.Level(order.decibels).Limit(IsWide(order.form) ? WideCeiling : Ceiling);
        if (IsShot(order.form)) {
            Finish(channel);
        }
    }
    return StoreClip(order.name, std::move(ears), Storage::Compact, !IsShot(order.form));
}

} // namespace Content

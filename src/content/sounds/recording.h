#pragma once

#include "engine/audio/synthesis/endless.h"
#include "engine/audio/synthesis/signal.h"

namespace Content {

/// Makes a sound from its dice, at any level. Each call gives another take.
using Recipe = std::function<Signal(Random&)>;
/// The same, told which take it makes.
using TakeRecipe = std::function<Signal(Random&, int)>;

/// Takes orders for clips, and then makes them all at once, on every core: all but those made only when called for.
///
/// `decibels` is a clip's place in the mix, as `Signal::Loudness` measures it: a quiet room lies near -40, a door near
/// -22, a chase near -14 and the jumpscare alone above -10. Each `clip` has to stay where it is until `Make` is done.
class Recording {
public:
    void OneShot(ClipPtr& clip, std::string name, float decibels, Recipe recipe);
    void Takes(std::vector<ClipPtr>& clips, int count, const std::string& name, float decibels, const Recipe& recipe);
    /// As many takes in one clip, of which each play picks one.
    void Takes(ClipPtr& clip, int count, const std::string& name, float decibels, const Recipe& recipe);
    /// As many takes, none of which is kept: each is made when it is called for, the same as `Make` would have made it.
    /// For what is heard seldom, and can be made a few seconds before it is.
    void Takes(std::vector<ClipMaker>& makers, int count, const std::string& name, float decibels,
               const Recipe& recipe);
    /// The same, each take with a take for each ear, as `WideShot` makes. The ears of a take are made with dice of
    /// their own, so what makes one take unlike another has to come from its number.
    void WideTakes(ClipPtr& clip, int count, const std::string& name, float decibels, const TakeRecipe& recipe);
    /// A loop whose phrases, each `phraseSeconds` long, can each be its start.
    void PhrasedLoop(ClipPtr& clip, const std::string& name, float decibels, float phraseSeconds, Recipe recipe);
    /// The recipe's end has to lead into its start.
    void Loop(ClipPtr& clip, const std::string& name, float decibels, Recipe recipe);
    /// A loop with a take for each ear, which surrounds the listener.
    void WideLoop(ClipPtr& clip, const std::string& name, float decibels, Recipe recipe);
    /// The same, not kept: it is made when it is called for.
    void WideLoop(ClipMaker& maker, const std::string& name, float decibels, Recipe recipe);
    /// A one-shot with a take for each ear, for what is heard inside the head rather than from anywhere: played from
    /// nowhere, it comes to the ears as it is, and fuller than one take would.
    void WideShot(ClipPtr& clip, std::string name, float decibels, Recipe recipe);

    /// A sound that goes on for as long as it is played, made as it is heard from its strands, and never the same
    /// twice: a wide one has strands of its own for each ear, which surround the listener.
    void Endless(ClipPtr& clip, std::string name, float decibels, std::vector<Strand> strands, bool isWide = false);

    /// Fills the ordered clips, the same in every run, and lists them.
    std::vector<ClipPtr> Make() const;

private:
    enum class Form : std::uint8_t { OneShot, Loop, WideLoop, WideShot };

    static bool IsWide(Form form) { return form == Form::WideLoop || form == Form::WideShot; }
    static bool IsShot(Form form) { return form == Form::OneShot || form == Form::WideShot; }

    struct Order {
        ClipPtr* clip = nullptr;
        Form form = Form::OneShot;
        std::string name;
        float decibels = 0;
        Recipe recipe;
    };

    /// A clip that is made of other orders' clips.
    struct Set {
        ClipPtr* clip = nullptr;
        std::string name;
        /// Where the orders put the takes, which stays put as more are ordered.
        std::unique_ptr<std::vector<ClipPtr>> takes;
        float phraseSeconds = 0;
    };

    void OrderTakes(std::vector<ClipPtr>& clips, int count, const std::string& name, float decibels,
                    const TakeRecipe& recipe, Form form);
    void OrderSet(ClipPtr& clip, int count, const std::string& name, float decibels, const TakeRecipe& recipe,
                  Form form);

    /// One channel: the only one, or one ear of a wide clip.
    static Signal Perform(const Order& order, int ear);
    /// Brings its channels to their level, and keeps them as the clip.
    static ClipPtr Finished(const Order& order, std::vector<Signal> ears);
    /// Makes the order's clip whenever it is called, its ears side by side.
    static ClipMaker OnCall(Order order);

    struct EndlessOrder {
        ClipPtr* clip = nullptr;
        std::string name;
        EndlessSound sound;
    };

    std::vector<Order> orders;
    std::vector<EndlessOrder> endless;
    std::vector<Set> sets;
};

} // namespace Content

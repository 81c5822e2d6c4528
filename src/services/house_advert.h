#pragma once

#include "engine/core/event.h"

#include <optional>

class Runtime;

/// The advert for the makers' other game, as it plays: on unscaled time, until it ends or is closed.
/// Whoever lays it out on the screen follows these events.
class HouseAdvert final : public Referent {
public:
    static constexpr float Seconds = 5;

    Event<> began;
    /// The player wants to know more.
    Event<> clicked;
    /// True when it was watched to its end.
    Event<bool> ended;

    /// The game's time stands still while it plays.
    bool pausesGame = false;

    explicit HouseAdvert(Runtime& owner);

    void Play();
    void Click();
    void Close() { End(false); }

    bool IsPlaying() const { return isPlaying; }
    float SecondsLeft() const { return secondsLeft; }

private:
    void Advance();
    void End(bool wasWatched);

    Runtime& runtime;
    bool isPlaying = false;
    float secondsLeft = 0;
    std::optional<float> timeScaleBefore;
};

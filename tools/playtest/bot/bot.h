#pragma once

#include "playtest/bot/walker.h"

/// A player who knows the house. He reads the game's state to decide what to do, and does it by touches only.
/// He keeps no plan beyond his path, so anything may happen between two of his frames.
class Bot {
public:
    /// After the tutorial he only stands, and is always revived.
    bool isIdle = false;
    /// While this is set he goes to use it in place of a chore, once.
    Ref<const GameObject> whim;

    Bot(Runtime& played, std::uint64_t seed);

    /// Decides on the next frame's touches.
    void Act();
    void Rest() { thumbs.LetGo(); }

private:
    void LeaveMenu();
    bool AnswerPanels();
    bool DoTutorial();
    bool KeepSafe();
    bool ChooseChore();
    void DoChores();
    const GameObject& NearestHidingSpot() const;
    bool HasRead();

    Runtime& runtime;
    const Cast& cast;
    Random dice;
    Thumbs thumbs;
    Walker walker;
    Ref<const GameObject> refuge;
    /// The chore that he would rather do next than the one that the board chose, and his taps on its row so far.
    std::string choice;
    int tapsOnChoice = 0;
    double nextAnswer = 0;
};

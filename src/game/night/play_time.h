#pragma once

#include <string>

class Store;

/// The seconds that the player has spent in the game, which the menu and the nights both add to.
class PlayTime {
public:
    /// A stored time that is negative counts as none.
    void Load(const Store& store);
    /// Writes the total and saves the store.
    void Save(Store& store) const;

    void Add(float delta) { seconds += delta; }
    double Total() const { return seconds; }

    /// As a tape counter shows it, "01:02:05". Whole days are dropped.
    std::string Formatted() const;

private:
    /// A float would stop counting frames after a few days of play.
    double seconds = 0;
};

#pragma once

#include "playtest/bot/cast.h"

#include <map>

/// Counts what a run has got to.
class Tally {
public:
    explicit Tally(Runtime& watched);

    /// After every frame.
    void Observe();

    int Nights() const { return nights; }
    /// "chases 3, deaths 1, …"
    std::string Summary() const;

private:
    struct Count {
        int times = 0;
        bool holds = false;
    };

    /// Counts each time that `holds` comes true.
    void Watch(std::string_view name, bool holds);
    void WatchChores();

    Runtime& runtime;
    const Cast& cast;
    std::map<std::string, Count, std::less<>> counts;
    int nights = 0;
    int nightsEndedByChores = 0;
    int rowsChosen = 0;
    Ref<const Hollenby::GameManager> lastManager;
    bool wasRunning = false;
    bool wasDead = false;
    Lifetime lifetime;
};

#pragma once

#include <chrono>
#include <ctime>

/// The time outside the game, which also passes in the background. For reports and displays, never for a rule.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual double SecondsSinceStart() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    virtual std::tm LocalTime() const {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

#pragma once

#include "engine/core/log_level.h"

#include <string>
#include <string_view>

/// For use inside a `catch` block.
namespace CaughtException {
std::string Message();
/// At the exception level, with the stack of the throw.
void Report();
void Report(LogLevel level, std::string_view prefix);
void ReportWithStack(std::string_view prefix);
} // namespace CaughtException

/// Runs `step`, and `report` if it throws. True when the step ran to its end.
template <class Step, class Report> bool Attempt(const Step& step, const Report& report) {
    try {
        step();
        return true;
    } catch (...) {
        report();
        return false;
    }
}

/// How the engine calls the game: an exception ends only `step`, and is logged with the stack of its throw.
template <class Step> bool Contained(const Step& step) {
    return Attempt(step, [] { CaughtException::Report(); });
}

/// If `step` throws, logs `prefix` and the exception's message at `level`, and goes on.
template <class Step> bool Guarded(LogLevel level, std::string_view prefix, const Step& step) {
    return Attempt(step, [&] { CaughtException::Report(level, prefix); });
}

/// If `step` throws, logs `prefix` and the exception's message as a warning, and goes on.
template <class Step> bool Guarded(std::string_view prefix, const Step& step) {
    return Guarded(LogLevel::Warning, prefix, step);
}

/// If `step` throws, logs `prefix`, the message, a line break and the stack of the throw as an error, and goes on.
template <class Step> bool GuardedWithStack(std::string_view prefix, const Step& step) {
    return Attempt(step, [&] { CaughtException::ReportWithStack(prefix); });
}

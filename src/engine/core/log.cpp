#include "engine/core/log.h"

#include <array>
#include <atomic>
#include <cstdio>

namespace Log {
namespace {

std::atomic<LogLevel> printedFrom = LogLevel::Warning;

void Print(const LogEntry& entry) {
    const std::string_view lastBreak = entry.stackTrace.empty() ? "" : "\n";
    const std::string text =
        fmt::format("{}: {}\n{}{}", NameOf(entry.level), entry.message, entry.stackTrace, lastBreak);
    // Not fmt::print, which throws when standard error is closed.
    std::fputs(text.c_str(), stderr);
}

} // namespace

void Write(LogLevel level, std::string_view message, std::string_view stackTrace) {
    const LogEntry entry{level, message, stackTrace};
    if (level >= printedFrom) {
        Print(entry);
    }

    thread_local bool isTelling = false;
    if (!std::exchange(isTelling, true)) {
        Listeners().Raise(entry);
        isTelling = false;
    }
}

Event<const LogEntry&>& Listeners() {
    thread_local Event<const LogEntry&> listeners;
    return listeners;
}

void PrintFrom(LogLevel level) {
    printedFrom = level;
}

std::string_view NameOf(LogLevel level) {
    constexpr std::array names{"Info", "Warning", "Error", "Assert", "Exception"};
    return names.at(static_cast<std::size_t>(level));
}

} // namespace Log

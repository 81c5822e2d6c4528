#pragma once

#include "engine/core/event.h"
#include "engine/core/log_level.h"

#include <fmt/format.h>

#include <string_view>

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string_view message;
    /// Empty unless the entry tells of an exception.
    std::string_view stackTrace;
};

/// The process's log. Any thread may write to it.
namespace Log {

void Write(LogLevel level, std::string_view message, std::string_view stackTrace = {});

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every entry written on the calling thread, except those that a listener writes.
Event<const LogEntry&>& Listeners();

/// Entries of this level and above go to standard error. Warnings do until this is called.
void PrintFrom(LogLevel level);

/// "Info", "Warning", "Error", "Assert" or "Exception".
std::string_view NameOf(LogLevel level);

} // namespace Log

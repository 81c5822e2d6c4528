#pragma once

#include "engine/core/event.h"
#include "engine/core/log_level.h"

#include <fmt/format.h>

#include <memory>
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

/// Hears every entry written on the calling thread, except those that a listener writes. Also hears, once
/// `DeliverRelayed` is called, the warnings and worse of the work that this thread handed to others.
Event<const LogEntry&>& Listeners();

/// The warnings and worse that a thread with no listeners of its own has written, kept for the thread that gave it
/// its work.
class Relay;

/// Where work handed over from this thread sends its entries.
std::shared_ptr<Relay> RelayOfThisThread();

/// While it lives, the warnings and worse written on this thread with no listener to hear them go to `relay`.
class RelayTo {
public:
    explicit RelayTo(std::shared_ptr<Relay> relay);
    RelayTo(const RelayTo&) = delete;
    RelayTo& operator=(const RelayTo&) = delete;
    ~RelayTo();

private:
    std::shared_ptr<Relay> previous;
};

/// Tells this thread's listeners, in the order written, what its handed-over work has written since the last call.
void DeliverRelayed();

/// Entries of this level and above go to standard error. Warnings do until this is called.
void PrintFrom(LogLevel level);

/// "Info", "Warning", "Error", "Assert" or "Exception".
std::string_view NameOf(LogLevel level);

} // namespace Log

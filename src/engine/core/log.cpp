/*
 * Sends each entry to standard error if it is grave enough, then to the writing thread's
 * listeners. On a thread without listeners, warnings and worse go to the relay that `RelayTo`
 * installed. The thread that owns the relay later empties it with `DeliverRelayed`, so listeners
 * run on their own thread. Listeners, relays and the guard against nested telling are per thread;
 * the print threshold is shared by all.
 */
#include "engine/core/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

namespace Log {

class Relay {
public:
    /// Beyond this many waiting entries nobody is delivering them, and the rest are only counted.
    static constexpr std::size_t Capacity = 256;

    void Keep(const LogEntry& entry) {
        const std::scoped_lock lock(mutex);
        if (entries.size() < Capacity) {
            entries.push_back({entry.level, std::string(entry.message), std::string(entry.stackTrace)});
        } else {
            // Of 300 waiting entries 256 are kept and 44 counted, and the next delivery ends with
            // a warning that names the 44.
            ++dropped;
        }
    }

    void Deliver(const Event<const LogEntry&>& to) {
        std::deque<Kept> taken;
        std::size_t droppedNow = 0;
        {
            const std::scoped_lock lock(mutex);
            // Taken out under the lock but raised without it, so a slow listener does not hold up
            // threads that call `Keep`.
            taken.swap(entries);
            droppedNow = std::exchange(dropped, 0);
        }
        for (const Kept& kept : taken) {
            // The entry's views point into `taken`, so they are good only during the call.
            to.Raise({kept.level, kept.message, kept.stackTrace});
        }
        if (droppedNow > 0) {
            const std::string message =
                fmt::format("{} more entries of work on other threads were not kept", droppedNow);
            to.Raise({LogLevel::Warning, message, {}});
        }
    }

private:
    struct Kept {
        LogLevel level;
        std::string message;
        std::string stackTrace;
    };

    std::mutex mutex;
    std::deque<Kept> entries;
    std::size_t dropped = 0;
};

namespace {

thread_local std::shared_ptr<Relay> ownRelay;
thread_local std::shared_ptr<Relay> relayedTo;

thread_local bool isTelling = false;

/// An entry that a listener writes is not told again.
void Tell(const auto& tell) {
    // The flag is already set when a listener writes, so the inner call skips `tell` instead of
    // recursing without end.
    if (!std::exchange(isTelling, true)) {
        tell();
        isTelling = false;
    }
}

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

    if (Listeners().HasListeners()) {
        Tell([&] { Listeners().Raise(entry); });
    } else if (relayedTo && level >= LogLevel::Warning) {
        relayedTo->Keep(entry);
    }
}

std::shared_ptr<Relay> RelayOfThisThread() {
    // Work handed on by work keeps the first thread's relay, whose listeners will hear it.
    if (relayedTo && !Listeners().HasListeners()) {
        // If A starts B and B starts C, C writes straight to A's relay, as B has no listeners to
        // pass entries on to.
        return relayedTo;
    }
    if (!ownRelay) {
        ownRelay = std::make_shared<Relay>();
    }
    return ownRelay;
}

// The previous relay is put back at the end, so these can be nested.
RelayTo::RelayTo(std::shared_ptr<Relay> relay) : previous(std::exchange(relayedTo, std::move(relay))) {}

RelayTo::~RelayTo() {
    relayedTo = std::move(previous);
}

void DeliverRelayed() {
    if (ownRelay) {
        // Called from inside a listener this delivers nothing, and the entries wait for the next
        // call.
        Tell([] { ownRelay->Deliver(Listeners()); });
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
    // Indexed by the enum's value, so the names must keep its order.
    return names.at(static_cast<std::size_t>(level));
}

} // namespace Log

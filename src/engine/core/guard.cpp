/*
 * Turns the exception being handled into text and log entries for the helpers that catch on behalf
 * of others.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"
#include "engine/core/stack_trace.h"

namespace CaughtException {

std::string Message() {
    try {
        // Throws the current exception again to learn its type, which ends the process if none is
        // being handled.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void Report() {
    // Read before `Message`, which throws again.
    const std::string stack = StackOfLastThrow();
    Log::Write(LogLevel::Exception, Message(), stack);
}

void Report(LogLevel level, std::string_view prefix) {
    Log::Write(level, fmt::format("{}{}", prefix, Message()));
}

void ReportWithStack(std::string_view prefix) {
    const std::string stack = StackOfLastThrow();
    Log::Error("{}{}\n{}", prefix, Message(), stack);
}

} // namespace CaughtException

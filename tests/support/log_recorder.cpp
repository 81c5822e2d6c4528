/*
 * Collects log entries through a listener and, when destroyed, fails the test for each error that
 * no `Count` call has matched.
 */
#include "support/log_recorder.h"

#include <gtest/gtest.h>

LogRecorder::LogRecorder() {
    Log::Listeners().Add(*this, [this](const LogEntry& entry) {
        lines.push_back({entry.level, fmt::format("{}\n{}", entry.message, entry.stackTrace)});
    });
}

LogRecorder::~LogRecorder() {
    for (const Line& line : lines) {
        if (line.level >= LogLevel::Error && !line.isExpected) {
            ADD_FAILURE() << "Unexpected in the log: " << line.text;
        }
    }
}

int LogRecorder::Count(LogLevel level, std::string_view part) {
    int count = 0;
    for (Line& line : lines) {
        // An empty `part` is found in every text, so it matches all entries of the level.
        if (line.level == level && line.text.find(part) != std::string::npos) {
            line.isExpected = true;
            ++count;
        }
    }
    return count;
}

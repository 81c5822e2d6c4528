#pragma once

#include "engine/core/log.h"

#include <string>
#include <vector>

/// Keeps what is logged while it lives, and fails the test over any error that the test did not ask about.
class LogRecorder final : public Referent {
public:
    LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder();

    /// How many entries of this level hold `part` in their message or their stack. They count as expected from then on.
    int Count(LogLevel level, std::string_view part = {});

private:
    struct Line {
        LogLevel level = LogLevel::Info;
        std::string text;
        bool isExpected = false;
    };

    std::vector<Line> lines;
};

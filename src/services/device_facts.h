#pragma once

#include <string>

/// What the game runs on, for reports.
struct DeviceFacts {
    /// Asks the operating system.
    DeviceFacts();

    std::string platform;
    std::string model;
    std::string operatingSystem;
    std::string engineVersion;
    int systemMemoryMb = 0;
    int graphicsMemoryMb = 0;
};

#pragma once

#include "engine/core/maths.h"

#include <span>
#include <variant>

/// What the command line asks for.
struct Options {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool touch = false;
    bool verbose = false;
};

/// The status with which the program is to end, when the command line has been answered or refused.
enum class ExitStatus : std::uint8_t { Success = 0, Failure = 1, BadCommandLine = 2 };

/// Prints the help, the version, or one line on what is wrong.
std::variant<Options, ExitStatus> ParseOptions(std::span<const char* const> arguments);

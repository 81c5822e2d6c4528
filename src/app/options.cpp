/*
 * Turns the command line into `Options`, or into an exit status once the help, the version or an
 * error has been printed. CLI11 reports all three by throwing from `parse`, so the catch clauses
 * choose the status. `SizeIn` throws the same family of errors, and so a bad size is refused in
 * the same way as an unknown option.
 */
#include "app/options.h"

#include "services/build_settings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>

namespace {

constexpr glm::ivec2 LeastSize{320, 180};
constexpr glm::ivec2 GreatestSize{7680, 4320};

/// 0 for anything but a whole number.
int NumberIn(std::string_view text) {
    int number = 0;
    const char* end = std::to_address(text.end());
    // `12a` stops before the end and gives 0. A number too large for an `int` is read to the end
    // but leaves `number` at 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

glm::ivec2 SizeIn(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Without an `x` the height is 0, which is below `LeastSize`, so `1280` alone is refused. So
    // is `1280x720x2`, whose height is read from `720x2`.
    const glm::ivec2 size{NumberIn(text.substr(0, cross)),
                          cross == std::string_view::npos ? 0 : NumberIn(text.substr(cross + 1))};
    if (size != glm::clamp(size, LeastSize, GreatestSize)) {
        throw CLI::ValidationError("--size", fmt::format("'{}' is not a size from {}x{} to {}x{}", text, LeastSize.x,
                                                         LeastSize.y, GreatestSize.x, GreatestSize.y));
    }
    return size;
}

} // namespace

std::variant<Options, ExitStatus> ParseOptions(std::span<const char* const> arguments) {
    Options options;
    CLI::App parser("Do your chores before the night is out. Somebody is watching the house.", "porchlight");
    parser.set_version_flag("--version", fmt::format("{} {}", ThisBuild().product, ThisBuild().version));
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = SizeIn(text); }, "The window's size (1280x720)")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_flag("--touch", options.touch, "The mouse acts as a finger");
    parser.add_flag("--verbose", options.verbose, "Log information too, not only warnings and errors");

    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
        return options;
    } catch (const CLI::Success& answer) {
        // `CLI::Success` is itself a `ParseError`, so it has to be caught first, or `--help` would
        // end as a bad command line.
        parser.exit(answer);
        return ExitStatus::Success;
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "porchlight: {}; see --help\n", error.what());
        return ExitStatus::BadCommandLine;
    }
}

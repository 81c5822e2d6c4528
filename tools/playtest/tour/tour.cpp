/*
 * Runs the chosen chapters one after another, each in a new session, and adds up their pictures
 * and errors in one result.
 */
#include "engine/window/window.h"
#include "playtest/tour/chapters.h"
#include "playtest/verbs.h"

namespace {

/// Staging takes time, so when `only` names chapters the others are not searched for it.
std::vector<Chapter> ChaptersFor(std::string_view only) {
    std::vector<Chapter> named;
    std::ranges::copy_if(Chapters, std::back_inserter(named), [&](const Chapter& chapter) {
        // The first test takes part of a chapter's name, the second a picture's full name:
        // "night-keypad" selects a chapter called "night".
        return chapter.name.find(only) != std::string_view::npos || only.starts_with(fmt::format("{}-", chapter.name));
    });
    // Text that names no chapter may still be part of a picture's name, so all chapters are
    // played.
    return named.empty() ? std::vector(Chapters.begin(), Chapters.end()) : named;
}

} // namespace

bool Tour(const SessionOptions& options, const std::filesystem::path& folder, const std::string& only) {
    const Window window("Tour", {320, 180}, Window::Kind::OffScreen);
    std::filesystem::create_directories(folder);

    Album album{folder, only};
    int errorCount = 0;
    for (const Chapter& chapter : ChaptersFor(only)) {
        Studio studio(options, album, std::string(chapter.name));
        Contained([&] { chapter.stage(studio); });
        errorCount += studio.ErrorCount();
    }
    fmt::print("{} pictures in {}, {} errors\n", album.pictureCount, folder.string(), errorCount);
    // A tour that took no picture fails too, for instance when `only` matches nothing.
    return album.pictureCount > 0 && errorCount == 0;
}

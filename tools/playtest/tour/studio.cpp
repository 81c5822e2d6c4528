/*
 * Turns frames of a session into PNG files named after the chapter, and counts them in the album
 * shared by the whole tour.
 */
#include "playtest/tour/studio.h"

Studio::Studio(const SessionOptions& options, Album& pictures, std::string chapterName)
    : Session(options), album(pictures), chapter(std::move(chapterName)) {}

void Studio::Snap(std::string_view name) {
    std::string file = fmt::format("{}-{}.png", chapter, name);
    std::ranges::replace(file, ' ', '-');
    // An unwanted picture still plays its frame, so the staging keeps the same timing whatever is
    // chosen. An empty `only` matches every name.
    if (file.find(album.only) == std::string::npos) {
        Step();
        return;
    }

    std::optional<Texture> picture;
    // The handler writes to a local variable, so `shutter` ties it to this call.
    const Lifetime shutter;
    GetRuntime().On(Phase::Draw).Add(shutter, [&] { picture = renderer.Photograph(); });
    Step();
    if (!picture || !picture->WritePng(album.folder / file)) {
        throw std::runtime_error(fmt::format("Could not write {}", (album.folder / file).string()));
    }
    fmt::print("{} ({} triangles)\n", file, renderer.TriangleCount());
    ++album.pictureCount;
}

void Studio::SnapAllShapes(std::string_view name) {
    glm::ivec2& size = Service<Display>().size;
    const glm::ivec2 usual = size;
    for (const int width : {960, 1680}) {
        size.x = width;
        Step();
        Snap(fmt::format("{}-{}x{}", name, size.x, size.y));
    }
    // The usual size is restored before the last picture, which therefore carries no size in its
    // name.
    size = usual;
    Step();
    Snap(name);
}

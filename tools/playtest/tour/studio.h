#pragma once

#include "engine/render/renderer.h"
#include "playtest/free_camera.h"
#include "playtest/session.h"

using namespace std::chrono_literals;

/// Where the pictures of a tour go, and which of them are wanted.
struct Album {
    std::filesystem::path folder;
    /// Only pictures with this in their names are taken.
    std::string only;
    int pictureCount = 0;
};

/// A session of its own for one chapter of the tour: stage something, then `Snap` it.
class Studio : public Session {
public:
    FreeCamera camera{GetScene()};

    Studio(const SessionOptions& options, Album& pictures, std::string chapterName);

    /// Plays one frame, and writes it as `<chapter>-<name>.png` at 1280x720.
    void Snap(std::string_view name);
    /// The same, and also at 960x720 and 1680x720: for menus and the HUD.
    void SnapAllShapes(std::string_view name);

private:
    Album& album;
    std::string chapter;
    Renderer renderer{GetRuntime()};
};

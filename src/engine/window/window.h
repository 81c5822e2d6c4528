#pragma once

#include "engine/core/maths.h"

#include <memory>
#include <string>

/// A window with an OpenGL ES 3.0 context, which is current for as long as it lives.
class Window {
public:
    enum class Kind : std::uint8_t {
        Resizable,
        Fullscreen,
        /// Needs no display, and shows nothing.
        OffScreen,
    };

    /// Throws, with one line that says what is missing, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, glm::ivec2 size, Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels.
    glm::ivec2 Size() const;
    /// A dense screen has more than one pixel to the point, in which the system tells where the mouse is.
    float PixelsPerPoint() const;

    /// Shows what has been drawn.
    void Present();
    /// 0 switches it off. False when the system cannot wait for the screen.
    bool SetVSync(int count);

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
};

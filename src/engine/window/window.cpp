#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr glm::ivec2 LeastSize{320, 180};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void ChooseDrivers(bool isOffScreen) {
    if (isOffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR")) {
        // There can be no Wayland, and its library would complain aloud at being asked.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,dummy");
    }
}

/// A rasteriser that draws on the processor begins a pass only when its slowest thread has done the last, and a thread
/// that shares a core with the game's own, which hands it the triangles, or with the window system, which shows the
/// pictures, is the slowest: so it is given the other cores. Told otherwise, it keeps what it was told.
void LeaveCoresForTheGame() {
    constexpr int keptCores = 2;
    SDL_setenv("LP_NUM_THREADS", std::to_string(std::max(SDL_GetCPUCount() - keptCores, 1)).c_str(), 0);
}

class VideoSystem {
public:
    explicit VideoSystem(bool isOffScreen) {
        ChooseDrivers(isOffScreen);
        LeaveCoresForTheGame();
        // Fingers and the mouse are told apart, so neither may pose as the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // With nobody to poll for the request to quit, a signal must end the process as usual.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffScreen ? "1" : "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            Fail("There is no display");
        }

        // Without a display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!isOffScreen && (driver == "offscreen" || driver == "dummy")) {
            SDL_Quit();
            throw std::runtime_error("There is no display to open a window on");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

Uint32 FlagsOf(Window::Kind kind) {
    constexpr Uint32 always = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    return always | (kind == Window::Kind::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
}

} // namespace

struct Window::Handles {
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};

    explicit Handles(Kind kind) : video(kind == Kind::OffScreen) {}
};

Window::Window(const std::string& title, glm::ivec2 size, Kind kind) : handles(std::make_unique<Handles>(kind)) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    handles->window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, FlagsOf(kind)));
    if (handles->window) {
        handles->context.reset(SDL_GL_CreateContext(handles->window.get()));
    }
    if (!handles->context) {
        Fail("There is no OpenGL ES 3.0 to draw with");
    }
    SDL_SetWindowMinimumSize(handles->window.get(), LeastSize.x, LeastSize.y);
    SDL_StopTextInput();
    SetVSync(0);
}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(handles->window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

float Window::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(handles->window.get(), &width, nullptr);
    return static_cast<float>(Size().x) / static_cast<float>(std::max(width, 1));
}

void Window::Present() {
    SDL_GL_SwapWindow(handles->window.get());
}

bool Window::SetVSync(int count) {
    return SDL_GL_MakeCurrent(handles->window.get(), handles->context.get()) == 0 && SDL_GL_SetSwapInterval(count) == 0;
}

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few blocks in its globals for good. Were it unloaded, they would be reported as leaks.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// SDL opens the desktop's message bus and never shuts that library down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

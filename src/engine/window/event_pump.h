#pragma once

#include "engine/core/maths.h"

class Input;
class Window;
union SDL_Event;

/// Hands what the system tells of fingers, keys and the mouse to `Input`, and keeps track of the window's fortunes.
class EventPump {
public:
    enum class Mouse : std::uint8_t { IsMouse, IsFinger };

    EventPump(const Window& source, Input& target, Mouse mouseRole);

    /// Takes everything that has happened, and captures or frees the mouse as the game wishes.
    void Poll();
    /// The same, after sleeping until something happens.
    void Wait();

    /// The window was closed, or the process was told to end.
    bool IsQuitRequested() const { return isQuitRequested; }
    bool IsInBackground() const { return isSuspended || isMinimised || hasLostFocus; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleMouseAsFinger(const SDL_Event& event);
    Vec2 MousePixel(const SDL_Event& event) const;

    const Window& window;
    Input& input;
    Mouse mouse;
    bool isMouseCaptured = false;
    bool isQuitRequested = false;
    bool isSuspended = false;
    bool isMinimised = false;
    bool hasLostFocus = false;
};

/*
 * Drains SDL's event queue and turns each event into calls on `Input` or into flags about the
 * window and the process. `Poll` passes events to `Handle`, which sorts them by type, and then
 * settles the mouse capture from the flags and the game's wish. `Wait` does the same after a
 * sleep. Positions reach `Input` in pixels, whether they come from a finger or the mouse.
 */
#include "engine/window/event_pump.h"

#include "engine/input/input.h"
#include "engine/window/window.h"

#include <SDL.h>

#include <limits>

namespace {

// One fixed id for press, move and lift, so that `Input` can follow the mouse as a single finger.
constexpr std::int64_t MouseFinger = std::numeric_limits<std::int32_t>::max();

// A scancode names a place on the keyboard, not the letter printed there, so W, A, S and D keep
// their shape on other layouts.
struct Binding {
    SDL_Scancode place;
    Key key;
};

constexpr auto Bindings = std::to_array<Binding>({
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_G, Key::G},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::LeftShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::LeftControl},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_KP_0, Key::Digit0},
});

// SDL numbers 1 to 9 in a row on both the main keys and the keypad, so an offset is enough as long
// as `Digit1` to `Digit9` are in a row too. `SDL_SCANCODE_KP_3` is 2 past `SDL_SCANCODE_KP_1` and
// gives `Digit3`. SDL puts 0 after 9, so the zeros are in the table.
Key KeyAt(SDL_Scancode place) {
    for (const SDL_Scancode one : {SDL_SCANCODE_1, SDL_SCANCODE_KP_1}) {
        if (const int offset = place - one; offset >= 0 && offset < 9) {
            return static_cast<Key>(static_cast<int>(Key::Digit1) + offset);
        }
    }
    const auto* binding = std::ranges::find(Bindings, place, &Binding::place);
    return binding != Bindings.end() ? binding->key : Key::None;
}

// The type is tested first, because `event.button` has a meaning only in a button event.
bool IsLeftButton(const SDL_Event& event, SDL_EventType type) {
    return event.type == type && event.button.button == SDL_BUTTON_LEFT;
}

} // namespace

EventPump::EventPump(const Window& source, Input& target, Mouse mouseRole)
    : window(source), input(target), mouse(mouseRole) {
    input.SetLastInputWasTouch(mouse == Mouse::IsFinger);
}

void EventPump::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
    // Decided after the queue is empty, so a loss of focus in this batch already frees the mouse.
    // When focus returns, the mouse is captured again if the game still wishes it.
    const bool capture = mouse == Mouse::IsMouse && input.IsCursorCaptured() && !IsInBackground();
    // `std::exchange` stores the new state and gives back the old, so SDL is called only on a
    // change.
    if (capture != std::exchange(isMouseCaptured, capture)) {
        SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
    }
}

void EventPump::Wait() {
    // A signal does not always wake the wait.
    constexpr int milliseconds = 200;
    // Given no event to fill, SDL leaves the one that woke it in the queue for `Poll`.
    SDL_WaitEventTimeout(nullptr, milliseconds);
    Poll();
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        isQuitRequested = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        // Suspended from the first sign of leaving until the return is complete.
        isSuspended = event.type == SDL_APP_WILLENTERBACKGROUND;
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event);
        break;
    default:
        mouse == Mouse::IsFinger ? HandleMouseAsFinger(event) : HandleMouse(event);
    }
}

void EventPump::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        isMinimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        isMinimised = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        hasLostFocus = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        hasLostFocus = false;
        // A window with the focus cannot be minimised, even if no event told of its being
        // restored.
        isMinimised = false;
        break;
    default:
        break;
    }
}

void EventPump::HandleKey(const SDL_Event& event) {
    const Key key = KeyAt(event.key.keysym.scancode);
    if (key == Key::None) {
        return;
    }
    if (event.type == SDL_KEYUP) {
        // A release has no repeats to filter, but a held key sends more presses, and only the
        // first may count.
        input.ReleaseKey(key);
    } else if (event.key.repeat == 0) {
        input.PressKey(key);
    }
}

void EventPump::HandleFinger(const SDL_Event& event) {
    // A trackpad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // Clears the sign bit, so an id is never negative: -5 becomes 9223372036854775803, the same at
    // each event of that finger.
    const std::int64_t finger = event.tfinger.fingerId & std::numeric_limits<std::int64_t>::max();
    // SDL gives a share of the window: 0.5 across 1920 pixels is 960.
    const Vec2 pixel = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(window.Size());
    if (event.type == SDL_FINGERDOWN) {
        input.PressFinger(finger, pixel);
    } else if (event.type == SDL_FINGERMOTION) {
        input.MoveFinger(finger, pixel);
    } else {
        input.LiftFinger(finger);
    }
}

void EventPump::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        input.MoveMouse(MousePixel(event), {event.motion.xrel, event.motion.yrel});
    } else if (IsLeftButton(event, SDL_MOUSEBUTTONDOWN)) {
        // The press carries its own place, which may be newer than the last motion.
        input.MoveMouse(MousePixel(event));
        input.PressMouse();
    } else if (IsLeftButton(event, SDL_MOUSEBUTTONUP)) {
        input.ReleaseMouse();
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.TurnWheel(event.wheel.preciseY);
    }
}

void EventPump::HandleMouseAsFinger(const SDL_Event& event) {
    // A finger has no place while it is up, so motion without the left button is dropped.
    if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
        input.MoveFinger(MouseFinger, MousePixel(event));
    } else if (IsLeftButton(event, SDL_MOUSEBUTTONDOWN)) {
        input.PressFinger(MouseFinger, MousePixel(event));
    } else if (IsLeftButton(event, SDL_MOUSEBUTTONUP)) {
        input.LiftFinger(MouseFinger);
    }
}

// Takes only motion and button events, as other kinds keep no point in these fields. At 2 pixels
// per point, (100, 50) becomes (200, 100).
Vec2 EventPump::MousePixel(const SDL_Event& event) const {
    const Vec2 point =
        event.type == SDL_MOUSEMOTION ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    return point * window.PixelsPerPoint();
}

#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/input/key.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class Runtime;

/// Something that a finger, or the free mouse's button, has done.
struct PointerEvent {
    /// `Cancel` is a lift that the player did not mean: it must not count as a tap.
    enum class Kind : std::uint8_t { Down, Move, Up, Cancel };

    static constexpr std::int64_t Mouse = -1;

    Kind kind = Kind::Down;
    std::int64_t pointer = 0;
    Vec2 pixel;
};

/// Which keys get through to the game. A modal screen narrows it.
enum class KeyFilter : std::uint8_t { Everything, BackKeyOnly, Nothing };

/// The player's fingers, keys and mouse. Positions are the window's pixels, from its top left corner.
///
/// The window, a test or a tool tells it what happens, and that becomes the next frame's input: even a press that is
/// over before the frame begins. Everything is let go when the game goes to the background or changes scene.
class Input final : public Referent {
public:
    /// Dragging a finger over the screen's whole height gives this much on a look axis.
    static constexpr float LookPerScreenHeight = 55;
    /// And each count that the captured mouse moves gives this much.
    static constexpr float LookPerMouseCount = 0.05f;

    explicit Input(Runtime& owner);

    // What happens

    /// A key that is down already is not pressed again.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TapKey(Key key);
    /// `finger` is any number from 0 up that no other finger on the screen has.
    void PressFinger(std::int64_t finger, const Vec2& pixel);
    void MoveFinger(std::int64_t finger, const Vec2& pixel);
    void LiftFinger(std::int64_t finger);
    /// A finger of its own comes down and lifts.
    void Tap(const Vec2& pixel);
    /// `motion` is in the mouse's own counts, to the right and down. It turns the view while the cursor is captured.
    void MoveMouse(const Vec2& pixel, const Vec2& motion = {});
    void PressMouse();
    void ReleaseMouse();
    /// Positive away from the player.
    void TurnWheel(float notches);
    void ReleaseAll();

    // What the game reads

    bool IsKeyHeld(Key key) const { return Passes(key) && StateOf(key).holders > 0; }
    bool WasKeyPressed(Key key) const { return Passes(key) && StateOf(key).wasPressed; }
    bool WasKeyReleased(Key key) const { return Passes(key) && StateOf(key).wasReleased; }
    /// Whatever a modal screen keeps from the game.
    bool WasKeyPressedUnfiltered(Key key) const { return StateOf(key).wasPressed; }

    bool IsButtonHeld(std::string_view name) const { return IsKeyHeld(KeyOfButton(name)); }
    bool WasButtonPressed(std::string_view name) const { return WasKeyPressed(KeyOfButton(name)); }
    bool WasButtonReleased(std::string_view name) const { return WasKeyReleased(KeyOfButton(name)); }

    float RawAxis(std::string_view name) const { return ReadAxis(name, RawWalk()); }
    /// The walking axes take a moment to follow; the look axes are the same as raw.
    float SmoothedAxis(std::string_view name) const { return ReadAxis(name, smoothedWalk); }

    /// The touch controls show while this holds.
    bool LastInputWasTouch() const { return lastInputWasTouch; }
    void SetLastInputWasTouch(bool touch) { lastInputWasTouch = touch; }

    /// What the game wishes: a locked cursor is hidden, and its mouse turns the view. A new scene finds it free.
    bool IsCursorLocked() const { return isCursorLocked; }
    void SetIsCursorLocked(bool locked) { isCursorLocked = locked; }
    /// What the window should do: holding Tab, or a modal screen, frees a locked cursor.
    bool IsCursorCaptured() const;

    // For the controls on the screen, which act within the frame

    std::span<const PointerEvent> PointerEvents() const { return pointerEvents; }
    /// Where the free mouse points; nothing while it is captured or the player uses his fingers.
    std::optional<Vec2> HoverPixel() const;
    float WheelNotches() const { return wheel; }

    /// Every hold needs its own letting go.
    void HoldKey(Key key);
    void LetGoOfKey(Key key);
    /// To the right and forward, no longer than 1. It stays until it is set again.
    void SetStick(const Vec2& tilt) { stick = tilt; }
    /// To the right and up, in heights of the screen.
    void AddLookDrag(const Vec2& drag) { look += drag * LookPerScreenHeight; }
    void SetKeyFilter(KeyFilter filter) { keyFilter = filter; }

private:
    struct KeyState {
        int holders = 0;
        bool isDownOnKeyboard = false;
        bool wasPressed = false;
        bool wasReleased = false;
    };

    struct KeyEvent {
        Key key = Key::None;
        bool isDown = false;
    };

    /// What has happened since the frame began.
    struct Pending {
        std::vector<KeyEvent> keys;
        std::vector<PointerEvent> pointers;
        Vec2 mouseMotion;
        float wheel = 0;
    };

    void BeginFrame();
    void Apply(const KeyEvent& event);
    void SmoothWalk();
    void Report(PointerEvent::Kind kind, std::int64_t pointer, std::optional<Vec2> pixel = {});
    void NoteDeskInput();

    bool Passes(Key key) const;
    const KeyState& StateOf(Key key) const { return keys.at(static_cast<std::size_t>(key)); }
    KeyState& StateOf(Key key) { return keys.at(static_cast<std::size_t>(key)); }
    Vec2 RawWalk() const;
    float ReadAxis(std::string_view name, const Vec2& walk) const;

    Runtime& runtime;
    Pending pending;
    /// The last report of each pointer that is down.
    std::vector<PointerEvent> pointersDown;
    std::vector<PointerEvent> pointerEvents;
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys;

    std::optional<Vec2> mousePixel;
    Vec2 stick;
    Vec2 smoothedWalk;
    Vec2 look;
    float wheel = 0;
    KeyFilter keyFilter = KeyFilter::Everything;
    bool lastInputWasTouch = false;
    bool isCursorLocked = false;
};

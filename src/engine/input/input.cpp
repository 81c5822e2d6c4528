/*
 * Gathers what the window reports into a pending batch and turns it into the state that the game
 * reads for one frame. Key events, mouse motion and wheel notches wait in the batch until
 * BeginFrame takes them over in the input phase; pointer events first pass through Report, which
 * drops those that don't fit. On-screen controls come in later in the frame through HoldKey,
 * LetGoOfKey, SetStick and AddLookDrag, and share the same key states and look value. KeyFilter is
 * applied on reading, so the states beneath it stay up to date.
 */
#include "engine/input/input.h"

#include "engine/scene/runtime.h"

#include <limits>

namespace {

using enum PointerEvent::Kind;

// The largest number there is, to keep clear of the numbers of real fingers.
constexpr std::int64_t TappingFinger = std::numeric_limits<std::int64_t>::max();
/// How far a smoothed walking axis can move in a second.
constexpr float WalkSmoothingRate = 6;

} // namespace

Input::Input(Runtime& owner) : runtime(owner) {
    runtime.On(Phase::Input).Add(*this, &Input::BeginFrame);
    runtime.applicationPaused.Add(*this, [this](bool paused) {
        if (paused) {
            ReleaseAll();
        }
    });
    runtime.GetLoader().unloading.Add(*this, [this] {
        ReleaseAll();
        isCursorLocked = false;
    });
}

void Input::PressKey(Key key) {
    pending.keys.push_back({key, true});
    // A phone has a back key too.
    if (key != Key::Escape) {
        NoteDeskInput();
    }
}

void Input::ReleaseKey(Key key) {
    pending.keys.push_back({key, false});
}

void Input::TapKey(Key key) {
    PressKey(key);
    ReleaseKey(key);
}

void Input::PressFinger(std::int64_t finger, const Vec2& pixel) {
    lastInputWasTouch = true;
    Report(Down, finger, pixel);
}

void Input::MoveFinger(std::int64_t finger, const Vec2& pixel) {
    Report(Move, finger, pixel);
}

void Input::LiftFinger(std::int64_t finger) {
    Report(Up, finger);
}

void Input::Tap(const Vec2& pixel) {
    PressFinger(TappingFinger, pixel);
    LiftFinger(TappingFinger);
}

void Input::MoveMouse(const Vec2& pixel, const Vec2& motion) {
    // A report without motion still updates the place below, but does not count as the player
    // having turned to the mouse.
    if (motion != Vec2{}) {
        NoteDeskInput();
    }
    // While captured, mousePixel keeps the last free place, so hovering resumes from there.
    if (IsCursorCaptured()) {
        pending.mouseMotion += motion;
    } else {
        mousePixel = pixel;
        Report(Move, PointerEvent::Mouse, pixel);
    }
}

void Input::PressMouse() {
    NoteDeskInput();
    if (IsCursorCaptured()) {
        // Press and release land in the same batch, so the next frame sees Click both pressed and
        // released, yet not held.
        TapKey(Key::Click);
    } else if (mousePixel) {
        Report(Down, PointerEvent::Mouse, mousePixel);
    }
}

void Input::ReleaseMouse() {
    Report(Up, PointerEvent::Mouse);
}

void Input::TurnWheel(float notches) {
    pending.wheel += notches;
}

void Input::ReleaseAll() {
    // What has not been played yet never happened, so a lift among it is no tap.
    std::erase_if(pending.pointers, [](const PointerEvent& event) { return event.kind == Down || event.kind == Move; });
    for (PointerEvent& event : pending.pointers) {
        event.kind = Cancel;
    }
    // Each Cancel takes its pointer off the list, which is what ends this loop.
    while (!pointersDown.empty()) {
        Report(Cancel, pointersDown.back().pointer);
    }

    pending.keys.clear();
    // Apply ignores the release of a key that the keyboard does not have down, so queueing one for
    // every key is harmless. Holds taken through HoldKey are not touched; their owners still have
    // to let go.
    for (std::size_t index = 0; index < keys.size(); ++index) {
        ReleaseKey(static_cast<Key>(index));
    }
    pending.mouseMotion = {};
    smoothedWalk = {};
}

bool Input::IsCursorCaptured() const {
    return isCursorLocked && keyFilter == KeyFilter::Everything && !IsKeyHeld(Key::Tab);
}

std::optional<Vec2> Input::HoverPixel() const {
    return lastInputWasTouch || IsCursorCaptured() ? std::nullopt : mousePixel;
}

// Holders are counted because the keyboard and an on-screen button can hold the same key. With
// both on Space the count goes 1, 2, 1, 0: wasPressed is set at the first step and wasReleased at
// the last.
void Input::HoldKey(Key key) {
    KeyState& state = StateOf(key);
    if (key != Key::None && state.holders++ == 0) {
        state.wasPressed = true;
    }
}

void Input::LetGoOfKey(Key key) {
    KeyState& state = StateOf(key);
    if (state.holders > 0 && --state.holders == 0) {
        state.wasReleased = true;
    }
}

void Input::BeginFrame() {
    // The flags must be cleared before the new events are applied. What HoldKey sets later in the
    // frame then lasts until the next BeginFrame.
    for (KeyState& state : keys) {
        state.wasPressed = state.wasReleased = false;
    }
    for (const KeyEvent& event : pending.keys) {
        Apply(event);
    }
    pending.keys.clear();

    pointerEvents.swap(pending.pointers);
    pending.pointers.clear();

    // Assigned rather than added, which also drops the last frame's finger drag. Y is turned over,
    // as counts run down and the axis up: 40 right and 10 down give (2, -0.5).
    look = std::exchange(pending.mouseMotion, {}) * Vec2(LookPerMouseCount, -LookPerMouseCount);
    wheel = std::exchange(pending.wheel, 0);
    SmoothWalk();
}

void Input::Apply(const KeyEvent& event) {
    // Repeats from a key kept down change nothing, so the keyboard is at most one holder of each
    // key.
    if (std::exchange(StateOf(event.key).isDownOnKeyboard, event.isDown) == event.isDown) {
        return;
    }
    if (event.isDown) {
        HoldKey(event.key);
    } else {
        LetGoOfKey(event.key);
    }
}

void Input::SmoothWalk() {
    // At 60 frames a second the reach is 0.1 on each axis, so going from 0 to 1 takes ten frames.
    const float reach = WalkSmoothingRate * runtime.GetClock().UnscaledDelta();
    smoothedWalk += glm::clamp(RawWalk() - smoothedWalk, -reach, reach);
}

/// Keeps every pointer's story well formed: one `Down`, any number of `Move`s, one `Up` or `Cancel`.
void Input::Report(PointerEvent::Kind kind, std::int64_t pointer, std::optional<Vec2> pixel) {
    const auto known = std::ranges::find(pointersDown, pointer, &PointerEvent::pointer);
    // A Down needs a pointer that is not down yet, and every other kind one that is. Moves of the
    // free mouse with its button up therefore end here.
    if ((known == pointersDown.end()) != (kind == Down)) {
        return;
    }
    // A lift or cancel brings no place and takes the pointer's last one. A Down must bring its
    // own, since known points at nothing then.
    const PointerEvent event{kind, pointer, pixel ? *pixel : known->pixel};
    pending.pointers.push_back(event);
    if (kind == Down) {
        pointersDown.push_back(event);
    } else if (kind == Move) {
        *known = event;
    } else {
        pointersDown.erase(known);
    }
}

/// The touch controls stay for as long as a finger is on one of them.
void Input::NoteDeskInput() {
    lastInputWasTouch = std::ranges::any_of(
        pointersDown, [](const PointerEvent& event) { return event.pointer != PointerEvent::Mouse; });
}

bool Input::Passes(Key key) const {
    return keyFilter == KeyFilter::Everything || (keyFilter == KeyFilter::BackKeyOnly && key == Key::Escape);
}

Vec2 Input::RawWalk() const {
    // A letter and its arrow together count once, and opposite keys cancel out. The sum with the
    // stick is clamped on each axis: W with a stick at (0.5, 0.5) gives (0.5, 1).
    const auto either = [this](Key letter, Key arrow) { return IsKeyHeld(letter) || IsKeyHeld(arrow) ? 1.0f : 0.0f; };
    const Vec2 byKeys{either(Key::D, Key::Right) - either(Key::A, Key::Left),
                      either(Key::W, Key::Up) - either(Key::S, Key::Down)};
    return glm::clamp(byKeys + stick, -1.0f, 1.0f);
}

float Input::ReadAxis(std::string_view name, const Vec2& walk) const {
    if (keyFilter != KeyFilter::Everything) {
        return 0;
    }
    if (name == AxisName::Horizontal) {
        return walk.x;
    }
    if (name == AxisName::Vertical) {
        return walk.y;
    }
    if (name == AxisName::MouseX) {
        return look.x;
    }
    return name == AxisName::MouseY ? look.y : 0;
}

#pragma once

#include "engine/graphics/display.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_router.h"

class Canvas;
class GridLayout;

/// Everything that lies over the picture: it lays the canvases out to the display's size, hands the fingers to their
/// controls, and says what to draw.
class Interface final : public Referent {
public:
    /// The screen is at least this many interface units wide and high, and exactly that in one direction.
    static constexpr Vec2 LeastSize{960, 720};

    explicit Interface(Runtime& owner);

    float PixelsPerUnit() const;
    /// Every screen is laid out from the right, as a language that is read that way wants it.
    bool IsMirrored() const { return isMirrored; }
    void SetIsMirrored(bool mirrored) { isMirrored = mirrored; }
    /// The whole screen, in interface units.
    Vec2 Size() const { return Vec2(display.size) / PixelsPerUnit(); }
    ScreenPlace PlaceOf(const GameObject& object) const;

    /// The interface as it is now. Good until the next call.
    const DrawList& Draw();

    /// The control that a finger at `pixel` would get.
    Control* ControlAt(const Vec2& pixel);
    /// The topmost control on an object of this name that is shown and under no modal.
    Control* FindControl(std::string_view objectName);

private:
    friend class Canvas;
    friend class GridLayout;

    ScreenPlace WholeScreen() const;
    void TakeInput();
    void FilterKeys();
    void FindTargets();
    void ArrangeLists();
    template <class Visit> void WalkCanvases(const Visit& visit);
    template <class Visit> void Walk(const GameObject& object, const ScreenPlace& place, const Visit& visit);
    static bool ApplyElements(const GameObject& object, ScreenPlace& place);

    Runtime& runtime;
    Input& input;
    const Display& display;
    std::vector<Canvas*> canvases;
    std::vector<GridLayout*> lists;
    TouchTargets targets;
    PointerRouter router;
    DrawList drawList;
    float drawnPixelsPerUnit = 0;
    bool isMirrored = false;
};

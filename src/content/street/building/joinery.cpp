/*
 * Makes the woodwork and glass of doors and windows, as models round an opening whose outer side
 * is towards -Z. A clear window is built right through the wall, whereas a dark or lit one is a
 * stack of thin layers on its outer face: glass or blind, then curtains, then bars. The depths of
 * these layers depend on each other, so moving one can hide another.
 */
#include "content/street/building/joinery.h"

namespace Content {
namespace {

constexpr float Architrave = 0.08f;
/// From the middle of the wall to the face of an architrave.
constexpr float Proud = HalfWall + 0.025f;
/// Keeps a lining's faces off the wall's solid, where they would be baked black.
constexpr float Lap = 0.005f;

/// How far towards the room a window's woodwork goes.
float InnerFace(Pane pane) {
    // Behind a window that is not clear the wall is whole, so its woodwork stops at the outer
    // face.
    return pane == Pane::Clear ? Proud : -HalfWall;
}

Shape GlazingBars(const Vec2& opening, float z) {
    constexpr float PaneWidth = 0.62f;
    constexpr float Bar = 0.02f;
    // At least two panes, so there is always an upright. An opening of 1.8 m gets three panes of
    // 0.6, with bars at -0.3 and 0.3.
    const int panes = std::max(2, static_cast<int>(std::round(opening.x / PaneWidth)));
    const float step = opening.x / static_cast<float>(panes);
    const Shape upright = Box({{-Bar, 0, z - Bar}, {Bar, opening.y, z + Bar}});
    const Shape meetingRail = Box({opening.x, 3 * Bar, 3 * Bar}).At(0, opening.y / 2, z);
    return upright.At(step - opening.x / 2, 0, 0).Repeated(panes - 1, {step, 0, 0}) + meetingRail;
}

/// A sheet of glass or cloth across the opening that faces out of doors.
Shape Across(const Vec2& opening, float z) {
    const float half = opening.x / 2;
    return Face({{-half, 0, z}, {half, 0, z}, {half, opening.y, z}, {-half, opening.y, z}}, Axis::Back);
}

void Glaze(Model& window, const Vec2& opening, Pane pane) {
    // Just clear of the wall, as two faces in one plane would flicker.
    constexpr float OnTheWall = -HalfWall - 0.008f;
    constexpr Finish Blind{Surface::Weave, 0xffc070, 1.5f};
    constexpr Finish DarkGlass{Surface::Enamel, 0x141c26};
    if (pane == Pane::Clear) {
        window.Add(Finish(Surface::Glass), Across(opening, 0));
        // Glass alone is a sheet without depth, so the whole opening is blocked to bodies, as
        // thick as the wall.
        window.Block({{-opening.x / 2, 0, -HalfWall}, {opening.x / 2, opening.y, HalfWall}}, Blocks::Bodies);
        return;
    }
    window.Add(pane == Pane::Lit ? Blind : DarkGlass, Across(opening, OnTheWall));
    const Finish curtain = pane == Pane::Lit ? Finish(Surface::Weave, 0xc06030, 0.7f) : Fabric::Linen.Shaded(0.45f);
    const float edge = opening.x / 2;
    // Further out than the blind, or the curtains would be hidden behind it.
    const float z = OnTheWall - 0.008f;
    // Wide at the top and gathered at the foot: in an opening of 1.2 m each curtain comes in to
    // 0.18 from the middle at the top, but only to 0.48 at the bottom.
    const std::vector<Vec3> tiedBack{
        {edge, 0, z}, {edge, opening.y, z}, {edge * 0.3f, opening.y, z}, {edge * 0.8f, 0, z}};
    window.Add(curtain, Face(tiedBack, Axis::Back).Paired());
}

} // namespace

Model DoorFrame(const Vec2& opening, const Finish& trim) {
    // The woodwork reaches 5 mm into the opening to cover the cut edge of the wall. For a door of
    // 0.9 m it runs from 0.445 to 0.525 on each side.
    const float inner = opening.x / 2 - Lap;
    const float outer = inner + Architrave;
    const float head = opening.y - Lap;
    Model frame;
    frame.Add(trim, Box({{inner, 0, -Proud}, {outer, head, Proud}}).Paired());
    frame.Add(trim, Box({{-outer, head, -Proud}, {outer, head + Architrave, Proud}}).CrossGrained());
    // Raised by the lap, to lie clear of the floor.
    frame.Add(Wood::Walnut, LevelFace({{-inner, -Proud}, {inner, Proud}}, Lap).CrossGrained());
    return frame;
}

Model Casement(const Vec2& opening, Pane pane, const Facade& facade) {
    constexpr float ShutterWidth = 0.42f;
    // Grows by 0.075 on each side for woodwork 0.08 wide, which leaves the same 5 mm lap as a door
    // has.
    const Shape frame = Frame(opening + 2 * (Architrave - Lap), Architrave, Proud + InnerFace(pane));
    Model window;
    window.Add(facade.trim, frame.At(0, Lap - Architrave, -Proud));
    Glaze(window, opening, pane);
    if (facade.shutters) {
        const float middle = opening.x / 2 + Architrave + ShutterWidth / 2;
        window.Add(*facade.shutters, Across({ShutterWidth, opening.y}, -Proud).At(middle, 0, 0).Paired());
    }
    return window;
}

Model Sashes(const Vec2& opening, Pane pane, const Finish& trim) {
    const float edge = opening.x / 2 + Architrave + 0.03f;
    const Shape sill = Box({{-edge, -0.03f, -Proud - 0.06f}, {edge, 0.015f, InnerFace(pane) + 0.04f}});
    // Bars lie in the plane of clear glass, but otherwise have to stand out in front of the
    // curtains.
    return Model().Add(trim, sill + GlazingBars(opening, pane == Pane::Clear ? 0 : -Proud));
}

} // namespace Content

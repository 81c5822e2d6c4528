#pragma once

#include "content/interface/icons.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/lists.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

// The pieces of the interface, as a video recorder would draw them. The screen is 720 units high and from 960 to 1680
// wide, with +Y up. Each function adds one child to `parent`, on top of the earlier ones:
//
//     GameObject& panel = AddPanel(AddModal(canvas, "Pause"), "Panel", At(Anchor::Centre, {}, {560, 360}));
//     AddTerm(panel, "Paused", At(Anchor::Top, {0, -24}, {500, 64}), Lettering::Heading);
//     AddButton(panel, "Resume", At(Anchor::Bottom, {0, 24}, {400, TouchSize})).clicked.Add(pause, &Pause::Resume);

namespace Content {

/// The least size of something that is tapped: an eighth of the screen's height.
inline constexpr float TouchSize = 90;
/// The least height of a list's row.
inline constexpr float RowHeight = 60;
/// What is kept clear along the screen's edges.
inline constexpr float ScreenMargin = 32;

namespace Ink {
inline constexpr Color White{0.93f, 0.94f, 0.92f, 1};
inline constexpr Color Dim{0.62f, 0.66f, 0.7f, 1};
inline constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Amber{1, 0.74f, 0.36f, 1};
inline constexpr Color Red{0.93f, 0.13f, 0.11f, 1};
inline constexpr Color Green{0.35f, 0.95f, 0.4f, 1};
/// The recorder's own blue, darkened: the ground of a panel.
inline constexpr Color Panel{0.015f, 0.03f, 0.11f, 1};
/// Behind words or an icon that lie straight on the picture.
inline constexpr Color Shade{0, 0, 0, 0.5f};
} // namespace Ink

/// Heights of a line. A letter is half as wide.
namespace Lettering {
inline constexpr float Small = 20;
inline constexpr float Body = 28;
inline constexpr float Large = 32;
inline constexpr float Heading = 48;
inline constexpr float Title = 96;
} // namespace Lettering

namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
} // namespace Anchor

/// A rectangle of `size` whose `anchor` point lies `offset` from the same point of its parent.
constexpr Anchoring At(const Vec2& anchor, const Vec2& offset, const Vec2& size) {
    return {anchor, anchor, anchor, offset, size};
}

/// The whole parent, less `inset` on each side.
constexpr Anchoring Stretched(const Vec2& inset = {}) {
    return {.sizeDelta = {-2 * inset.x, -2 * inset.y}};
}

/// A whole screen, at the root of the scene. A higher `sortingOrder` lies on top.
GameObject& AddCanvas(Scene& scene, std::string name, int sortingOrder = 0);
/// An empty rectangle.
GameObject& AddBox(GameObject& parent, std::string name, const Anchoring& place = {});
/// An empty rectangle that fades as one.
Group& AddGroup(GameObject& parent, std::string name, const Anchoring& place = {});
/// Dims all of `parent`, and keeps touches and keys from what is under it. The object has a `Modal`.
GameObject& AddModal(GameObject& parent, std::string name, float dimming = 0.6f);
/// A framed blue ground that no touch passes through.
GameObject& AddPanel(GameObject& parent, std::string name, const Anchoring& place);

/// A rectangle of plain colour.
Image& AddFill(GameObject& parent, const Color& color, const Anchoring& place = {});
/// A soft shade without edges, darkest in its middle, that keeps text readable where a lamp lights the wall behind.
RawImage& AddScrim(GameObject& parent, const Anchoring& place);
/// A border just inside the parent's edges.
Image& AddOutline(GameObject& parent, const Color& color = Ink::White);
Image& AddIcon(GameObject& parent, Icon icon, const Anchoring& place = {}, const Color& color = Ink::White);
/// A framed bar. Gives the image whose `fillAmount` fills it, which starts empty; the bar is that image's parent.
Image& AddBar(GameObject& parent, std::string name, const Anchoring& place);

/// Words as they stand, or for a component to set. They wrap, and shrink by up to a third to fit.
Text& AddLabel(GameObject& parent, std::string_view words, const Anchoring& place = {}, float size = Lettering::Body,
               Align align = Align::Centre);
/// The same for a term, which follows the language.
Text& AddTerm(GameObject& parent, std::string_view term, const Anchoring& place = {}, float size = Lettering::Body,
              Align align = Align::Centre);
/// Breaks only where the words say, and shrinks to fit instead of wrapping: a short phrase is never torn in two.
inline Text& KeepLines(Text& label) {
    label.style.wraps = false;
    return label;
}

/// No look and no sound but a glow while it is pointed at or held: put anything inside.
Button& AddBareButton(GameObject& parent, std::string name, const Anchoring& place);
/// Makes the recorder's click whenever `button` is clicked.
void AddClickSound(Button& button);
/// A framed term that clicks. The object is named after the term, and the label is its `targetGraphic`.
Button& AddButton(GameObject& parent, std::string_view term, const Anchoring& place, float size = Lettering::Large);
/// A framed icon that clicks.
Button& AddIconButton(GameObject& parent, std::string name, Icon icon, const Anchoring& place);

/// From 0 to 1.
Slider& AddSlider(GameObject& parent, std::string name, const Anchoring& place);
/// Its options are terms. The list opens downwards, or upwards if `opensUpwards`.
Dropdown& AddDropdown(GameObject& parent, std::string name, const Anchoring& place, bool opensUpwards = false);
/// Rows from the top, one for each child that is added to its object.
GridLayout& AddList(GameObject& parent, std::string name, const Anchoring& place, float rowHeight = RowHeight);
/// The same behind a window that scrolls. The `ScrollView` is on the list's parent.
GridLayout& AddScrollingList(GameObject& parent, std::string name, const Anchoring& place, float rowHeight = RowHeight);

/// Paints now every picture of the interface that is painted once, at its first use, and then shared by every runtime
/// on every thread (the icons, the cassette, the poster, the crosshair and the chase's border). The interface is built
/// on the main thread, where these would hold up the first picture of the menu or of a night by some 20 ms: the scenes
/// call this while they are made, on another thread.
void PaintInterfaceAhead();

} // namespace Content

/*
 * Makes the building blocks of the interface, from plain boxes, labels and icons up to buttons,
 * sliders, dropdowns and scrolling lists. The larger ones are put together from the smaller:
 * AddButton goes through AddFramedButton, AddBareButton and MakeButton, and then adds its
 * translated label. Most functions return the component that a caller goes on to set, which may
 * sit on a child of the new box. Buttons share one Clicker, kept by the runtime, and terms are
 * worded through the localisation service. PaintInterfaceAhead calls for the painted sprites
 * early, before a screen needs them.
 */
#include "content/interface/widgets.h"

#include "content/interface/chase_screens.h"
#include "content/interface/player_controls.h"
#include "content/interface/quillmere.h"

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/job.h"
#include "services/localisation.h"
#include "services/localised_text.h"

namespace Content {

namespace {

constexpr float LineWidth = 2;
constexpr float LeastShrink = 2.0f / 3;
constexpr Vec2 LabelInset{10, 4};
constexpr Color Glow{1, 1, 1, 0.16f};
constexpr Color FaintLine{0.93f, 0.94f, 0.92f, 0.55f};
/// Above every screen.
constexpr int DropdownOrder = 10000;

/// One voice for all buttons. It outlives the scene, so the click that ends one is still heard.
class Clicker {
public:
    // The source is made at the first click, in the scene of that moment, and again if it is ever
    // found gone.
    void Click(Scene& scene) {
        if (!source) {
            GameObject& object = scene.Create("Clicks");
            object.KeepAcrossScenes();
            source = object.Add<AudioSource>();
        }
        source->PlayOneShot(sounds->click);
    }

private:
    std::shared_ptr<const InterfaceSounds> sounds = Shared<InterfaceSounds>();
    Ref<AudioSource> source;
};

void Dress(GameObject& object) {
    // Moved to the front of the children because MakeButton has already added the glow, which
    // would otherwise come before this fill.
    AddFill(object, Ink::Shade).Object().SetSiblingIndex(0);
    AddOutline(object, FaintLine);
}

// The glow starts switched off and is handed to the button as its highlight.
Button& MakeButton(GameObject& object) {
    GameObject& glow = AddFill(object, Glow).Object();
    glow.SetActive(false);
    auto& button = object.Add<Button>();
    button.highlight = glow;
    return button;
}

Button& AddFramedButton(GameObject& parent, std::string name, const Anchoring& place) {
    Button& button = AddBareButton(parent, std::move(name), place);
    Dress(button.Object());
    AddClickSound(button);
    return button;
}

void MakeDropdownRow(GameObject& row) {
    AddClickSound(MakeButton(row));
    AddLabel(row, {}, Stretched(LabelInset));
}

GameObject& AddDropdownList(GameObject& dropdown, bool opensUpwards) {
    // The list touches the dropdown by the edge it grows from. Opening upwards, it is anchored at
    // the top, 1, with its pivot at its own bottom, 0; opening downwards, the two are swapped.
    const float edge = opensUpwards ? 1 : 0;
    GameObject& list =
        AddBox(dropdown, "Options", {.anchorMin = {0, edge}, .anchorMax = {1, edge}, .pivot = {0.5f, 1 - edge}});
    list.SetActive(false);
    // A canvas of its own lets the list be sorted over other screens instead of with its parent.
    list.Add<Canvas>().sortingOrder = DropdownOrder;
    list.Add<Modal>();
    list.Add<Image>().color = Ink::Panel;
    // A second image on the same object, not AddOutline, which would add a child for the grid to
    // lay out as a row.
    auto& border = list.Add<Image>();
    border.color = Ink::White;
    border.outline = LineWidth;
    auto& rows = list.Add<GridLayout>();
    rows.rowHeight = RowHeight;
    rows.fitsHeight = true;
    return list;
}

} // namespace

GameObject& AddCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& canvas = scene.Create(std::move(name));
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>().sortingOrder = sortingOrder;
    return canvas;
}

GameObject& AddBox(GameObject& parent, std::string name, const Anchoring& place) {
    GameObject& box = parent.AddChild(std::move(name));
    box.Add<RectTransform>(place);
    return box;
}

Group& AddGroup(GameObject& parent, std::string name, const Anchoring& place) {
    return AddBox(parent, std::move(name), place).Add<Group>();
}

GameObject& AddModal(GameObject& parent, std::string name, float dimming) {
    GameObject& modal = AddBox(parent, std::move(name));
    modal.Add<Modal>();
    // The image is there even with a dimming of 0, as the jumpscare has it.
    modal.Add<Image>().color = {0, 0, 0, dimming};
    return modal;
}

GameObject& AddPanel(GameObject& parent, std::string name, const Anchoring& place) {
    GameObject& panel = AddBox(parent, std::move(name), place);
    panel.Add<Image>().color = Ink::Panel;
    panel.Add<Control>();
    AddOutline(panel);
    return panel;
}

Image& AddFill(GameObject& parent, const Color& color, const Anchoring& place) {
    auto& image = AddBox(parent, "Fill", place).Add<Image>();
    image.color = color;
    return image;
}

RawImage& AddScrim(GameObject& parent, const Anchoring& place) {
    auto& image = AddBox(parent, "Scrim", place).Add<RawImage>();
    image.texture = Texture::Painted("Scrim", 64, 32, [](Vec2 uv) {
        // Distance is 0 in the middle, 1 halfway along an edge and about 1.41 in a corner. The
        // shade holds 0.6 up to 0.45 and is gone at 1, so no edge shows, and a wide place turns
        // the circle into an ellipse.
        const float fromMiddle = glm::length((uv - 0.5f) * 2.0f);
        return Color{0, 0, 0, 0.6f * (1 - SmoothStep(InverseLerp(0.45f, 1, fromMiddle)))};
    });
    return image;
}

Image& AddOutline(GameObject& parent, const Color& color) {
    Image& image = AddFill(parent, color);
    image.outline = LineWidth;
    return image;
}

Image& AddIcon(GameObject& parent, Icon icon, const Anchoring& place, const Color& color) {
    auto& image = AddBox(parent, "Icon", place).Add<Image>();
    image.sprite = SpriteOf(icon);
    image.preserveAspect = true;
    image.color = color;
    return image;
}

// Returns the fill and not the bar, since its `fillAmount` is what the caller moves. It starts
// empty, and is inset by twice the line's width to leave a rim inside the outline.
Image& AddBar(GameObject& parent, std::string name, const Anchoring& place) {
    GameObject& bar = AddBox(parent, std::move(name), place);
    bar.Add<Image>().color = Ink::Shade;
    AddOutline(bar);
    Image& fill = AddFill(bar, Ink::White, Stretched(Vec2(2 * LineWidth)));
    fill.fillAmount = 0;
    return fill;
}

Text& AddLabel(GameObject& parent, std::string_view words, const Anchoring& place, float size, Align align) {
    auto& label = AddBox(parent, "Label", place).Add<Text>();
    label.color = Ink::White;
    // The least size is two thirds, rounded to an even number: 30 may shrink to 20, and 25 to 16.
    label.style = {.fontSize = size, .minFontSize = 2 * std::round(size * LeastShrink / 2), .align = align};
    label.SetText(words);
    return label;
}

// The term serves both as the first text and as the key for LocalisedText.
Text& AddTerm(GameObject& parent, std::string_view term, const Anchoring& place, float size, Align align) {
    Text& label = AddLabel(parent, term, place, size, align);
    label.Object().Add<LocalisedText>(term);
    return label;
}

Button& AddBareButton(GameObject& parent, std::string name, const Anchoring& place) {
    return MakeButton(AddBox(parent, std::move(name), place));
}

void AddClickSound(Button& button) {
    Runtime& runtime = button.Object().GetRuntime();
    // The scene is asked for at the click and not captured, because the Clicker may need it to
    // create its source. The Clicker belongs to the runtime, so the reference to it can be kept.
    button.clicked.Add(button, [&clicker = runtime.Get<Clicker>(), &runtime] { clicker.Click(runtime.GetScene()); });
}

Button& AddButton(GameObject& parent, std::string_view term, const Anchoring& place, float size) {
    Button& button = AddFramedButton(parent, std::string(term), place);
    // The label is the target graphic, so the yellow of the button's states falls on the words and
    // not on the frame.
    button.targetGraphic = AddTerm(button.Object(), term, Stretched(LabelInset), size);
    button.SetColors({.highlighted = Ink::Yellow, .pressed = Ink::Yellow});
    return button;
}

Button& AddIconButton(GameObject& parent, std::string name, Icon icon, const Anchoring& place) {
    Button& button = AddFramedButton(parent, std::move(name), place);
    button.targetGraphic = AddIcon(button.Object(), icon, {.anchorMin = Vec2(0.26f), .anchorMax = Vec2(0.74f)});
    button.SetColors({.highlighted = Ink::Yellow, .pressed = Ink::Yellow});
    return button;
}

Slider& AddSlider(GameObject& parent, std::string name, const Anchoring& place) {
    GameObject& object = AddBox(parent, std::move(name), place);
    auto& slider = object.Add<Slider>();
    slider.fill =
        AddBar(object, "Track", {.anchorMin = Anchor::Left, .anchorMax = Anchor::Right, .sizeDelta = {0, 20}});
    // At 48 units the handle stands well above and below the track of 20, which makes it easier to
    // see and take hold of.
    slider.handle = AddFill(object, Ink::Yellow, At(Anchor::Centre, {}, {16, 48})).GetRect();
    // Sets the starting value without calling whoever listens for changes.
    slider.SetValueWithoutNotify(0);
    return slider;
}

Dropdown& AddDropdown(GameObject& parent, std::string name, const Anchoring& place, bool opensUpwards) {
    GameObject& object = AddFramedButton(parent, std::move(name), place).Object();
    AddIcon(object, Icon::Chevron, At(Anchor::Right, {-14, 0}, {18, 18}));

    auto& dropdown = object.Add<Dropdown>();
    // Taking 48 off the width and moving 12 left gives a margin of 12 on the left and 36 on the
    // right, where the chevron takes up 32.
    dropdown.caption = AddLabel(object, {}, {.anchoredPosition = {-12, 0}, .sizeDelta = {-48, -8}});
    dropdown.list = AddDropdownList(object, opensUpwards);
    dropdown.rowPrefab = MakeDropdownRow;
    dropdown.chosenRowColor = Ink::Yellow;

    auto& localisation = parent.GetRuntime().Get<Localisation>();
    // The options are terms and are translated as they are shown. The subscription below words the
    // visible one afresh when the language changes.
    dropdown.wording = [&localisation](const std::string& term) { return localisation.Translate(term); };
    localisation.changed.Add(dropdown, &Dropdown::RefreshShownValue);
    return dropdown;
}

GridLayout& AddList(GameObject& parent, std::string name, const Anchoring& place, float rowHeight) {
    auto& list = AddBox(parent, std::move(name), place).Add<GridLayout>();
    list.rowHeight = rowHeight;
    return list;
}

GridLayout& AddScrollingList(GameObject& parent, std::string name, const Anchoring& place, float rowHeight) {
    constexpr float thumbWidth = 6;
    constexpr float thumbLane = 16;
    GameObject& window = AddBox(parent, std::move(name), place);
    window.Add<ClipMask>();
    auto& view = window.Add<ScrollView>();

    // Pinned to the window's top edge, so the list grows downwards, and 16 narrower than the
    // window to leave a lane for the thumb.
    const Anchoring hanging{Anchor::TopLeft, Anchor::TopRight, Anchor::TopLeft, {}, {-thumbLane, 0}};
    GridLayout& list = AddList(window, "Rows", hanging, rowHeight);
    // The list is as high as its rows, which may be more than the window; the clip mask hides the
    // rest.
    list.fitsHeight = true;
    view.content = list.GetRect();
    // A child of the window and not of the list, so it does not scroll away with the rows. It is 6
    // wide in its lane of 16, leaving 10 clear beside the rows.
    view.thumb = AddFill(window, FaintLine, {Anchor::BottomRight, Anchor::TopRight, Anchor::Right, {}, {thumbWidth, 0}})
                     .GetRect();
    return list;
}

// The returned sprites are dropped: the calls are made for the painting that happens at first use,
// which would otherwise fall in the middle of play. A new sprite painted in that way should be
// added here.
void PaintInterfaceAhead() {
    for (std::size_t icon = 0; icon < static_cast<std::size_t>(Icon::Count); ++icon) {
        SpriteOf(static_cast<Icon>(icon));
    }
    RunningCassette();
    QuillmerePoster();
    CrosshairDot();
    CrosshairHand();
    ChaseBorder();
}

} // namespace Content

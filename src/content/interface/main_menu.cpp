/*
 * Builds the main menu's canvas and wires its buttons to three managers that share one object. The
 * helpers create the widgets and hand references to them to the menu controller or the column, and
 * AddMainMenu calls the helpers in order and joins the results. After that, two components work in
 * late update: MenuColumn places the title, Play and the entries when the screen or the number of
 * active entries changes, and OneScreenAtATime hides the face while a popup or the loading screen
 * is up. Both follow their references without a check, so these have to be set before the first
 * late update.
 */
#include "content/interface/main_menu.h"

#include "content/interface/menu_popups.h"
#include "content/interface/quillmere.h"
#include "content/interface/tape_wear.h"
#include "engine/graphics/camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/interface.h"
#include "game/effects/button_analog_glitch.h"
#include "game/effects/vhs_jitter.h"
#include "game/menus/choose_night_manager.h"
#include "game/menus/difficulty_manager.h"
#include "game/menus/menu_controller.h"

namespace Content {

using namespace Hollenby::UI;

namespace {

constexpr float EntryWidth = 300;
constexpr float EntryHeight = 64;
/// Between Play and the first entry.
constexpr float EntriesGap = 14;
// Both distances run from Play's upper edge to the middle of the words, so they hold however tall
// Play becomes.
constexpr float NightAbovePlay = 47;
constexpr float TitleAbovePlay = 151;
constexpr float FadeInSeconds = 1.2f;
constexpr ButtonColors YellowWhenPointedAt{.highlighted = Ink::Yellow, .pressed = Ink::Yellow};

/// Shows one thing at a time: the menu's face, a popup, or the loading screen.
class OneScreenAtATime final : public Component {
public:
    Ref<MenuController> menu;
    Ref<Group> face;
    std::vector<Ref<GameObject>> popups;
    Ref<GameObject> loadingScreen;

private:
    void OnStart() override { camera = Camera::Main(GetScene()); }

    void OnLateUpdate() override {
        const bool isCovered = std::ranges::any_of(popups, [](const GameObject* popup) { return popup->IsActive(); });
        // The face is hidden by its alpha and stays active, so MenuColumn, which sits on it, goes
        // on running behind a popup.
        face->alpha = isCovered || menu->IsLoading() ? 0 : 1;
        loadingScreen->SetActive(menu->IsLoading());
        // The load can use the time that the porch takes to draw.
        SetEnabled(camera, !menu->IsLoading());
    }

    Ref<Camera> camera;
};

/// The title, Play and the entries, one above the other. On a screen taller than it is wide they grow, so that Play
/// keeps an eighth of the height and each entry a twelfth, and the column stands in the middle.
class MenuColumn final : public Component {
public:
    Ref<RectTransform> title;
    Ref<RectTransform> night;
    Ref<Button> play;
    Ref<GridLayout> entries;

private:
    void OnLateUpdate() override {
        const Vec2 screen = Service<Interface>().Size();
        const auto rows = static_cast<float>(std::ranges::count_if(
            entries->Object().Children(), [](const GameObject* entry) { return entry->IsActive(); }));
        // The exchange stores the new key and yields the old one, so the layout runs only on a
        // frame where the size or the count differs. Anything else that moves these objects is not
        // put back until then.
        if (std::exchange(laidOutFor, Vec3(screen, rows)) != Vec3(screen, rows)) {
            // A square screen counts as wide, since only a height greater than the width is passed
            // on.
            LayOut(screen.y > screen.x ? screen.y : 0, rows);
        }
    }

    /// `height` is 0 for a screen that is wider than it is tall.
    void LayOut(float height, float rows) const {
        const bool isTall = height > 0;
        const float playHeight = isTall ? height / 8 : TouchSize;
        const float rowHeight = isTall ? height / 12 : EntryHeight;
        const float width = isTall ? TallWidth : EntryWidth;
        const float top = playHeight / 2 + TitleAbovePlay + Lettering::Title / 2;
        const float bottom = -playHeight / 2 - EntriesGap - rows * rowHeight;
        // Top and bottom are measured with Play's middle at 0, and the lift brings the middle of
        // that span to the screen's middle. With a height of 1200 and 4 rows, Play is 150 and a
        // row 100, so bottom is -75 - 14 - 400 = -489 and top is 226 plus half the title's size.
        // On a wide screen the lift is 0 and Play itself stands in the middle.
        const float lift = isTall ? -(top + bottom) / 2 : 0;

        title->anchoredPosition.y = lift + playHeight / 2 + TitleAbovePlay;
        night->anchoredPosition.y = lift + playHeight / 2 + NightAbovePlay;
        RectTransform& playPlace = play->GetRect();
        playPlace.anchoredPosition.y = lift;
        playPlace.sizeDelta = {width, playHeight};
        SetFontSize(*play->targetGraphic, isTall ? Lettering::Title * 0.75f : Lettering::Heading);

        RectTransform& list = entries->GetRect();
        list.anchoredPosition.y = lift - playHeight / 2 - EntriesGap;
        list.sizeDelta.x = width;
        entries->rowHeight = rowHeight;
        for (GameObject* entry : entries->Object().Children()) {
            if (auto* button = entry->Get<Button>()) {
                SetFontSize(*button->targetGraphic, isTall ? Lettering::Heading : Lettering::Large);
            }
        }
    }

    static void SetFontSize(Graphic& label, float size) {
        if (auto* text = dynamic_cast<Text*>(&label)) {
            text->style.fontSize = size;
        }
    }

    static constexpr float TallWidth = 640;
    /// The screen's size and the number of entries.
    Vec3 laidOutFor;
};

void AddRecorderDisplay(GameObject& screen, MenuController& menu) {
    AddRunningCassette(screen, At(Anchor::TopLeft, {48, -26}, {60, 60}), 8);
    AddLabel(screen, "SP", At(Anchor::TopLeft, {122, -40}, {64, 32}), Lettering::Large, Align::Left);

    menu.vhsCounterText =
        AddLabel(screen, {}, At(Anchor::TopRight, {-48, -40}, {200, 32}), Lettering::Large, Align::Right);
    auto& jitter = menu.vhsCounterText->Object().Add<VHSJitter>();
    jitter.jitterAmount = 1;
    jitter.jitterSpeed = 0.16f;

    menu.versionText =
        AddLabel(screen, {}, At(Anchor::BottomRight, {-48, 32}, {200, 24}), Lettering::Small, Align::Right);
    menu.versionText->color = Ink::Dim;
}

void AddTitle(GameObject& screen, MenuController& menu, MenuColumn& column) {
    // Half of Play's height on a wide screen. The places below equal those of LayOut with a lift
    // of 0, so the first layout there leaves the title and the night where they are.
    constexpr float playTop = TouchSize / 2;
    // The glitch shakes the words inside a box that stays where the column puts it.
    GameObject& title = AddBox(screen, "Title", At(Anchor::Centre, {0, playTop + TitleAbovePlay}, {800, 128}));
    AddGlitch(AddLabel(title, "PORCHLIGHT", {}, 128), 2.5f);
    column.title = title.Get<RectTransform>();
    menu.nightText =
        AddLabel(screen, {}, At(Anchor::Centre, {0, playTop + NightAbovePlay}, {480, 40}), Lettering::Large);
    menu.nightText->color = Ink::Amber;
    column.night = menu.nightText->GetRect();
}

Button& AddPlayButton(GameObject& screen) {
    Button& play = AddBareButton(screen, "Play", At(Anchor::Centre, {}, {EntryWidth, TouchSize}));
    // Added after the parts that the bare button already has, so it is moved to index 0 to lie
    // beneath them.
    AddFill(play.Object(), Ink::Shade).Object().SetSiblingIndex(0);
    auto& glitch = AddOutline(play.Object()).Object().Add<Button_AnalogGlitch>();
    glitch.jitterAmount = 0.6f;
    glitch.chromaticOffset = 1.5f;
    glitch.jitterSpeed = 0.09f;

    // The icon ends at 24 + 28 = 52 units from the left, so an inset of 56 keeps the words clear
    // of it. As the target graphic, the label takes the button's colours, and LayOut reaches it
    // through the same field to set its size.
    play.targetGraphic = AddTerm(play.Object(), "Play", Stretched({56, 8}), Lettering::Heading);
    AddIcon(play.Object(), Icon::Play, At(Anchor::Left, {24, 0}, {28, 28}));
    play.SetColors(YellowWhenPointedAt);
    AddClickSound(play);
    return play;
}

Button& AddEntry(GameObject& list, std::string_view term) {
    Button& entry = AddBareButton(list, std::string(term), {});
    entry.targetGraphic = AddTerm(entry.Object(), term, Stretched({8, 4}), Lettering::Large);
    entry.SetColors(YellowWhenPointedAt);
    AddClickSound(entry);
    return entry;
}

/// A card in the corner, which leaves the menu free to be used.
void AddOtherGame(GameObject& screen, MenuController& menu) {
    constexpr Vec2 poster{256, 144};

    GameObject& card = AddBox(screen, "Other game", At(Anchor::BottomLeft, Vec2(ScreenMargin), poster));
    card.SetActive(false);
    menu.quillmerePopupPanel = card;

    Button& visit = AddBareButton(card, "Quillmere", {});
    AddClickSound(visit);
    visit.clicked.Add(menu, &MenuController::ClickQuillmere);

    Image& picture = AddFill(visit.Object(), Colors::White);
    picture.sprite = QuillmerePoster();
    AddStatic(picture.Object(), 0.1f, poster / 2.0f);
    AddScanLines(picture.Object(), 0.25f);
    AddLabel(visit.Object(), "QUILLMERE", At(Anchor::BottomLeft, {12, 32}, {160, 32}), Lettering::Body, Align::Left);
    AddTerm(visit.Object(), "OtherGame", At(Anchor::BottomLeft, {12, 10}, {poster.x - 24, 22}), Lettering::Small,
            Align::Left)
        .color = Ink::Amber;
    // The highlight was made with the button, before the picture, which would cover it; this puts
    // it after the picture and the words. The outline is added last and stays above it.
    visit.highlight->SetSiblingIndex(static_cast<int>(visit.Object().Children().size()));
    AddOutline(visit.Object(), Ink::Dim);

    // A small cross in a corner that is as large as a finger.
    auto& close = AddBox(card, "Close", At(Anchor::TopRight, {}, Vec2(TouchSize))).Add<Button>();
    GameObject& tile = AddFill(close.Object(), Ink::Panel, At(Anchor::TopRight, {}, {44, 44})).Object();
    AddOutline(tile, Ink::Dim);
    close.targetGraphic = AddIcon(tile, Icon::Close, Stretched({10, 10}));
    close.SetColors(YellowWhenPointedAt);
    AddClickSound(close);
    close.clicked.Add(menu, &MenuController::CloseQuillmerePopup);
}

GameObject& AddLoadingScreen(GameObject& canvas) {
    GameObject& screen = AddModal(canvas, "Loading", 0);
    screen.SetActive(false);
    AddStatic(screen, 0.1f);
    AddRunningCassette(screen, At(Anchor::Centre, {0, 44}, {96, 96}), 2);
    AddGlitch(AddTerm(screen, "Loading", At(Anchor::Centre, {0, -36}, {600, 56}), Lettering::Heading), 2);
    return screen;
}

void FadeInFromBlack(GameObject& canvas) {
    Image& black = AddFill(canvas, Colors::Black);
    // The callback holds the image by reference, so the image has to last as long as the tween,
    // which is given the image's own object. Afterwards the black stays in the canvas at alpha 0.
    TweenValue(black.Object(), 1.0f, 0.0f, FadeInSeconds, [&black](float alpha) { black.color.a = alpha; });
}

} // namespace

void AddMainMenu(Scene& scene, const ClipPtr& click) {
    GameObject& managers = scene.Create("Menu");
    auto& menu = managers.Add<MenuController>();
    auto& difficulty = managers.Add<DifficultyManager>();
    auto& chooser = managers.Add<ChooseNightManager>();
    chooser.menuController = menu;
    chooser.audioSource = managers.Add<AudioSource>();
    chooser.buttonClickSound = click;

    GameObject& canvas = AddCanvas(scene, "Main menu");
    FadeInFromBlack(canvas);
    Group& face = AddGroup(canvas, "Face");
    AddRecorderDisplay(face.Object(), menu);
    auto& column = face.Object().Add<MenuColumn>();
    AddTitle(face.Object(), menu, column);
    column.play = AddPlayButton(face.Object());
    column.play->clicked.Add(menu, &MenuController::PlayGame);
    const Anchoring belowPlay{
        Anchor::Centre, Anchor::Centre, Anchor::Top, {0, -TouchSize / 2 - EntriesGap}, {EntryWidth, 0}};
    column.entries = AddList(face.Object(), "Entries", belowPlay, EntryHeight);
    GameObject& entries = column.entries->Object();
    AddOtherGame(face.Object(), menu);

    // The popups are built after the face and so follow it in the canvas. The order of the
    // AddEntry calls is the order of the list.
    AddNightChooser(canvas, chooser);
    AddEntry(entries, "Choose night").clicked.Add(chooser, &ChooseNightManager::OpenChooseNight);

    AddDifficultyPopup(canvas, difficulty);
    Button& difficultyEntry = AddEntry(entries, "Difficulty");
    difficultyEntry.clicked.Add(difficulty, &DifficultyManager::ToggleDifficultyPanel);
    menu.difficultyOpenButton = difficultyEntry.Object();

    GameObject& settings = AddSettings(canvas);
    // No manager opens the settings, so the entry activates the screen itself.
    AddEntry(entries, "Settings").clicked.Add(settings, [&settings] { settings.SetActive(true); });

    AddCredits(canvas, menu);
    AddEntry(entries, "Credits").clicked.Add(menu, &MenuController::OpenCredits);

    auto& screens = managers.Add<OneScreenAtATime>();
    screens.menu = menu;
    screens.face = face;
    // The panels are read from the managers here, so AddNightChooser, AddDifficultyPopup and
    // AddCredits have to run first. A further popup needs a place in this list, or the face stays
    // visible behind it.
    screens.popups = {chooser.chooseNightPanel, difficulty.difficultyPanel, settings, menu.creditsPanel};
    screens.loadingScreen = AddLoadingScreen(canvas);
}

} // namespace Content

/*
 * Builds the four windows that open over the main menu, each of them inactive at first. AddPopup
 * makes the frame they share: a modal screen, a panel with its heading and cross, and a body. Each
 * public function then fills the body, ties the ways of dismissing the window to one action, and
 * stores the screen in its manager or, for the settings, returns it. Nothing here opens a window;
 * that is left to the managers and the caller, who work on the screen object.
 */
#include "content/interface/menu_popups.h"

#include "content/interface/widgets.h"
#include "game/menus/choose_night_button.h"
#include "game/menus/choose_night_manager.h"
#include "game/menus/difficulty_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/settings_dropdowns.h"

namespace Content {

using namespace Hollenby::UI;

namespace {

constexpr float Padding = 24;
constexpr float Gap = 12;
constexpr Color Rule{0.93f, 0.94f, 0.92f, 0.3f};

constexpr std::string_view Libraries = "SDL2, OpenGL ES, Bullet, Recast & Detour, OpenAL Soft, FreeType, raqm, glm, "
                                       "fmt, nlohmann-json, utfcpp, stb, backward-cpp, CLI11";
constexpr std::string_view Typefaces = "Terminus, DejaVu Sans";

struct Popup {
    GameObject& screen;
    GameObject& panel;
    /// What the heading leaves of the panel.
    GameObject& body;
    Button& cross;

    // Registers the same action for the cross, the back key and a press outside the panel, so that
    // no way out skips the manager's own closing. `dismiss` can be a member function of the owner
    // or a lambda.
    template <class Owner, class Function> void OnDismiss(Owner& owner, Function dismiss) const {
        cross.clicked.Add(owner, dismiss);
        screen.Get<Modal>()->backPressed.Add(owner, dismiss);
        screen.Get<Modal>()->pressedOutside.Add(owner, dismiss);
    }
};

/// A strip across its parent, `top` below the upper edge.
constexpr Anchoring Strip(float top, float height) {
    // Anchors at both upper corners give the parent's width, to which a size of 0 adds nothing.
    // Distances downwards are negative y: Strip(44, 32) covers 44 to 76 below the edge.
    return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0, -top}, {0, height}};
}

Popup AddPopup(GameObject& canvas, std::string_view titleTerm, const Vec2& size) {
    GameObject& screen = AddModal(canvas, std::string(titleTerm), 0.35f);
    screen.SetActive(false);
    GameObject& panel = AddPanel(screen, "Panel", At(Anchor::Centre, {}, size));
    AddTerm(panel, titleTerm, At(Anchor::Top, {}, {size.x - 2 * (TouchSize + Gap), TouchSize}), Lettering::Heading);
    AddFill(panel, Rule, Strip(TouchSize - 2, 2));
    Button& cross = AddIconButton(panel, "Close", Icon::Close, At(Anchor::TopRight, {}, Vec2(TouchSize)));
    // The body stands on the lower padding and ends one padding below the heading. For a panel of
    // 860 by 590 it is 812 wide and 542 less the touch size high.
    GameObject& body = AddBox(panel, "Body", At(Anchor::Bottom, {0, Padding}, size - 2 * Padding - Vec2(0, TouchSize)));
    return {screen, panel, body, cross};
}

/// It is made by the thousand, so it has as few parts as it can.
void MakeNightButton(GameObject& object) {
    object.name = "Night";
    object.Add<RectTransform>();
    auto& ground = object.Add<Image>();
    ground.color = {0.13f, 0.19f, 0.42f, 1};
    auto& button = object.Add<Button>();
    button.targetGraphic = ground;
    button.SetColors({.normal = {0.75f, 0.75f, 0.75f, 1}, .pressed = Colors::White});
    // The chosen night is already at its brightest, so a touch on it shows only by this.
    button.highlight = AddOutline(object).Object();
    button.highlight->SetActive(false);
    object.Add<ChooseNightButton>().nightText = AddLabel(object, {}, Stretched({8, 4}));
}

/// `unlockNight` is the night that has to be completed first, if there is one.
Button& AddLevel(GameObject& grid, std::string_view term, int unlockNight = 0) {
    // In numbers, a grey of 0.5 tinted by 0.5 gives 0.25, and the multiplier of 2 makes it 0.5
    // again.
    Button& button = AddButton(grid, term, {});
    // The level's colour is both the label's and its tint; this keeps a grey from coming out twice as dark.
    button.SetColors({.multiplier = 2});
    if (unlockNight > 0) {
        // Words and padlock share one object, so that switching the lock mark switches both. The
        // box's top is 6 + 22 = 28 above the button's foot and the padlock's top 72 higher, at
        // 100, which is 8 below the upper edge of a level 108 high.
        GameObject& lock = AddBox(button.Object(), "Lock", At(Anchor::Bottom, {0, 6}, {240, 22}));
        // An unlock night of 5 asks for the term SurviveNight5, so each such night needs a term of
        // that form.
        AddTerm(lock, fmt::format("SurviveNight{}", unlockNight), {}, Lettering::Small).color = Ink::Dim;
        AddIcon(lock, Icon::Lock, At(Anchor::Top, {0, 72}, {20, 20}), Ink::Dim);
        button.lockMark = lock;
    }
    return button;
}

Dropdown& AddSetting(GameObject& body, std::string_view term, float top) {
    GameObject& row = AddBox(body, "Setting", Strip(top, TouchSize));
    AddTerm(row, term, At(Anchor::Left, {Gap, 0}, {260, TouchSize}), Lettering::Large, Align::Left);
    return AddDropdown(row, std::string(term), At(Anchor::Right, {}, {320, TouchSize}));
}

void AddCredit(GameObject& body, std::string_view headingTerm, std::string_view names, float top, float height) {
    AddTerm(body, headingTerm, Strip(top, 30), 24).color = Ink::Amber;
    AddLabel(body, names, Strip(top + 32, height), 24).style.verticalAlign = VerticalAlign::Top;
}

} // namespace

void AddNightChooser(GameObject& canvas, ChooseNightManager& chooser) {
    // The height cuts a row in half, which shows that the list goes on.
    const Popup popup = AddPopup(canvas, "Choose night", {860, 590});
    popup.OnDismiss(chooser, &ChooseNightManager::CloseChooseNight);

    GridLayout& grid = AddScrollingList(popup.body, "Nights", {}, TouchSize);
    grid.columns = 4;
    grid.spacing = Vec2(Gap);

    chooser.chooseNightPanel = popup.screen;
    chooser.nightButtonsContainer = grid.Object();
    // The chooser gets a function and not an object: called with a new object, it turns that into
    // a night's button. No nights are added here.
    chooser.chooseNightButtonPrefab = MakeNightButton;
}

void AddDifficultyPopup(GameObject& canvas, DifficultyManager& difficulty) {
    using Hollenby::DifficultySettings;
    constexpr float levelHeight = 108;
    // Six levels in three columns make two rows: 2 * 108 + 12 = 228. The description then starts
    // at 252, and a seventh level would need a third row in this sum.
    constexpr float gridHeight = 2 * levelHeight + Gap;
    const Popup popup = AddPopup(canvas, "Difficulty", {860, 510});
    popup.OnDismiss(difficulty, &DifficultyManager::CloseDifficultyPanel);

    GridLayout& grid = AddList(popup.body, "Levels", Strip(0, gridHeight), levelHeight);
    grid.columns = 3;
    grid.spacing = Vec2(Gap);
    difficulty.ghostButton = AddLevel(grid.Object(), "Ghost");
    difficulty.easyButton = AddLevel(grid.Object(), "Easy");
    difficulty.normalButton = AddLevel(grid.Object(), "Normal");
    difficulty.hardButton = AddLevel(grid.Object(), "Hard");
    difficulty.madnessButton = AddLevel(grid.Object(), "Madness", DifficultySettings::MadnessUnlockNight);
    difficulty.impossibleButton = AddLevel(grid.Object(), "Impossible", DifficultySettings::ImpossibleUnlockNight);

    difficulty.difficultyDescriptionText = AddLabel(popup.body, {}, Strip(gridHeight + Padding, 120));
    difficulty.difficultyPanel = popup.screen;
    difficulty.difficultyPopup = popup.panel.Get<RectTransform>();
}

GameObject& AddSettings(GameObject& canvas) {
    const Popup popup = AddPopup(canvas, "Settings", {680, 330});
    // Above the middle, to leave the lists room to drop.
    popup.panel.Get<RectTransform>()->anchoredPosition.y = 70;
    // `popup` is gone once this function returns, so the lambda binds the screen itself and not
    // the struct.
    popup.OnDismiss(popup.screen, [&screen = popup.screen] { screen.SetActive(false); });

    AddSetting(popup.body, "Quality", 0).Object().Add<QualitySettingsController>();
    Dropdown& language = AddSetting(popup.body, "Language", TouchSize + Gap);
    language.Object().Add<LanguageDropdown>().languageDropdown = language;
    return popup.screen;
}

void AddCredits(GameObject& canvas, MenuController& menu) {
    const Popup popup = AddPopup(canvas, "Credits", {880, 590});
    popup.OnDismiss(menu, &MenuController::CloseCredits);
    menu.creditsPanel = popup.screen;

    AddTerm(popup.body, "CreditsMakers", Strip(0, 40), Lettering::Large);
    AddTerm(popup.body, "CreditsThanks", Strip(44, 32), 24).color = Ink::Dim;
    // With tops at 108 and 240, the libraries' names run from 140 to 224 and the typefaces' from
    // 272 to 302, clear of the links at 362.
    AddCredit(popup.body, "CreditsLibraries", Libraries, 108, 84);
    AddCredit(popup.body, "CreditsFonts", Typefaces, 240, 30);

    GridLayout& links = AddList(popup.body, "Links", Strip(362, TouchSize), TouchSize);
    links.columns = 4;
    links.spacing = Vec2(Gap);
    const auto addLink = [&](std::string_view term, void (MenuController::*open)() const) {
        AddButton(links.Object(), term, {}, Lettering::Body).clicked.Add(menu, open);
    };
    addLink("Community", &MenuController::JoinDiscord);
    addLink("More games", &MenuController::MoreGames);
    addLink("Videos", &MenuController::OpenHollenbyChannel);
    addLink("Support us", &MenuController::OpenHollenbyPatreon);
}

} // namespace Content

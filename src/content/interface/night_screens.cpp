/*
 * Builds the screens of the night under a given canvas and stores their parts in the component
 * that will drive them. Hints and the notification share one place through AddNotice, while the
 * pause panel, the death choices and the keypad count their buttons up from the bottom edge.
 * Clicks on the pause panel and the keypad are wired here to the component's methods, but the
 * death buttons are handed over without a handler. Eclipse alone has behaviour of its own: it
 * follows the jumpscare object as it goes on and off, blanking the distractions and the held
 * things and then bringing them back.
 */
#include "content/interface/night_screens.h"

#include "content/interface/tape_wear.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/house/password_box.h"
#include "game/night/configuration_panel_manager.h"
#include "game/night/death_manager.h"
#include "game/night/night_hud_controller.h"
#include "game/night/night_screen_manager.h"
#include "game/night/notification_system.h"
#include "game/night/tutorial_manager.h"

namespace Content {

using namespace Hollenby;

namespace {

constexpr float Gap = 14;
/// Below the usual three chores, which it would cover on a narrow screen, and above the crosshair.
constexpr Anchoring NoticePlace = At(Anchor::Top, {0, -228}, {560, 84});

/// As a recorder shows what its tape is doing, in the top left corner.
void AddTapeState(GameObject& screen, Icon icon, std::string_view state) {
    constexpr float size = Lettering::Heading;
    AddIcon(screen, icon, At(Anchor::TopLeft, {2 * ScreenMargin, -ScreenMargin}, {size, size}));
    AddLabel(screen, state, At(Anchor::TopLeft, {2 * ScreenMargin + size + Gap, -ScreenMargin}, {240, size}), size,
             Align::Left);
}

// The notification and the hints have the same anchoring, so on one canvas two that are active
// together cover each other.
GameObject& AddNotice(GameObject& canvas, std::string name) {
    GameObject& notice = AddBox(canvas, std::move(name), NoticePlace);
    // Darker than the usual shade, since it lies where the flashlight falls.
    AddFill(notice, {0, 0, 0, 0.8f});
    return notice;
}

// `lesson` names the object and begins both of its terms: "HintLook" gives "HintLookTouch" and
// "HintLookKeys". Both wordings are built at once, and the groups' `shownFor` decides which is
// seen, so each lesson needs two entries in the translations.
GameObject& AddHint(GameObject& canvas, const std::string& lesson) {
    GameObject& hint = AddNotice(canvas, lesson);
    const auto addWording = [&](const std::string& controls, Group::ShownFor shownFor) {
        Group& wording = AddGroup(hint, controls);
        wording.shownFor = shownFor;
        KeepLines(AddTerm(wording.Object(), lesson + controls, Stretched({Gap, 6})));
    };
    addWording("Touch", Group::ShownFor::Touch);
    addWording("Keys", Group::ShownFor::KeysAndMouse);
    return hint;
}

/// While its object is active, the canvases that it names are not seen, and nor is what the hand holds.
class Eclipse final : public Component {
public:
    std::vector<Ref<Group>> eclipsed;
    Ref<GameObject> hand;

private:
    // The groups are made transparent rather than inactive, so the components on those canvases
    // stay active.
    void OnEnable() override {
        SetAlphas(0);
        if (hand) {
            Hide(*hand);
        }
    }

    // Undoes OnEnable. Every group comes back at alpha 1, not at the value it had before, so a
    // canvas with a fainter resting alpha should not be listed.
    void OnDisable() override {
        SetAlphas(1);
        for (MeshRenderer* renderer : hidden) {
            // Gone with the scene when he tries again.
            if (renderer) {
                renderer->SetIsEnabled(true);
            }
        }
        // Emptied so that the next enabling starts its own list and does not switch on renderers
        // from an earlier one.
        hidden.clear();
    }

    void SetAlphas(float alpha) const {
        for (Group* group : eclipsed) {
            SetAlpha(group, alpha);
        }
    }

    // Goes down the whole tree, past objects that have no renderer. It notes just the renderers
    // that were on, so that one already off for another reason is not switched on by OnDisable.
    void Hide(const GameObject& object) {
        if (auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->IsEnabled()) {
            renderer->SetIsEnabled(false);
            hidden.emplace_back(*renderer);
        }
        for (const GameObject* child : object.Children()) {
            Hide(*child);
        }
    }

    std::vector<Ref<MeshRenderer>> hidden;
};

/// The place of a panel's wide button, counted from the bottom.
constexpr Anchoring ButtonRow(int row) {
    // Row 0 stands two gaps, 28 units, above the bottom, and each further row is one button and
    // one gap higher.
    return At(Anchor::Bottom, {0, 2 * Gap + static_cast<float>(row) * (TouchSize + Gap)}, {480, TouchSize});
}

} // namespace

void AddTitleCard(GameObject& canvas, NightScreenManager& card) {
    GameObject& panel = AddBox(canvas, "Title Card");
    AddFill(panel, Colors::Black);
    AddStatic(panel, 0.07f);
    AddTapeState(panel, Icon::Play, "PLAY");
    AddLabel(panel, "OCT. 1994", At(Anchor::BottomRight, {-2 * ScreenMargin, ScreenMargin}, {320, Lettering::Heading}),
             Lettering::Heading, Align::Right)
        .color = Ink::Dim;
    card.nightPanel = panel;
    card.nightText =
        AddLabel(panel, "", At(Anchor::Centre, {}, {880, 1.5f * Lettering::Title}), 1.5f * Lettering::Title);
    AddGlitch(*card.nightText, 2);

    // A sibling of the title panel, not its child, so hiding the panel does not take the flash
    // with it.
    card.flashOverlay = AddGroup(canvas, "Flash");
    AddFill(card.flashOverlay->Object(), Ink::White);
}

void AddNightClock(GameObject& canvas, NightHUDController& clock) {
    // Leaves free the square in the corner where AddPausePanel puts its button, and one gap beside
    // it.
    const Vec2 corner{-(ScreenMargin + TouchSize + Gap), -ScreenMargin};
    constexpr float width = 280;
    constexpr float reach = 2 * ScreenMargin;
    const auto addLine = [&](float below, float size) -> Text& {
        return AddLabel(canvas, "", At(Anchor::TopRight, corner - Vec2{0, below}, {width, size}), size, Align::Right);
    };
    // Reaches two screen margins beyond the two lines of text on every side, because the scrim
    // fades out towards its edges. The 4 is the space between the lines, and must match the one
    // used for `nightText`.
    AddScrim(canvas, At(Anchor::TopRight, corner + Vec2{reach, reach},
                        {width + 2 * reach, Lettering::Heading + Lettering::Body + 4 + 2 * reach}));
    clock.timeText = addLine(0, Lettering::Heading);
    clock.nightText = addLine(Lettering::Heading + 4, Lettering::Body);
}

void AddNotificationPopup(GameObject& canvas, NotificationSystem& notifications) {
    constexpr float iconSize = 48;
    GameObject& popup = AddNotice(canvas, "Notification");
    AddOutline(popup, Ink::Dim);
    notifications.popupRect = popup.Get<RectTransform>();
    // Stands outside the box, to its left: it begins 62 units before the edge and, being 48 wide,
    // leaves a gap of 14. The text thus has the whole box.
    notifications.popupIcon = AddIcon(popup, Icon::Warning, At(Anchor::Left, {-iconSize - Gap, 0}, Vec2(iconSize)));
    notifications.popupText = KeepLines(AddLabel(popup, "", Stretched({Gap, 6})));
}

void AddTutorialHints(GameObject& canvas, TutorialManager& tutorial) {
    tutorial.tutorialPanel1 = AddHint(canvas, "HintLook");
    tutorial.tutorialPanel2 = AddHint(canvas, "HintWalk");
    tutorial.tutorialPanel3 = AddHint(canvas, "HintDoor");
    tutorial.tutorialPanel4 = AddHint(canvas, "HintItem");
    tutorial.tutorialPanel5 = AddHint(canvas, "HintFlashlight");
}

void AddPausePanel(GameObject& canvas, ConfigurationPanelManager& pause) {
    Group& forFingers = AddGroup(canvas, "Pause Button");
    forFingers.shownFor = Group::ShownFor::Touch;
    auto& button = AddIconButton(forFingers.Object(), "Pause", Icon::Pause,
                                 At(Anchor::TopRight, Vec2(-ScreenMargin), Vec2(TouchSize)));
    button.clicked.Add(pause, &ConfigurationPanelManager::OpenConfigurationPanel);
    // The component gets the button itself and not the group around it, so switching the button
    // off does not disturb the group's choice by input.
    pause.pauseButton = button.Object();

    GameObject& screen = AddModal(canvas, "Pause Panel");
    screen.Get<Modal>()->passesBackKey = true;
    pause.configurationPanel = screen;

    GameObject& panel = AddPanel(screen, "Settings", At(Anchor::Centre, {}, {560, 490}));
    AddTerm(panel, "Paused", At(Anchor::Top, {0, -2 * Gap}, {480, Lettering::Heading + Gap}), Lettering::Heading);
    AddTerm(panel, "Look sensitivity", At(Anchor::Top, {0, -116}, {480, 40})).color = Ink::Dim;
    pause.sensitivitySlider = AddSlider(panel, "Sensitivity", ButtonRow(2));
    AddButton(panel, "Resume", ButtonRow(1)).clicked.Add(pause, &ConfigurationPanelManager::OnResumeButtonPressed);
    AddButton(panel, "Back to menu", ButtonRow(0))
        .clicked.Add(pause, &ConfigurationPanelManager::OnReturnToMenuButtonPressed);
}

void AddDeathScreens(GameObject& canvas, DeathManager& death, std::initializer_list<GameObject*> distractions,
                     GameObject& hand) {
    death.jumpscareObject = AddModal(canvas, "Jumpscare", 0);
    // Sits on the jumpscare object, so the blanking lasts exactly as long as that object is
    // active. The death panel is a separate sibling and has no part in it.
    auto& eclipse = death.jumpscareObject->Add<Eclipse>();
    eclipse.hand = hand;
    for (GameObject* distraction : distractions) {
        // Reuses the group that a distraction may already have, and adds one otherwise, since
        // Eclipse needs a group to fade. The pointers must not be null.
        eclipse.eclipsed.emplace_back(distraction->GetOrAdd<Group>());
    }

    GameObject& screen = AddModal(canvas, "Death Panel", 0.72f);
    AddTerm(screen, "It found you", At(Anchor::Centre, {0, 150}, {880, Lettering::Title + Gap}), Lettering::Title)
        .color = Ink::Red;
    GameObject& choices = AddBox(screen, "Choices", At(Anchor::Bottom, {0, 60}, {480, 240}));
    death.deathPanelRoot = screen;
    death.tryAgainButton = AddButton(choices, "Try again", ButtonRow(1));
    death.reviveButton = AddButton(choices, "Revive (advert)", ButtonRow(0));
}

void AddKeypad(GameObject& canvas, PasswordBoxInteractable& box) {
    constexpr Vec2 keySize{130, TouchSize};
    // Columns run from 0 to 2 around the middle, and rows count up from the bottom. A step across
    // is 130 + 14 = 144, so column 2 lies 144 to the right. Three keys and two gaps make 418, and
    // 28 on either side gives the panel's width of 474.
    const auto keyAt = [&](int column, int row) {
        return At(Anchor::Bottom, Vec2(column - 1, row) * (keySize + Gap) + Vec2{0, 2 * Gap}, keySize);
    };

    GameObject& screen = AddModal(canvas, "Keypad", 0.4f);
    screen.Get<Modal>()->passesBackKey = true;
    box.keypadUI = screen;

    GameObject& panel = AddPanel(screen, "Keys", At(Anchor::Centre, {}, {474, 560}));
    // The digits run as on any telephone, in every language.
    panel.Add<KeepsDirection>();
    box.codeDisplay = AddLabel(panel, "", At(Anchor::Top, {0, -Gap}, {420, Lettering::Title}), Lettering::Title);
    box.codeDisplay->color = Ink::Green;

    for (int digit = 0; digit <= 9; ++digit) {
        // Puts 1 to 3 on the top row and 0 alone at the bottom. Digit 5 gets column 4 % 3 = 1 and
        // row 3 - 4 / 3 = 2, and digit 9 gets column 2 and row 1.
        const Anchoring place = digit == 0 ? keyAt(1, 0) : keyAt((digit - 1) % 3, 3 - (digit - 1) / 3);
        Button& key = AddBareButton(panel, std::to_string(digit), place);
        AddOutline(key.Object());
        AddLabel(key.Object(), key.Object().name, {}, Lettering::Heading);
        // A bare button comes without the sound that AddButton and AddIconButton bring.
        AddClickSound(key);
        // `digit` is copied because the loop goes on to change it, while `box` is held by
        // reference and must still exist when a key is pressed.
        key.clicked.Add(box, [&box, digit] { box.OnDigitPressed(digit); });
    }
    AddButton(panel, "Clear", keyAt(0, 0), Lettering::Body).clicked.Add(box, &PasswordBoxInteractable::OnClearPressed);
    AddIconButton(panel, "Give up", Icon::Close, keyAt(2, 0)).clicked.Add(box, &PasswordBoxInteractable::OnGiveUp);
}

} // namespace Content

/*
 * Lays out what the player steers with: the crosshair, the stick and look areas, the thumb
 * buttons, and the prompts that stand in for buttons when keys are used. AddPlayerControls builds
 * it all under one group and hands the parts to the player's components, reading their keys and
 * flashlight once as it does so. From then on ControlsDisplay copies the player's state onto the
 * group, the carry action and two icons at every late update. The use and drop actions are left to
 * the components that receive them. The two crosshair sprites are painted here as well, from
 * formulas over the picture's square.
 */
#include "content/interface/player_controls.h"

#include "content/interface/widgets.h"
#include "engine/ui/touch_controls.h"
#include "game/items/player_inventory.h"
#include "game/player/modules/pick_up_module.h"
#include "game/player/player.h"
#include "game/player/simple_player_use.h"

namespace Content {

using Lanecrest::SimplePlayerUse;
using Pacewright::Player;
using Pacewright::Modules::PickUpModule;

namespace {

constexpr Color Faint{0.93f, 0.94f, 0.92f, 0.55f};
constexpr Color Ground{0, 0, 0, 0.3f};
constexpr Color Pressed{1, 1, 1, 0.25f};

// An integer because it is also the number of pixels that CrosshairDot paints, which gives one
// pixel to each interface unit.
constexpr int CrosshairSize = 44;
constexpr float ButtonSize = 96;
// A button of 96 and a space of 12.
constexpr float ButtonPitch = 108;
constexpr float UseButtonSize = 132;
constexpr float StickBaseSize = 170;

/// A place in the grid under the right thumb, counted from the corner.
constexpr Anchoring ThumbPlace(float column, float row, float size = ButtonSize) {
    // A place grows up and to the left from its corner, so a button larger than the pitch runs
    // into the next cell. The use button, 132 wide in column 1, covers 108 to 240 from the margin,
    // while column 2 begins at 216.
    return At(Anchor::BottomRight, {-ScreenMargin - column * ButtonPitch, ScreenMargin + row * ButtonPitch},
              Vec2(size));
}

} // namespace

Anchoring UseButtonPlace() {
    return ThumbPlace(1, 1, UseButtonSize);
}

// Takes the larger of the stick's and the buttons' reach on each axis. Across, the buttons count
// as the use button in column 1, 108 + 132 = 240 beyond the margin; up, as the flashlight in row
// 2, 216 + 96 = 312. The sums repeat the places given in AddPlayerControls and must be changed
// with them.
Vec2 ThumbsReach() {
    const Vec2 stick(2 * ScreenMargin + StickBaseSize);
    const Vec2 buttons{ScreenMargin + ButtonPitch + UseButtonSize, ScreenMargin + 2 * ButtonPitch + ButtonSize};
    return glm::max(stick, buttons);
}

namespace {

/// What the controls say of the player's state.
class ControlsDisplay final : public Component {
public:
    // These references are filled by AddPlayerControls and followed without a check at every late
    // update, so none may be missing.
    Ref<Player> player;
    Ref<PickUpModule> carrier;
    Ref<GameObject> flashlight;

    Ref<Group> everything;
    Ref<GameObject> carryAction;
    Ref<Image> crouchIcon;
    Ref<Image> flashlightIcon;

private:
    void OnLateUpdate() override {
        // Fades the group instead of switching it off, which leaves the active states of the
        // actions inside as their components set them.
        everything->alpha = player->Controls.ControlsEnabled ? 1 : 0;
        // Offered when there is either a thing to pick up or a body to take hold of.
        carryAction->SetActive(carrier->Target() != nullptr || carrier->BodyInReach() != nullptr);
        crouchIcon->color = player->CrouchToggled() ? Ink::Amber : Faint;
        flashlightIcon->color = flashlight->IsActive() ? Ink::Amber : Faint;
    }
};

GameObject& AddShownFor(GameObject& parent, Group::ShownFor input) {
    Group& group = AddGroup(parent, input == Group::ShownFor::Touch ? "Touch" : "Keys");
    group.shownFor = input;
    if (input == Group::ShownFor::Touch) {
        // The stick stays under the left thumb in every language.
        group.Object().Add<KeepsDirection>();
    }
    return group.Object();
}

void DressAsDial(GameObject& object, const Color& color) {
    AddIcon(object, Icon::Disc, {}, Ground);
    AddIcon(object, Icon::Ring, {}, color);
}

/// Gives the button's icon.
Image& AddThumbButton(GameObject& parent, std::string_view name, Icon icon, Key key, const Anchoring& place,
                      const Color& color = Faint) {
    GameObject& object = AddBox(parent, std::string(name), place);
    DressAsDial(object, color);
    auto& button = object.Add<TouchButton>();
    button.key = key;
    button.highlight = AddIcon(object, Icon::Disc, {}, Pressed).Object();
    // The icon fills the middle 52 percent, about 50 of 96 units. It is returned, rather than the
    // button, so that ControlsDisplay can recolour it; whoever wants the button must climb from
    // the icon to its parent.
    return AddIcon(object, icon, {.anchorMin = Vec2(0.24f), .anchorMax = Vec2(0.76f)}, color);
}

void AddStickAndLook(GameObject& touch) {
    // The stick has the left 42 percent of the width, up to 66 percent of the height, and looking
    // has everything to the right. The look area also spans the thumb buttons' corner; they are
    // added after it and so come later among the children.
    constexpr float stickShare = 0.42f;
    constexpr float baseSize = StickBaseSize;
    AddBox(touch, std::string(ControlName::Look), {.anchorMin = {stickShare, 0}}).Add<LookArea>();

    GameObject& area = AddBox(touch, std::string(ControlName::Stick), {.anchorMax = {stickShare, 0.66f}});
    GameObject& base = AddBox(area, "Base", At(Anchor::BottomLeft, Vec2(2 * ScreenMargin), Vec2(baseSize)));
    DressAsDial(base, {Vec3(Faint), 0.3f});
    // The stick belongs to the whole area and not to the dial, which is merely the part that is
    // drawn.
    auto& stick = area.Add<TouchStick>();
    stick.base = base.Get<RectTransform>();
    stick.knob =
        AddIcon(base, Icon::Disc, At(Anchor::Centre, {}, Vec2(baseSize * 0.4f)), {Vec3(Faint), 0.4f}).GetRect();
}

/// Something that can be done only now and then. Its name is the term of its prompt, too.
struct Action {
    std::string_view name;
    Icon icon = Icon::Hand;
    Key key = Key::None;
    // The letter drawn on the prompt. It is given apart from `key`, so the two have to be kept the
    // same by hand.
    std::string_view keyCap;
    Anchoring thumbPlace;
    /// Of the prompt, under the middle of the screen.
    float promptDrop = 0;
};

void AddPrompt(GameObject& keys, const Action& action) {
    constexpr float capSize = 30;
    constexpr float plateWidth = 88;
    GameObject& line =
        AddBox(keys, "Prompt", At(Anchor::Centre, {0, -action.promptDrop}, {capSize + plateWidth, capSize}));
    GameObject& cap = AddFill(line, Ink::Shade, At(Anchor::Left, {}, Vec2(capSize))).Object();
    AddOutline(cap, Faint);
    // A plain label, since the letter on a key is not translated, unlike the action's name beside
    // it.
    AddLabel(cap, action.keyCap, {}, Lettering::Small);
    GameObject& plate = AddFill(line, Ink::Shade, At(Anchor::Right, {}, {plateWidth, capSize})).Object();
    AddTerm(plate, action.name, Stretched({4, 0}), Lettering::Small);
}

/// One object that holds both the action's button and its prompt.
GameObject& AddAction(GameObject& parent, const Action& action) {
    // With both under one object, a single SetActive shows or hides the action, and the groups
    // inside pick the button or the prompt by the input in use.
    GameObject& object = AddBox(parent, fmt::format("{} Action", action.name));
    AddThumbButton(AddShownFor(object, Group::ShownFor::Touch), action.name, action.icon, action.key, action.thumbPlace,
                   Ink::White);
    AddPrompt(AddShownFor(object, Group::ShownFor::KeysAndMouse), action);
    return object;
}

void AddCrosshair(GameObject& parent, SimplePlayerUse& use) {
    use.crosshairImage = AddIcon(parent, Icon::Hand, At(Anchor::Centre, {}, Vec2(CrosshairSize)));
    use.crosshair = CrosshairDot();
    use.foundSomething = CrosshairHand();
}

} // namespace

// `player` must already carry all four components fetched here, and the flashlight must be set on
// SimplePlayerUse, because its value is taken now.
void AddPlayerControls(GameObject& canvas, GameObject& player) {
    auto& use = *player.Get<SimplePlayerUse>();
    auto& inventory = *player.Get<Pacewright::PlayerInventory>();
    auto& display = canvas.Add<ControlsDisplay>();
    display.player = player.Get<Player>();
    display.carrier = player.Get<PickUpModule>();
    display.flashlight = use.flashlight;
    display.everything = AddGroup(canvas, "Player Controls");

    GameObject& controls = display.everything->Object();
    GameObject& touch = AddShownFor(controls, Group::ShownFor::Touch);
    AddCrosshair(controls, use);
    AddStickAndLook(touch);

    // The thumb that holds the sprint is the one that steers.
    AddThumbButton(touch, ControlName::Sprint, Icon::Sprint, Key::LeftShift, ThumbPlace(0, 1))
        .Object()
        .GetInParents<TouchButton>()
        ->alsoLooks = true;
    AddThumbButton(touch, ControlName::Jump, Icon::Jump, Key::Space, ThumbPlace(0, 0));
    display.crouchIcon = AddThumbButton(touch, ControlName::Crouch, Icon::Crouch, Key::C, ThumbPlace(1, 0));
    display.flashlightIcon =
        AddThumbButton(touch, ControlName::Flashlight, Icon::Flashlight, use.Flashlight, ThumbPlace(0, 2));

    // The prompts of use and carry hang 56 and 92 below the middle and are 30 high, so both can be
    // read at once with 6 units between them.
    use.interactButton = AddAction(controls, {ControlName::Use, Icon::Hand, use.OpenClose, "E", UseButtonPlace(), 56});
    // Column 2.35 starts 253.8 from the margin, just past the use button's far edge at 240.
    display.carryAction = AddAction(controls, {ControlName::Carry, Icon::Carry, Key::Q, "Q", ThumbPlace(2.35f, 1), 92});
    inventory.dropButton =
        AddAction(controls, {ControlName::Drop, Icon::Drop, inventory.DropKey(), "G", ThumbPlace(2, 0), 300});
}

Sprite CrosshairDot() {
    constexpr int pixels = CrosshairSize;
    static const Sprite dot = Texture::Painted("Crosshair", pixels, pixels, [](Vec2 uv) {
        const float radius = glm::distance(uv, Vec2(0.5f)) * pixels;
        // The colour falls from white to black between 2 and 3 pixels from the middle, but the
        // opacity lasts until 4. At 3 pixels the dot is black and still about 0.53 opaque, a dark
        // rim that keeps it visible on white.
        return Color(Vec3(InverseLerp(3, 2, radius)), 0.8f * InverseLerp(4, 2.5f, radius));
    });
    return dot;
}

Sprite CrosshairHand() {
    constexpr int pixels = 64;
    static const Sprite hand =
        Texture::Painted("Crosshair Hand", pixels, pixels, [icon = SpriteOf(Icon::Hand)](Vec2 uv) {
            const float shade = Ink::Shade.a * InverseLerp(0.5f, 0.46f, glm::distance(uv, Vec2(0.5f)));
            // Sampling 1.4 times as far from the middle shrinks the hand to about 71 percent of
            // the square, inside the disc. The corners would ask for -0.2 or 1.2, so the clamp
            // holds them within the icon.
            const float ink = icon->Sample(glm::clamp((uv - 0.5f) * 1.4f + 0.5f, 0.01f, 0.99f)).a;
            // White where the hand is and black elsewhere. The larger opacity wins, so the hand is
            // not thinned to that of the disc.
            return Color(Vec3(ink), std::max(shade, ink));
        });
    return hand;
}

} // namespace Content

#include "content/interface/conversation_box.h"

#include "content/interface/player_controls.h"
#include "content/interface/widgets.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "game/neighbours/dialogue_box.h"

namespace Content {
namespace {

constexpr Vec2 BoxSize{720, 164};
constexpr float Padding = 20;
constexpr float MarkSize = 24;
constexpr Color Ground{0, 0, 0, 0.78f};

/// On a screen too narrow for the box to lie between the stick and the thumb buttons, it goes up above them.
class KeepsOffTheThumbs final : public Component {
private:
    void OnLateUpdate() override {
        const Vec2 thumbs = ThumbsReach();
        const bool fits = Service<Interface>().Size().x >= BoxSize.x + 2 * thumbs.x;
        const bool areShown = Service<Input>().LastInputWasTouch();
        Object().Get<RectTransform>()->anchoredPosition.y = fits || !areShown ? ScreenMargin : thumbs.y + Padding;
    }
};

} // namespace

void AddConversationBox(GameObject& canvas) {
    using Hollenby::DialogueBox;

    auto& dialogue = canvas.Add<DialogueBox>();
    GameObject& panel = AddBox(canvas, "Conversation");
    dialogue.panel = panel;

    const auto addTapArea = [&](std::string name, const Anchoring& place) -> GameObject& {
        auto& button = AddBox(panel, std::move(name), place).Add<Button>();
        button.clicked.Add(dialogue, &DialogueBox::Continue);
        return button.Object();
    };
    dialogue.backdrop = addTapArea("Anywhere", {});
    // A player who keeps knocking until somebody comes would otherwise skip what is said at the door.
    AddBox(*dialogue.backdrop, "Knocking", UseButtonPlace()).Add<Control>();
    GameObject& box = addTapArea("Continue", At(Anchor::Bottom, {0, ScreenMargin}, BoxSize));
    box.Add<KeepsOffTheThumbs>();
    AddFill(box, Ground);

    const float width = BoxSize.x - 2 * Padding;
    dialogue.speakerText = AddLabel(box, "", At(Anchor::Top, {0, -10}, {width, 34}), Lettering::Body, Align::Leading);
    dialogue.speakerText->color = Ink::Amber;
    dialogue.lineText = AddLabel(box, "", At(Anchor::Top, {0, -46}, {width, 106}), Lettering::Body, Align::Leading);
    dialogue.lineText->style.verticalAlign = VerticalAlign::Top;
    dialogue.continueMark =
        AddIcon(box, Icon::Play, At(Anchor::Bottom, {0, -MarkSize / 2}, Vec2(MarkSize)), Ink::Amber).Object();
}

} // namespace Content

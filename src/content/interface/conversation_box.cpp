#include "content/interface/conversation_box.h"

#include "content/interface/player_controls.h"
#include "content/interface/widgets.h"
#include "engine/ui/control.h"
#include "game/neighbours/dialogue_box.h"

namespace Content {
namespace {

constexpr Vec2 BoxSize{720, 164};
constexpr float Padding = 20;
constexpr float MarkSize = 24;
constexpr Color Ground{0, 0, 0, 0.78f};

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

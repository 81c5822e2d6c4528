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
constexpr float SpeakerTop = 10;
constexpr float SpeakerHeight = 34;
constexpr float LineTop = 46;
/// Three lines of words.
constexpr float LinesHeight = 106;
/// Below the words, for the mark that says there is more.
constexpr float Foot = BoxSize.y - LineTop - LinesHeight;

/// On a screen too narrow for the box to lie between the stick and the thumb buttons at its width, it narrows to the
/// gap between them and grows taller, so that it stays at the foot of the screen, under the face of whoever speaks.
class KeepsOffTheThumbs final : public Component {
public:
    Ref<RectTransform> speaker;
    Ref<RectTransform> line;

private:
    void OnLateUpdate() override {
        const Vec2 thumbs = ThumbsReach();
        const bool areShown = Service<Input>().LastInputWasTouch();
        const float gap = Service<Interface>().Size().x - 2 * thumbs.x;
        const float width = areShown ? std::min(BoxSize.x, gap) : BoxSize.x;
        // The words of the full box, laid out again at the narrower width, with a line more for those broken earlier.
        const float lines = width < BoxSize.x ? LinesHeight * (BoxSize.x / width + 1.0f / 3) : LinesHeight;
        const float height = std::min(LineTop + lines + Foot, thumbs.y - ScreenMargin);
        Object().Get<RectTransform>()->sizeDelta = {width, height};
        speaker->sizeDelta = {width - 2 * Padding, SpeakerHeight};
        line->sizeDelta = {width - 2 * Padding, height - LineTop - Foot};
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
    AddFill(box, Ground);

    const float width = BoxSize.x - 2 * Padding;
    dialogue.speakerText =
        AddLabel(box, "", At(Anchor::Top, {0, -SpeakerTop}, {width, SpeakerHeight}), Lettering::Body, Align::Leading);
    dialogue.speakerText->color = Ink::Amber;
    dialogue.lineText =
        AddLabel(box, "", At(Anchor::Top, {0, -LineTop}, {width, LinesHeight}), Lettering::Body, Align::Leading);
    dialogue.lineText->style.verticalAlign = VerticalAlign::Top;
    auto& narrowing = box.Add<KeepsOffTheThumbs>();
    narrowing.speaker = dialogue.speakerText->Object().Get<RectTransform>();
    narrowing.line = dialogue.lineText->Object().Get<RectTransform>();
    dialogue.continueMark =
        AddIcon(box, Icon::Play, At(Anchor::Bottom, {0, -MarkSize / 2}, Vec2(MarkSize)), Ink::Amber).Object();
}

} // namespace Content

#pragma once

#include "engine/scene/component.h"

class Text;

namespace Hollenby {

/// Shows the running conversation a word at a time. A tap, a click or Enter shows the rest of the line, and then goes
/// on to the next.
class DialogueBox final : public Component {
public:
    /// Active during a conversation. The component does not sit on it.
    Ref<GameObject> panel;
    Ref<Text> speakerText;
    Ref<Text> lineText;
    /// Shown once the line is whole.
    Ref<GameObject> continueMark;
    /// Takes a tap anywhere on the screen, but only while the player has no other use for it.
    Ref<GameObject> backdrop;
    float wordsPerSecond = 9;

    void Continue();

private:
    void OnCreate() override;
    /// Late, so that the key that ends a conversation cannot start it again in the same frame.
    void OnLateUpdate() override;

    void BeginLine();
    void Reveal(std::size_t length);
    bool IsLineWhole() const { return shownLength == line.size(); }

    std::string line;
    std::size_t shownLength = 0;
    float wordsDue = 0;
    std::uint64_t lineFrame = 0;
};

} // namespace Hollenby

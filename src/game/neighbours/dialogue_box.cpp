#include "game/neighbours/dialogue_box.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "services/dialogue.h"

namespace Hollenby {
namespace {

/// Not the use key, which also knocks at a door: a player who keeps knocking until somebody comes would skip lines.
constexpr std::array ContinueKeys{Key::Click, Key::Enter};
/// The end of a sentence takes as long as this many words.
constexpr float SentencePause = 3;

} // namespace

void DialogueBox::OnCreate() {
    Service<Dialogue>().lineChanged.Add(*this, &DialogueBox::BeginLine);
    BeginLine();
}

void DialogueBox::OnLateUpdate() {
    if (!Service<Dialogue>().IsConversationActive()) {
        return;
    }
    const auto& input = Service<Input>();
    SetActive(backdrop, !input.IsCursorLocked());

    wordsDue += DeltaTime() * wordsPerSecond;
    while (wordsDue >= 1 && !IsLineWhole()) {
        Reveal(std::min(line.find(' ', shownLength + 1), line.size()));
        wordsDue -= line[shownLength - 1] == '.' || line[shownLength - 1] == '?' ? SentencePause : 1;
    }

    // The key that began the line is still down in its first frame.
    if (GetClock().Frame() != lineFrame &&
        std::ranges::any_of(ContinueKeys, [&](Key key) { return input.WasKeyPressed(key); })) {
        Continue();
    }
}

void DialogueBox::Continue() {
    if (IsLineWhole()) {
        Service<Dialogue>().Advance();
    } else {
        Reveal(line.size());
    }
}

void DialogueBox::BeginLine() {
    const auto& dialogue = Service<Dialogue>();
    SetActive(panel, dialogue.IsConversationActive());
    SetText(speakerText, dialogue.Speaker());
    line = dialogue.Text();
    lineFrame = GetClock().Frame();
    wordsDue = 1;
    Reveal(0);
}

void DialogueBox::Reveal(std::size_t length) {
    shownLength = length;
    // The rest is there but unseen, so that no word moves as the line grows.
    const std::string_view words = line;
    SetText(lineText, IsLineWhole() ? line
                                    : fmt::format("{}<color=#00000000>{}</color>", words.substr(0, length),
                                                  words.substr(length)));
    SetActive(continueMark, IsLineWhole());
}

} // namespace Hollenby

#pragma once

#include "engine/scene/component.h"

#include <map>

/// What both participants of a conversation are sent, each with the other as the argument. After a start comes exactly
/// one end or one cancel.
namespace Message {
inline constexpr std::string_view OnConversationStart = "OnConversationStart";
inline constexpr std::string_view OnConversationEnd = "OnConversationEnd";
inline constexpr std::string_view OnConversationCancelled = "OnConversationCancelled";
} // namespace Message

/// The same words in each language, by the language's code.
using Translations = std::map<std::string, std::string, std::less<>>;

/// Every line has this one, and it stands in for any other that is missing.
inline constexpr std::string_view DialogueFallbackLanguage = "en";

struct DialogueLine {
    Translations speaker;
    Translations text;
};

using Conversations = std::map<std::string, std::vector<DialogueLine>, std::less<>>;

/// Reads the text of a `dialogue.json`:
///
///     {"speakers": {"ada": {"en": "Ada", …}}, "conversations": {"Title": [{"speaker": "ada", "en": "Hello.", …}]}}
///
/// A broken conversation is left out, with an error that names it.
Conversations ParseConversations(std::string_view json);

/// Runs the conversations of `data/dialogue.json`, one at a time: `Service<Dialogue>()`.
/// A conversation is cancelled when a participant is deactivated or destroyed.
class Dialogue {
public:
    /// Another line is to be shown, or none.
    Event<> lineChanged;

    explicit Dialogue(Runtime& owner);
    Dialogue(Runtime& owner, Conversations all) : runtime(owner), conversations(std::move(all)) {}

    /// False while another one runs, when a participant is inactive, and, with a warning, for an unknown title.
    bool StartConversation(std::string_view title, GameObject* actor, GameObject* conversant);
    bool IsConversationActive() const { return lines != nullptr; }
    bool Involves(const GameObject& object) const;

    /// Goes on to the next line, or ends the conversation after its last. Not at time scale 0.
    void Advance();
    void Cancel() { Finish(Message::OnConversationCancelled); }

    /// In the player's language; empty without a conversation.
    std::string_view Speaker() const;
    std::string_view Text() const;

    const Conversations& All() const { return conversations; }

private:
    void Finish(std::string_view message);
    std::string_view Translate(const Translations& words) const;

    Runtime& runtime;
    Conversations conversations;
    const std::vector<DialogueLine>* lines = nullptr;
    std::size_t lineIndex = 0;
    /// The actor and the conversant.
    std::array<Ref<GameObject>, 2> participants;
};

/// Starts a conversation between its own object and whoever fires it.
class ConversationTrigger final : public Component {
public:
    std::string conversation;

    void Fire(GameObject* interactor = nullptr) {
        Service<Dialogue>().StartConversation(conversation, &Object(), interactor);
    }
};

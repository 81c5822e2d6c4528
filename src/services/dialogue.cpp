/*
 * Runs one conversation at a time as a pointer to its lines and an index into them.
 * StartConversation sets both and tells the participants, Advance moves the index, and Finish
 * clears everything, whether the conversation ended or was cancelled. Each change raises
 * lineChanged, upon which a listener can read Speaker and Text. A small component on each
 * participant cancels the conversation when its object goes.
 */
#include "services/dialogue.h"

#include "engine/core/files.h"
#include "services/localisation.h"

namespace {

/// Stays on an object that has once taken part in a conversation, to notice when it goes.
class Participant final : public Component {
    void OnDisable() override {
        // The component outlives the conversation that added it, so it must first ask whether its
        // object takes part in the present one.
        if (auto& dialogue = Service<Dialogue>(); dialogue.Involves(Object())) {
            dialogue.Cancel();
        }
    }
};

Conversations Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        Log::Error("[Dialogue] Cannot read {}", file.string());
        return {};
    }
    return ParseConversations(*text);
}

void Tell(GameObject* participant, std::string_view message, GameObject* other) {
    if (participant) {
        // A participant that is just being deactivated must still hear of the cancel it caused.
        participant->SendMessageEvenIfInactive(message, other);
    }
}

} // namespace

Dialogue::Dialogue(Runtime& owner) : Dialogue(owner, Load(owner.Settings().assetFolder / "dialogue.json")) {}

bool Dialogue::StartConversation(std::string_view title, GameObject* actor, GameObject* conversant) {
    // A missing participant does not count as away, so a conversation can run with one object or
    // none.
    const auto isAway = [](const GameObject* object) { return object && !object->IsActiveInHierarchy(); };
    if (IsConversationActive() || isAway(actor) || isAway(conversant)) {
        return false;
    }
    const auto found = conversations.find(title);
    if (found == conversations.end() || found->second.empty()) {
        Log::Warning("[Dialogue] There is no conversation called '{}'", title);
        return false;
    }

    // Points into the map, which must not lose or change this entry while the conversation runs.
    lines = &found->second;
    lineIndex = 0;
    participants = {};
    // Whoever hears the start may cancel it at once, and only those who have heard it are told so.
    for (std::size_t i = 0; i < participants.size() && IsConversationActive(); ++i) {
        const auto [participant, other] = i == 0 ? std::pair(actor, conversant) : std::pair(conversant, actor);
        // An object that is both actor and conversant is entered and told only once.
        if (participant && !Involves(*participant)) {
            participants.at(i) = participant;
            participant->GetOrAdd<Participant>();
            Tell(participant, Message::OnConversationStart, other);
        }
    }
    lineChanged.Raise();
    return true;
}

bool Dialogue::Involves(const GameObject& object) const {
    return IsConversationActive() && (participants[0] == &object || participants[1] == &object);
}

void Dialogue::Advance() {
    if (!IsConversationActive() || runtime.GetClock().TimeScale() == 0) {
        return;
    }
    // With two lines, the first call moves from 0 to 1 and shows the second; the next reaches 2
    // and ends the conversation.
    if (++lineIndex < lines->size()) {
        lineChanged.Raise();
    } else {
        Finish(Message::OnConversationEnd);
    }
}

void Dialogue::Finish(std::string_view message) {
    // Cleared before anyone is told, so a handler that cancels again gets no second message, and
    // one that starts another conversation finds the place free.
    if (!std::exchange(lines, nullptr)) {
        return;
    }
    const auto [actor, conversant] = std::exchange(participants, {});
    lineChanged.Raise();
    Tell(actor, message, conversant);
    Tell(conversant, message, actor);
}

std::string_view Dialogue::Speaker() const {
    return lines ? Translate((*lines)[lineIndex].speaker) : std::string_view();
}

std::string_view Dialogue::Text() const {
    return lines ? Translate((*lines)[lineIndex].text) : std::string_view();
}

std::string_view Dialogue::Translate(const Translations& words) const {
    auto found = words.find(runtime.Get<Localisation>().CurrentLanguage().code);
    if (found == words.end()) {
        found = words.find(DialogueFallbackLanguage);
    }
    return found == words.end() ? std::string_view() : found->second;
}

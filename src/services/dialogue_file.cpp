/*
 * Turns the text of the dialogue file into conversations, joining each line with the translated
 * name of its speaker; errors are thrown below and caught per conversation.
 */
#include "services/dialogue.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

Translations ReadWords(const Json& json) {
    auto words = json.get<Translations>();
    if (!words.contains(DialogueFallbackLanguage)) {
        throw std::runtime_error("a line or a name has no English text");
    }
    return words;
}

std::vector<DialogueLine> ReadLines(const Json& json, const Json& speakers) {
    if (!json.is_array() || json.empty()) {
        throw std::runtime_error("it is not a list of lines");
    }
    std::vector<DialogueLine> lines;
    // Each line is copied, because its speaker entry is removed to leave nothing but languages for
    // ReadWords.
    for (Json line : json) {
        const Json& speaker = speakers.at(line.at("speaker").get<std::string>());
        line.erase("speaker");
        lines.push_back({ReadWords(speaker), ReadWords(line)});
    }
    return lines;
}

} // namespace

Conversations ParseConversations(std::string_view json) {
    Conversations conversations;
    Guarded(LogLevel::Error, "[Dialogue] The dialogue file is broken: ", [&] {
        const Json file = Json::parse(json);
        for (const auto& entry : file.at("conversations").items()) {
            // The inner guard confines an error to one conversation. ReadLines finishes before
            // emplace begins, so no half-read conversation is stored.
            Guarded(LogLevel::Error, fmt::format("[Dialogue] The conversation '{}' is broken: ", entry.key()),
                    [&] { conversations.emplace(entry.key(), ReadLines(entry.value(), file.at("speakers"))); });
        }
    });
    return conversations;
}

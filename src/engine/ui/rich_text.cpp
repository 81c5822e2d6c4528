/*
 * Splits marked-up text into letters and a colour for each. `Parse` tries to take a tag at every
 * position and otherwise takes one letter, so each round shortens the rest and the loop ends. Open
 * colours form a stack, and a closing tag brings back the one outside it: "a<color=red>b</color>c"
 * gives "abc" with only the b coloured.
 */
#include "engine/ui/rich_text.h"

#include <utf8.h>

#include <array>
#include <charconv>

namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> NamedColors{
    {{"red", "#FF0000"}, {"green", "#00FF00"}, {"yellow", "#FFEB04"}, {"white", "#FFFFFF"}, {"grey", "#808080"}}};

std::optional<Color> ParseColor(std::string_view code) {
    for (const auto& [name, hex] : NamedColors) {
        code = code == name ? hex : code;
    }
    if (!code.starts_with('#') || (code.size() != 7 && code.size() != 9)) {
        return {};
    }
    // Six digits leave the alpha at white's 1.
    Color color = Colors::White;
    code.remove_prefix(1);
    for (int channel = 0; !code.empty(); ++channel, code.remove_prefix(2)) {
        std::uint8_t value = 0;
        // Both digits must be read, so "1G" fails although its first digit is valid. "80" gives
        // 128 / 255, about 0.5.
        if (std::from_chars(code.data(), code.data() + 2, value, 16).ptr != code.data() + 2) {
            return {};
        }
        color[channel] = static_cast<float>(value) / 255;
    }
    return color;
}

/// Takes a tag off the front of `rest`, if one is there.
bool TakeTag(std::string_view& rest, std::vector<Color>& open) {
    // With no colour open, a closing tag stays in the text as ordinary letters.
    if (rest.starts_with(ClosingTag) && !open.empty()) {
        open.pop_back();
        rest.remove_prefix(ClosingTag.size());
        return true;
    }
    const std::size_t end = rest.starts_with(OpeningTag) ? rest.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return false;
    }
    // On a bad colour `rest` is left as it was, and the tag is shown letter by letter.
    const std::optional<Color> color = ParseColor(rest.substr(OpeningTag.size(), end - OpeningTag.size()));
    if (color) {
        open.push_back(*color);
        rest.remove_prefix(end + 1);
    }
    return color.has_value();
}

} // namespace

RichText RichText::Parse(std::string_view utf8) {
    // `utf8::next` throws on invalid bytes, so they are replaced first. `rest` looks into this
    // string, which must outlive the loop.
    const std::string valid = utf8::replace_invalid(utf8);
    RichText rich;
    std::vector<Color> open;
    for (std::string_view rest = valid; !rest.empty();) {
        if (!TakeTag(rest, open)) {
            const auto* next = rest.begin();
            rich.letters.push_back(utf8::next(next, rest.end()));
            rich.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
            rest = {next, rest.end()};
        }
    }
    return rich;
}

/*
 * Cuts, counts and trims text; whatever counts characters first works on a repaired copy, because
 * the unchecked steps of utf8cpp look neither for broken bytes nor for the end.
 */
#include "services/characters.h"

#include <utf8.h>

namespace {

std::string Repaired(std::string_view text) {
    // The blank keeps a character that is cut off by the end of the text from being an error.
    std::string repaired = utf8::replace_invalid(std::string(text) + ' ');
    // The blank is a single valid byte, so it is still the last one after the repair. Empty text
    // comes back empty.
    repaired.pop_back();
    return repaired;
}

} // namespace

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::string valid = Repaired(text);
    auto end = valid.begin();
    for (; count > 0 && end != valid.end(); --count) {
        utf8::unchecked::next(end);
    }
    valid.erase(end, valid.end());
    return valid;
}

std::string LastCharacters(std::string_view text, std::size_t count) {
    std::string valid = Repaired(text);
    auto begin = valid.end();
    for (; count > 0 && begin != valid.begin(); --count) {
        utf8::unchecked::prior(begin);
    }
    valid.erase(valid.begin(), begin);
    return valid;
}

std::size_t CharacterCount(std::string_view text) {
    const std::string valid = Repaired(text);
    return utf8::unchecked::distance(valid.begin(), valid.end());
}

// The result points into the caller's text and must not outlive it. For "  a b " it starts at 2
// and has 4 + 1 - 2 = 3 bytes.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(whiteSpace) + 1 - first);
}

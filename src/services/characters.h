#pragma once

#include <string>
#include <string_view>

// These count the characters of UTF-8 text, not its bytes. What they return is valid, even if `text` was not.

std::string FirstCharacters(std::string_view text, std::size_t count);
std::string LastCharacters(std::string_view text, std::size_t count);
std::size_t CharacterCount(std::string_view text);

/// Without the white space at either end.
std::string_view Trimmed(std::string_view text);

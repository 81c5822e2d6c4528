#pragma once

#include "engine/core/maths.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A text with its colour tags taken out. Anything else in angle brackets is ordinary text.
struct RichText {
    std::u32string letters;
    /// One for each letter; nothing where no tag holds.
    std::vector<std::optional<Color>> colors;

    /// Bytes that are not UTF-8 become the replacement character.
    static RichText Parse(std::string_view utf8);
};

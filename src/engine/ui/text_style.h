#pragma once

#include <cstdint>

/// `Leading` is left, but right for a script that is read from the right.
enum class Align : std::uint8_t { Left, Centre, Right, Leading };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    /// The height of a line in interface units. A Latin or Cyrillic letter is half as wide.
    float fontSize = 28;
    /// Above 0, a text that does not fit its rectangle shrinks until it does, but not below this.
    float minFontSize = 0;
    /// From one line to the next, in lines.
    float lineSpacing = 1.1f;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wraps = true;
    /// A hard black shadow keeps it readable over any picture.
    bool hasShadow = true;

    bool operator==(const TextStyle&) const = default;
};

/// The style in a layout that runs from the right, where the sides swap and the leading one is the right.
constexpr TextStyle Mirrored(TextStyle style) {
    if (style.align == Align::Left || style.align == Align::Leading) {
        style.align = Align::Right;
    } else if (style.align == Align::Right) {
        style.align = Align::Left;
    }
    return style;
}

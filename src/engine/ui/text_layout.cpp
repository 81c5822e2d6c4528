#include "engine/ui/text_layout.h"

#include "engine/ui/rich_text.h"

#include <limits>
#include <numeric>

namespace {

/// The lettering is drawn for even sizes.
constexpr float ShrinkStep = 2;
constexpr float FitTolerance = 0.5f;

bool IsRightToLeftLetter(char32_t letter) {
    return letter >= 0x0590 && letter <= 0x08FF;
}

/// A line that holds any such letter is read from the right, even if it opens with the name of a key.
bool IsRightToLeft(std::u32string_view letters) {
    return std::ranges::any_of(letters, IsRightToLeftLetter);
}

/// The letters from `first` up to `end`. Its width is in heights of a line.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
    bool isRightToLeft = false;
};

/// Knows how wide each letter is, and so can try many widths without shaping again.
class LineBreaker {
public:
    LineBreaker(Fonts& fonts, std::u32string_view text) : letters(text), advances(text.size()) {
        for (std::size_t first = 0; first <= letters.size(); first = paragraphs.back().end + 1) {
            const std::size_t end = std::min(letters.find(U'\n', first), letters.size());
            const std::u32string_view paragraph = letters.substr(first, end - first);
            paragraphs.push_back({.first = first, .end = end, .isRightToLeft = IsRightToLeft(paragraph)});
            for (const ShapedGlyph& glyph : fonts.Shape(paragraph, paragraphs.back().isRightToLeft)) {
                advances.at(first + glyph.letter) += glyph.advance;
            }
        }
    }

    /// Breaks at blanks only: a word that is too long sticks out.
    std::vector<Line> Break(float width) const {
        std::vector<Line> lines;
        for (const Line& paragraph : paragraphs) {
            for (std::size_t first = paragraph.first; first <= paragraph.end; first = lines.back().end + 1) {
                const std::size_t end = EndOfLine(first, paragraph.end, width);
                lines.push_back({first, end, WidthOf(first, end), paragraph.isRightToLeft});
            }
        }
        return lines;
    }

private:
    std::size_t EndOfLine(std::size_t first, std::size_t limit, float width) const {
        const auto endOfWord = [&](std::size_t from) { return std::min(letters.find(U' ', from), limit); };
        std::size_t end = endOfWord(first);
        while (end < limit && WidthOf(first, endOfWord(end + 1)) <= width) {
            end = endOfWord(end + 1);
        }
        return end;
    }

    float WidthOf(std::size_t first, std::size_t end) const {
        const auto part = std::span(advances).subspan(first, end - first);
        return std::accumulate(part.begin(), part.end(), 0.0f);
    }

    std::u32string_view letters;
    std::vector<float> advances;
    std::vector<Line> paragraphs;
};

/// In heights of a line.
Vec2 ExtentOf(const std::vector<Line>& lines, float lineSpacing) {
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + static_cast<float>(lines.size() - 1) * lineSpacing};
}

/// The share of the spare width that lies to the left of a line.
float ShareToTheLeft(Align align, bool isRightToLeft) {
    if (align == Align::Centre) {
        return 0.5f;
    }
    return align == Align::Right || (align == Align::Leading && isRightToLeft) ? 1 : 0;
}

float ShareAbove(VerticalAlign align) {
    if (align == VerticalAlign::Middle) {
        return 0.5f;
    }
    return align == VerticalAlign::Bottom ? 1 : 0;
}

} // namespace

TextLayout::TextLayout(Fonts& fonts, std::string_view text, const TextStyle& wantedStyle, const Vec2& wantedBox)
    : style(wantedStyle), box(wantedBox), fontSize(style.fontSize) {
    const RichText rich = RichText::Parse(text);
    const LineBreaker breaker(fonts, rich.letters);

    std::vector<Line> lines;
    Vec2 extent;
    while (true) {
        lines = breaker.Break(style.wraps ? (box.x + FitTolerance) / fontSize : std::numeric_limits<float>::max());
        extent = ExtentOf(lines, style.lineSpacing) * fontSize;
        overflows = glm::any(glm::greaterThan(extent, box + FitTolerance));
        if (!overflows || style.minFontSize <= 0 || fontSize <= style.minFontSize) {
            break;
        }
        fontSize = std::max(fontSize - ShrinkStep, style.minFontSize);
    }

    lineCount = static_cast<int>(lines.size());
    float baseline = box.y - (box.y - extent.y) * ShareAbove(style.verticalAlign) - Fonts::Ascent * fontSize;
    for (const Line& line : lines) {
        float x = (box.x - line.width * fontSize) * ShareToTheLeft(style.align, line.isRightToLeft);
        const auto letters = std::u32string_view(rich.letters).substr(line.first, line.end - line.first);
        for (const ShapedGlyph& glyph : fonts.Shape(letters, line.isRightToLeft)) {
            if (letters[glyph.letter] != U' ') {
                const Vec2 pen = Vec2(x, baseline) + glyph.offset * fontSize;
                glyphs.push_back({glyph.id, pen, rich.colors[line.first + glyph.letter]});
            }
            x += glyph.advance * fontSize;
        }
        baseline -= style.lineSpacing * fontSize;
    }
}

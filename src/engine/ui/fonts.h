#pragma once

#include "engine/ui/glyph_atlas.h"

#include <map>
#include <string_view>

/// A glyph of one of the two faces.
struct GlyphId {
    /// From the outline face, which has the scripts that the recorder's lettering lacks.
    bool isFallback = false;
    std::uint32_t index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// Lengths are in heights of a line.
struct ShapedGlyph {
    GlyphId id;
    /// The first of the letters that it stands for.
    std::size_t letter = 0;
    Vec2 offset;
    float advance = 0;
};

/// The recorder's bitmap lettering, with an outline face behind it. Glyphs are drawn for the very size at which they
/// are shown, so they are sharp on any screen.
class Fonts {
public:
    /// From the top of a line down to its baseline, in heights of a line.
    static constexpr float Ascent = 26.0f / 32;

    /// Throws a `std::runtime_error` that names a font which is not there.
    explicit Fonts(const std::filesystem::path& folder = "/usr/share/fonts");
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    bool HasGlyphsFor(std::string_view utf8) const;
    /// One line, joined and ordered from left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view letters, bool isRightToLeft);
    /// `lineHeight` is in pixels.
    const GlyphPicture& PictureOf(GlyphId glyph, int lineHeight);
    /// For when the sizes drawn so far will not be needed again.
    void ForgetPictures();

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    GlyphAtlas atlas;
    std::map<std::pair<int, GlyphId>, GlyphPicture> pictures;
};

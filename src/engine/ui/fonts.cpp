/*
 * Shapes lines of text and draws their glyphs from two faces: bitmap lettering, and an outline
 * face for the letters that it lacks. `Shape` works at one fixed size and answers in heights of a
 * line, so its result does not depend on the screen. `PictureOf` draws a glyph for the pixel
 * height asked for and keeps the picture until `ForgetPictures`. Both use the same faces, so each
 * selects the size it needs before it loads anything.
 */
#include "engine/ui/fonts.h"

#include <fmt/format.h>
#include <raqm.h>
#include <utf8.h>

#include <stdexcept>

namespace {

/// Shaping happens at one size, so that a text breaks in the same places on every screen.
constexpr int ShapingSize = 32;
// Raqm gives positions in 64ths of a pixel, so a line of 32 pixels is 2048 of them.
constexpr float SubpixelsPerLine = 64.0f * ShapingSize;
constexpr int LargestStrike = 32;
/// From the size of a title up, the lettering is a small strike enlarged, blocks and all, as a recorder's is.
constexpr int TitleSize = 96;
constexpr int BlockyStrike = 16;
/// The outline face's em and the lift of its baseline, in heights of a line, that make it sit well with the other.
constexpr float FallbackEm = 0.86f;
constexpr float FallbackLift = 0.08f;

/// The capital I is so much narrower than its cell that it would split a word in two. This comes off each side.
constexpr float NarrowCapitalTrim = 2.0f / 32;

// Makes a C library's own freeing function the deleter of a `unique_ptr`.
template <auto Free> struct Freeing {
    void operator()(auto* handle) const { Free(handle); }
};

using Library = std::unique_ptr<FT_LibraryRec_, Freeing<FT_Done_FreeType>>;
using Face = std::unique_ptr<FT_FaceRec_, Freeing<FT_Done_Face>>;
using Shaper = std::unique_ptr<raqm_t, Freeing<raqm_destroy>>;

Library OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("FreeType cannot be started");
    }
    return Library(library);
}

Face OpenFace(const Library& library, const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), file.c_str(), 0, &face) != 0) {
        throw std::runtime_error(fmt::format("The font {} is missing", file.string()));
    }
    return Face(face);
}

// A line of 20 pixels asks for a strike of 20, one of 60 for 32, and one of 96 for only 16.
// `Rescaled` makes up the difference.
int SourceSizeFor(int lineHeight) {
    return lineHeight >= TitleSize ? BlockyStrike : std::min(lineHeight, LargestStrike);
}

/// Selects the smallest bitmap size that is at least `lineHeight`, and gives it.
int SelectStrike(FT_Face face, int lineHeight) {
    const std::span strikes(face->available_sizes, static_cast<std::size_t>(face->num_fixed_sizes));
    // Takes the first that is tall enough, which is the smallest only as long as the face lists
    // its sizes in rising order.
    const auto found = std::ranges::find_if(strikes, [=](const auto& strike) { return strike.height >= lineHeight; });
    if (found == strikes.end()) {
        throw std::runtime_error("The lettering lacks its larger sizes");
    }
    FT_Select_Size(face, static_cast<int>(found - strikes.begin()));
    return found->height;
}

void SelectOutlineSize(FT_Face face, int lineHeight) {
    // FreeType takes 64ths of a point, and without a resolution a point is a pixel. A line of 32
    // gives 32 * 0.86 * 64, rounded to 1761.
    FT_Set_Char_Size(face, 0, std::lround(static_cast<float>(lineHeight) * FallbackEm * 64), 0, 0);
}

GlyphCoverage Render(FT_Face face, std::uint32_t index) {
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        // A glyph that cannot be loaded is empty, and the atlas turns it into a blank picture.
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphCoverage glyph{{bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (int y = 0; y < glyph.size.y; ++y) {
        // Rows are a pitch apart, which may be more than the width needs.
        const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.size.x; ++x) {
            const bool isOneBit = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
            // A one-bit row holds eight pixels to a byte, the leftmost in the highest bit: x = 10
            // is bit 5 of byte 1.
            glyph.values.push_back(isOneBit ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x]);
        }
    }
    return glyph;
}

/// The mean of `source` over `window`, which is in its own pixels.
float MeanOver(const GlyphCoverage& source, const Rect& window) {
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(window.min)), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(window.max)), source.size);
    float sum = 0;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            // Each pixel counts by the area it shares with the window. At scale 1.5, target pixel
            // 1 spans 0.67 to 1.33 in the source, so it is half pixel 0 and half pixel 1.
            const Vec2 shared = window.Overlap({Vec2(x, y), Vec2(x + 1, y + 1)}).Size();
            sum += shared.x * shared.y * static_cast<float>(source.values[y * source.size.x + x]);
        }
    }
    // Divided by the whole window, so whatever part of it lies beyond the glyph counts as empty.
    return sum / (window.Size().x * window.Size().y);
}

/// Each source pixel stays a square with hard edges; only a pixel that an edge runs through is grey.
GlyphCoverage Rescaled(const GlyphCoverage& source, float scale) {
    // The size is rounded up so that a partly covered last column is kept: 5 pixels at 1.5 become
    // 8, the last one half covered.
    GlyphCoverage scaled{glm::ceil(Vec2(source.size) * scale), glm::round(Vec2(source.corner) * scale)};
    for (int y = 0; y < scaled.size.y; ++y) {
        for (int x = 0; x < scaled.size.x; ++x) {
            const float mean = MeanOver(source, {Vec2(x, y) / scale, Vec2(x + 1, y + 1) / scale});
            scaled.values.push_back(static_cast<std::uint8_t>(std::min(std::lround(mean), 255L)));
        }
    }
    return scaled;
}

} // namespace

struct Fonts::Faces {
    explicit Faces(const std::filesystem::path& folder)
        : library(OpenLibrary()), lettering(OpenFace(library, folder / "opentype/terminus/terminus-bold.otb")),
          fallback(OpenFace(library, folder / "truetype/dejavu/DejaVuSans-Bold.ttf")) {}

    // A letter that neither face has also gets the fallback, where its index is 0.
    FT_Face For(char32_t letter) const {
        return FT_Get_Char_Index(lettering.get(), letter) != 0 ? lettering.get() : fallback.get();
    }

    GlyphCoverage Draw(GlyphId glyph, int lineHeight) const {
        if (glyph.isFallback) {
            // Selected for every glyph, since shaping or another line height may have left the
            // face at a different size.
            SelectOutlineSize(fallback.get(), lineHeight);
            return Render(fallback.get(), glyph.index);
        }
        const int strike = SelectStrike(lettering.get(), SourceSizeFor(lineHeight));
        return Rescaled(Render(lettering.get(), glyph.index),
                        static_cast<float>(lineHeight) / static_cast<float>(strike));
    }

    // Comes before the faces because they are opened with it, and because members are destroyed in
    // reverse: the faces must be gone before the library is.
    Library library;
    Face lettering;
    Face fallback;
};

Fonts::Fonts(const std::filesystem::path& folder) : faces(std::make_unique<Faces>(folder)) {}

Fonts::~Fonts() = default;

bool Fonts::HasGlyphsFor(std::string_view utf8) const {
    // Validity is checked first, as the conversion throws on malformed text. A line break needs no
    // glyph.
    return utf8::is_valid(utf8) && std::ranges::all_of(utf8::utf8to32(utf8), [this](char32_t letter) {
               return letter == U'\n' || FT_Get_Char_Index(faces->For(letter), letter) != 0;
           });
}

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view letters, bool isRightToLeft) {
    SelectStrike(faces->lettering.get(), ShapingSize);
    SelectOutlineSize(faces->fallback.get(), ShapingSize);

    const std::vector<std::uint32_t> codes(letters.begin(), letters.end());
    const Shaper shaper(raqm_create());
    if (codes.empty() || !raqm_set_text(shaper.get(), codes.data(), codes.size())) {
        return {};
    }
    raqm_set_par_direction(shaper.get(), isRightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    // Hinting would fit the outlines to the grid of the shaping size, which is seldom the size
    // they are drawn at.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Each letter chooses its own face, so one line may mix the two.
        raqm_set_freetype_face_range(shaper.get(), faces->For(codes[i]), i, 1);
    }

    std::size_t count = 0;
    // A layout that fails leaves the count at 0, and the line comes out empty.
    const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    std::vector<ShapedGlyph> shaped;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        const bool isFallback = glyph.ftface == faces->fallback.get();
        const float trim = letters[glyph.cluster] == U'I' ? NarrowCapitalTrim : 0;
        const Vec2 offset = Vec2(glyph.x_offset, glyph.y_offset) / SubpixelsPerLine;
        shaped.push_back({.id = {isFallback, glyph.index},
                          .letter = glyph.cluster,
                          .offset = offset + Vec2(-trim, isFallback ? FallbackLift : 0),
                          .advance = static_cast<float>(glyph.x_advance) / SubpixelsPerLine - 2 * trim});
    }
    return shaped;
}

// The reference outlasts later calls, since a map does not move its entries, but not
// `ForgetPictures`.
const GlyphPicture& Fonts::PictureOf(GlyphId glyph, int lineHeight) {
    const auto [entry, isNew] = pictures.try_emplace({lineHeight, glyph});
    if (isNew) {
        entry->second = atlas.Add(faces->Draw(glyph, lineHeight));
    }
    return entry->second;
}

void Fonts::ForgetPictures() {
    pictures.clear();
    atlas = {};
}

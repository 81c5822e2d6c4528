/*
 * Checks the geometry that the interface produces: rectangles on the screen, vertices and batches
 * in the draw list, and glyphs set by the fonts. Tests put boxes on the canvas, then read
 * ScreenRectOf, the list returned by Draw or a TextLayout made directly. Boxes are placed from the
 * bottom left with y upwards, whereas screen results count y downwards from the top.
 */
#include "engine/ui/lists.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "support/log_recorder.h"
#include "ui_test.h"

namespace {

class Drawing : public UiTest {
protected:
    TextLayout Set(std::string_view text, const Vec2& box, const TextStyle& style = {.fontSize = 20}) {
        return {runtime.Get<Fonts>(), text, style, box};
    }
};

TEST_F(Drawing, ACornerKeepsItsDistanceAndItsShareOfTheHeightOnEveryScreen) {
    GameObject& corner = canvas.AddChild("Corner");
    corner.Add<RectTransform>(Anchoring{{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {90, 90}});

    display.size = {1680, 720};
    // At 720 high a unit is one pixel: the right edge is 1680 - 10 and the left is 90 less. At
    // 1440 high it is two, so the margin becomes 20 and the side 180, whatever the width.
    EXPECT_EQ(ScreenRectOf(corner), (Rect{{1580, 10}, {1670, 100}}));
    display.size = {1920, 1440};
    EXPECT_EQ(ScreenRectOf(corner), (Rect{{1720, 20}, {1900, 200}}));
}

TEST_F(Drawing, GroupsFadeAndMasksCutWhatIsInsideThem) {
    GameObject& window = Box(canvas, {100, 100}, {200, 200});
    window.Add<ClipMask>();
    window.Add<Group>().alpha = 0.5f;
    Box(window, {100, 100}, {400, 400}).Add<Image>().fillAmount = 0.5f;
    // Wholly above the window, so it is left out and the six vertices below belong to the other
    // image.
    Box(window, {0, 900}, {50, 50}).Add<Image>();

    const DrawList& list = interface.Draw();

    ASSERT_EQ(list.vertices.size(), 6U);
    EXPECT_EQ(list.batches.front().scissor, ScreenRectOf(window));
    EXPECT_NEAR(list.vertices[0].color[3], 128, 1);
    // The image runs from x 200 to 600 and half of it is filled, hence 400. The mask's right edge
    // at 300 does not shorten the quad: cutting is left to the scissor.
    EXPECT_EQ(list.vertices[1].pixel.x, 400);
}

TEST_F(Drawing, EveryTexelOfAGlyphIsOnePixelAtAnyWindowSize) {
    Box(canvas, {33.3f, 71.7f}, {600, 90}).Add<Text>().SetText("Night Ночь ليلة");
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), {1017, 611}, {3840, 2160}}) {
        display.size = size;
        const DrawList& list = interface.Draw();
        // Thirteen letters, 5 + 4 + 4, with two quads each and six vertices a quad; the blanks
        // draw nothing.
        ASSERT_EQ(list.vertices.size(), 2 * 13 * 6U);
        for (auto quad = list.vertices.begin(); quad != list.vertices.end(); quad += 6) {
            const Vec2 texels = (quad[2].uv - quad[0].uv) * Vec2(GlyphAtlas::PageSize);
            // The box has a fractional corner, yet each glyph must begin on a whole pixel.
            EXPECT_LT(glm::distance(quad[0].pixel, glm::round(quad[0].pixel)), 0.01f);
            EXPECT_LT(glm::distance(glm::abs(quad[2].pixel - quad[0].pixel), texels), 0.01f);
        }
    }
}

TEST_F(Drawing, TextWrapsAtBlanksThenShrinksThenOverflows) {
    const TextLayout wrapped = Set("one two", {50, 60});
    EXPECT_FALSE(wrapped.overflows);
    EXPECT_LT(wrapped.glyphs[3].pen.y, wrapped.glyphs[2].pen.y);

    const TextStyle shrinking{.fontSize = 20, .minFontSize = 12};
    // A single word has no blank to break at, so the size drops from 20 to 14; the longer word
    // fails even at 12.
    EXPECT_EQ(Set("lasagne", {50, 60}, shrinking).fontSize, 14);
    EXPECT_TRUE(Set("washing-machine", {50, 60}, shrinking).overflows);
}

TEST_F(Drawing, AShownTextThatCannotBeReadWarnsOnceForItsWords) {
    LogRecorder log;
    Text& label = Box(canvas, {0, 0}, {50, 60}).Add<Text>();
    label.style = {.fontSize = 20, .minFontSize = 12};
    label.SetText("lasagne");
    interface.Draw();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    label.SetText("washing-machine");
    interface.Draw();
    interface.Draw();
    EXPECT_EQ(log.Count(LogLevel::Warning, "does not fit"), 1);

    label.SetText("\u0416\u4e00");
    interface.Draw();
    EXPECT_EQ(log.Count(LogLevel::Warning, "No font has every letter"), 1);
}

TEST_F(Drawing, ArabicIsJoinedAndRunsFromTheRightWithItsNumberTheRightWayRound) {
    const std::vector<ShapedGlyph> glyphs = runtime.Get<Fonts>().Shape(U"ببب 12", true);

    std::vector<std::size_t> letters;
    std::ranges::transform(glyphs, std::back_inserter(letters), &ShapedGlyph::letter);
    // Glyphs come in screen order from the left: the digits 1 and 2, the blank, then the three
    // letters from last to first. The ids below differ because the same letter takes its final,
    // middle and initial shape.
    ASSERT_THAT(letters, testing::ElementsAre(4, 5, 3, 2, 1, 0));
    EXPECT_NE(glyphs[3].id, glyphs[4].id);
    EXPECT_NE(glyphs[4].id, glyphs[5].id);
}

TEST_F(Drawing, ColourTagsColourAndAnythingElseIsShownAsItIs) {
    const TextLayout tagged = Set("a<color=#FF0000>b</color>c", {500, 60});
    ASSERT_EQ(tagged.glyphs.size(), 3U);
    EXPECT_EQ(tagged.glyphs[1].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(tagged.glyphs[2].color);

    // A bad colour, an unfinished tag, a closing tag without an opening one and a byte that is not
    // UTF-8: each byte yields one glyph, so nothing is swallowed.
    for (const std::string_view plain : {"<color=#GG0000>", "<color=", "</color>", "a\xffz"}) {
        EXPECT_EQ(Set(plain, {500, 60}).glyphs.size(), plain.size()) << plain;
    }
}

TEST_F(Drawing, AMirroredLayoutPutsEveryRectangleOnItsOtherSideExceptWhatKeepsDirection) {
    GameObject& corner = canvas.AddChild("Corner");
    corner.Add<RectTransform>(Anchoring{{0, 1}, {0, 1}, {0, 1}, {10, -10}, {90, 90}});
    GameObject& grid = Box(canvas, {0, 0}, {400, 100});
    grid.Add<GridLayout>().columns = 2;
    GameObject& firstCell = grid.AddChild("Cell");
    grid.AddChild("Cell");
    GameObject& kept = Box(canvas, {0, 0}, {1280, 720});
    kept.Add<KeepsDirection>();
    GameObject& stick = Box(kept, {20, 20}, {100, 100});

    interface.SetIsMirrored(true);
    Step();

    // On a width of 1280, a left margin of 10 turns into a right edge at 1270. The grid moves to
    // 880..1280 and its first cell takes the right half. The stick's parent keeps direction, so
    // the stick stays at 20.
    EXPECT_EQ(ScreenRectOf(corner), (Rect{{1180, 10}, {1270, 100}}));
    EXPECT_EQ(ScreenRectOf(firstCell), (Rect{{1080, 620}, {1280, 680}}));
    EXPECT_EQ(ScreenRectOf(stick), (Rect{{20, 600}, {120, 700}}));
}

TEST_F(Drawing, AMirroredLayoutFillsFromTheRightAndSetsTextOnTheOtherSideTheRightWayRound) {
    Image& bar = Box(canvas, {100, 300}, {200, 20}).Add<Image>();
    bar.fillAmount = 0.25f;
    Text& label = Box(canvas, {600, 300}, {400, 60}).Add<Text>();
    label.style = {.fontSize = 20, .align = Align::Left};
    label.SetText("Night");
    interface.SetIsMirrored(true);

    const DrawList& list = interface.Draw();

    ASSERT_EQ(list.vertices.size(), 6 * (1 + 2 * 5U));
    // The bar's 100..300 becomes 980..1180, and a quarter of its 200 is filled from the right:
    // 1130..1180.
    EXPECT_EQ(list.vertices[0].pixel.x, 1130);
    EXPECT_EQ(list.vertices[1].pixel.x, 1180);
    const auto glyphs = std::span(list.vertices).subspan(6);
    const auto rightmost = std::ranges::max(glyphs, {}, [](const DrawList::Vertex& vertex) { return vertex.pixel.x; });
    EXPECT_NEAR(rightmost.pixel.x, 1280 - 600, 8) << "a text kept to the left keeps to the right";
    // Screen x and texture x grow together in each quad, so the letters change side without being
    // flipped.
    for (auto quad = glyphs.begin(); quad != glyphs.end(); quad += 6) {
        EXPECT_LT(quad[0].pixel.x, quad[1].pixel.x);
        EXPECT_LT(quad[0].uv.x, quad[1].uv.x);
    }
}

TEST_F(Drawing, AMissingFontIsNamed) {
    EXPECT_THAT([&] { Fonts(saveFolder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("terminus-bold.otb")));
}

} // namespace

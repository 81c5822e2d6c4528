/*
 * Draws small pictures for walls, papers and screens out of a few shared figures. Bust, TallFigure
 * and House set down their parts in a fixed order, back to front, and the scenes place them on a
 * backdrop. A scene works in places from 0 to 1, so it paints the same way on a whole canvas or on
 * a quarter of one. Portraits, Scenes and Papers hand out the quarters, while Mirror, Static and
 * Broadcast use the whole canvas. Veils, stains and grain come after the figures they are meant to
 * cover.
 */
#include "content/materials/painters.h"

namespace Content::Painters {
namespace {

constexpr Color Flesh = Ink(0xdcb898);
// Also the lettering of the calendar's heading and the pale scratches on the spoilt portrait, so a
// change here shows there too.
constexpr Color Newsprint = Ink(0xd8d2bc);
constexpr Color Print = Ink(0x282420);

struct Sitter {
    Color hair;
    Color clothes;
    /// How far the hair hangs, in heads.
    float hairLength = 0;
};

constexpr Sitter Mother{Ink(0x50301c), Ink(0x7c3840), 1.1f};
constexpr Sitter Father{Ink(0x302820), Ink(0x3c4450)};
constexpr Sitter Child{Ink(0xa87c3c), Ink(0xc0a848), 0.7f};

/// A head whose half height is `size`, on shoulders.
void Bust(Canvas& canvas, const Sitter& sitter, Vec2 head, float size) {
    const auto at = [&](float x, float y) { return head + Vec2{x, y} * size; };
    // Longer hair lowers the centre by as much as it adds to the half height, so the crown stays
    // 1.2 heads up and just the lower end moves: 0.6 heads down for Father, 1.59 for Mother.
    canvas.Oval(at(0, 0.3f - sitter.hairLength * 0.45f),
                Vec2{0.9f + sitter.hairLength * 0.2f, 0.9f + sitter.hairLength * 0.45f} * size, sitter.hair);
    canvas.Oval(at(0, -2.1f), Vec2{1.75f, 0.95f} * size, sitter.clothes);
    // The body runs six heads down but stops at the bottom edge. At size 0.19 and a head at 0.6 it
    // would reach -0.54, and is cut at 0.
    canvas.Rect({at(-1.75f, 0).x, std::max(at(0, -6).y, 0.0f)}, at(1.75f, -2.1f), sitter.clothes);
    canvas.Oval(at(0, -1.05f), Vec2{0.36f, 0.5f} * size, Flesh * Grey(0.75f));
    canvas.Oval(at(0, -0.08f), Vec2{0.76f, 0.96f} * size, Flesh);
    canvas.Oval(at(0.4f, -0.2f), Vec2{0.5f, 0.9f} * size, Ink(0x604030, 0.35f), 1);
    // The fringe has to follow the face, which would otherwise hide it as it hides the hair
    // behind.
    canvas.Oval(at(-0.15f, 0.75f), Vec2{0.7f, 0.32f} * size, sitter.hair);
    for (const float side : {-0.32f, 0.32f}) {
        canvas.Oval(at(side, 0.08f), Vec2{0.3f, 0.24f} * size, Ink(0x503028, 0.7f), 1);
        canvas.Oval(at(side, 0.06f), Vec2{0.12f, 0.08f} * size, Ink(0x140c0c));
    }
    canvas.Line(at(0.05f, 0), at(0.08f, -0.3f), 0.09f * size, Ink(0x805840, 0.5f));
    canvas.Line(at(-0.22f, -0.56f), at(0.22f, -0.56f), 0.08f * size, Ink(0x783c38));
}

/// Too tall and too thin, with a pale spot for a face.
void TallFigure(Canvas& canvas, Vec2 feet, float height, float weight = 1) {
    // Parts are fractions of `height` above `feet`, so the figure scales as a whole. `weight`
    // thins the arms and legs alone. The pale face is a slightly smaller oval on the dark head,
    // which leaves a dark rim.
    constexpr Color Dark = Ink(0x0c0c10);
    const auto at = [&](float x, float y) { return feet + Vec2{x, y} * height; };
    canvas.Stroke(at(0, 0.5f), at(0, 0.8f), 0.08f * height, 0.13f * height, Dark);
    for (const float side : {-1.0f, 1.0f}) {
        canvas.Line(at(0.045f * side, 0), at(0.02f * side, 0.5f), 0.04f * height * weight, Dark);
        canvas.Line(at(0.06f * side, 0.82f), at(0.13f * side, 0.28f), 0.028f * height * weight, Dark);
    }
    canvas.Oval(at(0, 0.93f), Vec2{0.055f, 0.08f} * height, Dark);
    canvas.Oval(at(0, 0.93f), Vec2{0.042f, 0.066f} * height, Ink(0xf0f0e8));
    for (const float side : {-0.02f, 0.02f}) {
        canvas.Dot(at(side, 0.94f), 0.011f * height, Dark);
    }
}

void Backdrop(Canvas& canvas, const Color& low, const Color& high) {
    canvas.Fill([&](Vec2 place) { return Lerp(low, high, place.y + 0.2f * Clouds(place, 4)); });
}

// The places are fixed, so Home, CrayonDrawing and Broadcast show one and the same house in other
// colours. The chimney comes before the roof, which covers its foot. Sky and ground are the
// caller's to paint beforehand.
void House(Canvas& canvas, const Color& walls, const Color& windows) {
    canvas.Rect({0.2f, 0.25f}, {0.64f, 0.58f}, walls);
    canvas.Rect({0.52f, 0.62f}, {0.57f, 0.8f}, Ink(0x503830));
    canvas.Peak({0.42f, 0.58f}, {0.56f, 0.22f}, Ink(0x403838));
    canvas.Rect({0.39f, 0.25f}, {0.45f, 0.4f}, Ink(0x802820));
    for (const Vec2& corner : {Vec2{0.25f, 0.31f}, {0.52f, 0.31f}, {0.25f, 0.46f}, {0.52f, 0.46f}}) {
        canvas.Rect(corner, corner + Vec2{0.07f, 0.08f}, windows);
    }
}

/// Yellowed, and darker towards the edges.
void Age(Canvas canvas) {
    // The tint and the shading cover whatever is there already, so a picture must be finished
    // before it is aged.
    canvas.Wash([](Vec2) { return Ink(0xa88850, 0.14f); });
    canvas.Shade([](Vec2 place) { return 1.05f - 0.5f * Fade(0.3f, 0.8f, glm::distance(place, Vec2(0.5f))); });
    canvas.Grain(0.05f);
}

void SmallPrint(Canvas& canvas, Vec2 min, Vec2 max) {
    canvas.Wash([&](Vec2 place) {
        // Clamping leaves a place unchanged just when it lies within the box, edges included.
        const bool isInside = place == glm::clamp(place, min, max);
        // Ink takes the lower half of each of 32 lines, and low specks leave gaps between words.
        // Both use 32 rows, so a gap spans the full height of its line.
        const bool isWord = glm::fract(place.y * 32) < 0.5f && Speck(place * Vec2{40, 32}) > -0.6f;
        return Color{Vec3(Print), isInside && isWord ? 0.6f : 0};
    });
}

void Family(Canvas canvas) {
    Backdrop(canvas, Ink(0x404840), Ink(0x8c9c9c));
    TallFigure(canvas, {0.87f, 0.1f}, 0.85f);
    Bust(canvas, Father, {0.58f, 0.62f}, 0.1f);
    Bust(canvas, Mother, {0.27f, 0.56f}, 0.095f);
    // Drawn last, as the child stands in front: the shoulders span 0.30 to 0.58 and overlap both
    // parents.
    Bust(canvas, Child, {0.44f, 0.33f}, 0.08f);
}

void Lake(Canvas canvas) {
    Backdrop(canvas, Ink(0xf0b870), Ink(0x587c9c));
    canvas.Dot({0.68f, 0.6f}, 0.06f, Ink(0xfff0c8));
    canvas.Wash([](Vec2 place) {
        // Solid below a ridge that wanders about 0.54 and clear 0.01 above it. The noise is given
        // no height, so the ridge depends on x alone. Coming after the sun, the hills can hide its
        // lower part.
        return Ink(0x4c5868, Fade(0.01f, 0, place.y - 0.54f - 0.14f * Noise({place.x, 0}, 4, 1, 1)));
    });
    canvas.Wash([](Vec2 place) {
        return place.y < 0.4f ? Lerp(Ink(0x385060), Ink(0xc0a078), place.y + 0.3f * Noise(place, 4, 32))
                              : Colors::Clear;
    });
    for (const Vec2& tree : {Vec2{0.1f, 0.75f}, {0.22f, 0.55f}, {0.9f, 0.5f}}) {
        canvas.Peak({tree.x, 0.05f}, {0.18f, tree.y}, Ink(0x1c2c20));
    }
}

void Home(Canvas canvas) {
    Backdrop(canvas, Ink(0xd8d0b8), Ink(0x8098a8));
    canvas.Rect({0, 0}, {1, 0.27f}, Ink(0x586c3c));
    House(canvas, Ink(0xe4e0d4), Ink(0x283038));
    // Centred in the upper right window of House, which spans 0.52 to 0.59 by 0.46 to 0.54. Move
    // the two together.
    canvas.Dot({0.555f, 0.5f}, 0.015f, Grey(1));
    canvas.Line({0.82f, 0.22f}, {0.82f, 0.5f}, 0.035f, Ink(0x403020));
    canvas.Oval({0.82f, 0.6f}, {0.14f, 0.2f}, Ink(0x38502c), 0.2f);
}

void Woods(Canvas canvas) {
    Backdrop(canvas, Ink(0x3c4830), Ink(0xb0b898));
    TallFigure(canvas, {0.6f, 0.2f}, 0.5f);
    for (const float x : {0.06f, 0.17f, 0.3f, 0.38f, 0.48f, 0.73f, 0.84f, 0.94f}) {
        // A larger value makes a trunk start lower and grow thicker and darker, so that it seems
        // nearer. The factor of 100 sets the trunks far enough apart to draw different specks.
        const float near = 0.5f + 0.5f * Speck({x * 100, 0});
        canvas.Stroke({x, 0.25f - 0.2f * near}, {x + 0.02f, 0.98f}, 0.025f + 0.04f * near, 0.02f,
                      Ink(0x241e18, 0.5f + near / 2));
    }
}

void FrontPage(Canvas canvas) {
    canvas.Fill(Newsprint);
    canvas.Write("THE EVENING POST", {0.5f, 0.93f}, 0.06f, Print);
    canvas.Line({0.05f, 0.87f}, {0.95f, 0.87f}, 0.01f, Print);
    canvas.Write("STAY INDOORS", {0.5f, 0.78f}, 0.095f, Print);
    canvas.Rect({0.06f, 0.3f}, {0.5f, 0.68f}, Grey(0.42f));
    // Its feet at 0.31 and height of 0.34 keep it inside the grey photograph, which ends at 0.68.
    TallFigure(canvas, {0.3f, 0.31f}, 0.34f);
    SmallPrint(canvas, {0.55f, 0.05f}, {0.94f, 0.68f});
    SmallPrint(canvas, {0.06f, 0.05f}, {0.5f, 0.27f});
}

void MissingPoster(Canvas canvas) {
    canvas.Fill(Grey(0.5f));
    Bust(canvas, Child, {0.5f, 0.56f}, 0.13f);
    // Paper is laid over everything outside the photograph, which crops the bust, whose body runs
    // down to the bottom edge. Inside, a thin grey veil fades it. Lettering must come after this
    // or be buried.
    canvas.Wash([](Vec2 place) {
        return place == glm::clamp(place, {0.24f, 0.27f}, {0.76f, 0.76f}) ? Grey(0.6f, 0.2f) : Ink(0xe4e0d0);
    });
    canvas.Write("MISSING", {0.5f, 0.87f}, 0.15f, Ink(0x981c18));
    SmallPrint(canvas, {0.14f, 0.06f}, {0.86f, 0.22f});
}

void CrayonDrawing(Canvas canvas) {
    canvas.Fill(Ink(0xe8e4d4));
    canvas.Line({0.05f, 0.22f}, {0.95f, 0.2f}, 0.05f, Ink(0x58a040));
    House(canvas, Ink(0xd88c48), Ink(0xf0e040));
    TallFigure(canvas, {0.8f, 0.2f}, 0.74f, 0.8f);
    canvas.Write("MY FRIEND", {0.5f, 0.09f}, 0.1f, Ink(0xc03028));
    canvas.Wash([](Vec2 place) {
        // Streaks in the colour of the paper break up the wax, and adding y to x makes them slant.
        // They have to come after all the drawing.
        return Ink(0xe8e4d4, 0.5f * Fade(0, 1, Noise({place.x + place.y, place.y}, 64, 8)));
    });
}

void Calendar(Canvas canvas) {
    canvas.Fill(Ink(0xe4e0d4));
    canvas.Rect({0.04f, 0.72f}, {0.96f, 0.96f}, Ink(0xa85830));
    canvas.Write("OCTOBER", {0.5f, 0.84f}, 0.13f, Newsprint);
    for (int day = 0; day < 31; ++day) {
        // Seven days to a row, with rows going down: day 30, the 31st, falls in column 2 of row 4,
        // at (0.37, 0.10).
        const Vec2 centre = Vec2{0.11f, 0.62f} + Vec2(day % 7, -(day / 7)) * 0.13f;
        canvas.Write(std::to_string(day + 1), centre, 0.05f, Print);
        // Days count from 0, so this crosses out the 1st to the 17th.
        if (day < 17) {
            canvas.Line(centre - 0.045f, centre + 0.045f, 0.014f, Ink(0xb02020));
            canvas.Line(centre + Vec2{-0.045f, 0.045f}, centre + Vec2{0.045f, -0.045f}, 0.014f, Ink(0xb02020));
        }
    }
}

} // namespace

void Portraits(Canvas canvas) {
    int index = 0;
    for (const Sitter& sitter : {Mother, Father, Child, Father}) {
        Canvas portrait = canvas.Quarter(index++);
        Backdrop(portrait, Ink(0x4c5460), Ink(0x98988c));
        Bust(portrait, sitter, {0.5f, 0.6f}, 0.19f);
        Age(portrait);
    }
    // The fourth portrait, Father again, is scratched after its ageing, so the marks stay fresh.
    // Centres fall within 0.42 to 0.58 by 0.5 to 0.72, over the face, and a scratch is 0.26 long.
    Canvas spoilt = canvas.Quarter(3);
    Canvas::Scatter(46, [&](Vec2 place, Random& random) {
        const Vec2 centre = Vec2{0.42f, 0.5f} + place * Vec2{0.16f, 0.22f};
        const Vec2 half = Towards(random.Range(20.0f, 160.0f), 0.13f);
        spoilt.Line(centre - half, centre + half, 0.012f, random.Chance(0.25f) ? Newsprint : Ink(0x0c0808));
    });
}

void Scenes(Canvas canvas) {
    int index = 0;
    for (const auto paint : {Family, Lake, Home, Woods}) {
        paint(canvas.Quarter(index));
        // The index moves on here and not in the line above, so that painting and ageing reach the
        // same quarter.
        Age(canvas.Quarter(index++));
    }
}

void Papers(Canvas canvas) {
    FrontPage(canvas.Quarter(0));
    MissingPoster(canvas.Quarter(1));
    CrayonDrawing(canvas.Quarter(2));
    Calendar(canvas.Quarter(3));
    canvas.Mottle(0.1f);
}

void Mirror(Canvas canvas) {
    // A dim room with a doorway, and someone in it.
    Backdrop(canvas, Ink(0x242c2c), Ink(0x58666a));
    canvas.Rect({0.52f, 0}, {0.86f, 0.78f}, Ink(0x6c787c, 0.6f));
    canvas.Rect({0.56f, 0}, {0.82f, 0.75f}, Ink(0x1c2226));
    // The head ends near 0.73, just under the top of the doorway at 0.75. The wash that follows
    // veils the whole room, figure included, as a reflection in dull glass.
    TallFigure(canvas, {0.68f, 0.02f}, 0.7f);
    canvas.Wash([](Vec2 place) {
        const float glint = Fade(0.3f, 0.9f, Noise({place.x - 0.5f * place.y, 0}, 8, 1, 3));
        return Ink(0x8c9ca0, 0.3f + 0.3f * glint);
    });
    canvas.Blot(Ink(0x302818, 0.4f), 12);
}

void Static(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        // Fine specks make the snow, and the weaker noise, uneven in height alone or nearly so,
        // lays broad bars across it.
        const float snow = 0.52f + 0.42f * Speck(place * Vec2{64, 64}) + 0.12f * Noise(place, 1, 8);
        return Grey(snow) * Ink(0xdce8ff);
    });
}

void Broadcast(Canvas canvas) {
    // The late news is showing this very house.
    Backdrop(canvas, Ink(0x88a8c8), Ink(0x284878));
    canvas.Rect({0, 0}, {1, 0.27f}, Ink(0x386048));
    House(canvas, Ink(0xc0ccd8), Ink(0xffe088));
    TallFigure(canvas, {0.8f, 0.22f}, 0.42f);
    canvas.Rect({0, 0.06f}, {1, 0.18f}, Ink(0xb82820));
    canvas.Write("LOCK YOUR DOORS", {0.5f, 0.12f}, 0.07f, Grey(1));
    canvas.Dot({0.1f, 0.88f}, 0.025f, Ink(0xff3020));
    canvas.Write("LIVE", {0.26f, 0.88f}, 0.07f, Grey(1));
    // Sixty-four dark lines down the screen, between 0.84 and 1 in brightness. They follow the
    // captions so that the lettering is crossed as well.
    canvas.Shade([](Vec2 place) { return 0.92f + 0.08f * std::sin(place.y * Pi * 128); });
    canvas.Grain(0.06f);
}

} // namespace Content::Painters

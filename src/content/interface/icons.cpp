/*
 * Paints the interface's icons in code, without image files. An icon is a list of marks, functions
 * that tell how far a point lies outside a shape; Draw takes the nearest mark at each pixel and
 * turns its distance into a soft-edged alpha. SpriteOf and RunningCassette paint on first use and
 * then share the results between threads.
 */
#include "content/interface/icons.h"

#include <mutex>

namespace Content {

namespace {

constexpr int IconSize = 96;
/// Icons are drawn on a square from (0, 0) at the bottom left to this.
constexpr float Grid = 24;
constexpr float PenWidth = 2;

using Points = std::vector<Vec2>;

// Finds the nearest point of the segment by projecting onto it and clamping to its ends. From (0,
// 0) to (10, 0), the point (13, 4) projects to 1.3, is clamped to 1, and is 5 away. `length` is
// the squared length; when it is 0, the distance to `from` is used and nothing is divided.
float DistanceToSegment(const Vec2& point, const Vec2& from, const Vec2& to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    return glm::distance(point, from + along * (length > 0 ? Clamp01(glm::dot(point - from, along) / length) : 0));
}

float DistanceToPath(const Vec2& point, const Points& path) {
    // Starting from the size of the grid, a path of fewer than two points counts as far away and
    // paints nothing.
    float nearest = Grid;
    for (std::size_t i = 1; i < path.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(point, path[i - 1], path[i]));
    }
    return nearest;
}

// Counts the edges crossed on the way right from the point; an odd number means inside. The loop
// has to end on its first point, or the last edge is missed.
bool Encloses(const Points& loop, const Vec2& point) {
    bool isInside = false;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const Vec2 from = loop[i - 1];
        const Vec2 to = loop[i];
        // Counting just one end of an edge as above keeps a corner shared by two edges from
        // counting twice. It also skips level edges, for which the division below would be by
        // zero.
        if ((from.y > point.y) != (to.y > point.y)) {
            isInside ^= point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y));
        }
    }
    return isInside;
}

/// How far a point is outside a mark; negative inside.
using Mark = std::function<float(const Vec2&)>;

Mark Stroke(Points path, float width = PenWidth) {
    // Half the width lies on each side of the path, and the ends come out round. The path is moved
    // into the function, which outlives this call.
    return [path = std::move(path), width](const Vec2& point) { return DistanceToPath(point, path) - width / 2; };
}

Mark Solid(Points corners) {
    // Closes the loop for both the distance and the inside test. There must be at least one
    // corner, as front() on an empty vector is undefined.
    corners.push_back(corners.front());
    return [loop = std::move(corners)](const Vec2& point) {
        return DistanceToPath(point, loop) * (Encloses(loop, point) ? -1.0f : 1.0f);
    };
}

Mark Block(const Vec2& min, const Vec2& max) {
    return Solid({min, {max.x, min.y}, max, {min.x, max.y}});
}

Mark Dot(const Vec2& centre, float radius) {
    return [=](const Vec2& point) { return glm::distance(point, centre) - radius; };
}

Mark Circle(const Vec2& centre, float radius, float width = PenWidth) {
    // This is a ring, not a filled disc: radius 11.3 and width 0.7 paint from 10.95 to 11.65 out
    // from the centre.
    return [=](const Vec2& point) { return std::abs(glm::distance(point, centre) - radius) - width / 2; };
}

// Coordinates run upwards, so the tick's lowest point is the one with y = 5. Marks may overlap
// freely, since they are joined when drawn. Without a default case, a compiler can warn about an
// icon that has no marks here.
std::vector<Mark> MarksOf(Icon icon) {
    constexpr Vec2 middle{12, 12};
    switch (icon) {
    case Icon::Disc:
    case Icon::Count:
        break;
    case Icon::Ring:
        return {Circle(middle, 11.3f, 0.7f)};
    case Icon::Target:
        return {Circle(middle, 10, 1.6f), Dot(middle, 3)};
    case Icon::Diamond:
        return {Stroke({{12, 1.5f}, {22.5f, 12}, {12, 22.5f}, {1.5f, 12}, {12, 1.5f}}),
                Solid({{12, 7}, {17, 12}, {12, 17}, {7, 12}})};
    case Icon::Play:
        return {Solid({{4, 2}, {22, 12}, {4, 22}})};
    case Icon::Pause:
        return {Block({5, 3}, {10, 21}), Block({14, 3}, {19, 21})};
    case Icon::Close:
        return {Stroke({{5, 5}, {19, 19}}, 3), Stroke({{5, 19}, {19, 5}}, 3)};
    case Icon::Tick:
        return {Stroke({{3, 12}, {9, 5}, {21, 19}}, 3.2f)};
    case Icon::Arrow:
        return {Solid({{12, 23}, {2, 3}, {12, 8}, {22, 3}})};
    case Icon::Chevron:
        return {Solid({{2, 18}, {22, 18}, {12, 5}})};
    case Icon::Hand:
        return {Stroke({{8.2f, 9}, {7.6f, 19}}, 2.5f),
                Stroke({{11.5f, 9}, {11.4f, 21.5f}}, 2.5f),
                Stroke({{14.8f, 9}, {15.1f, 20.4f}}, 2.5f),
                Stroke({{17.6f, 8}, {18.8f, 17}}, 2.4f),
                Stroke({{8.5f, 5}, {3.2f, 11.6f}}, 2.7f),
                Block({7.1f, 7}, {18.5f, 12.5f}),
                Dot({12.9f, 7.4f}, 5.9f)};
    case Icon::Drop:
        return {Block({8, 15}, {16, 22.5f}), Stroke({{12, 12}, {12, 6}}), Stroke({{8, 9.5f}, {12, 5.5f}, {16, 9.5f}}),
                Stroke({{3, 2}, {21, 2}})};
    case Icon::Carry:
        return {Stroke({{6, 9}, {18, 9}, {18, 21}, {6, 21}, {6, 9}}), Stroke({{12, 21}, {12, 17}}, 2.6f),
                Stroke({{2, 13}, {2, 7}, {7, 2.5f}}), Stroke({{22, 13}, {22, 7}, {17, 2.5f}})};
    case Icon::Sprint:
        return {Dot({16, 20.6f}, 2.4f), Stroke({{13.6f, 16}, {10.6f, 9.5f}}, 3.4f),
                Stroke({{6, 13.5f}, {9, 17}, {13.6f, 16.4f}, {16.5f, 13}, {20.5f, 14}}),
                Stroke({{3, 5.5f}, {8, 5.5f}, {10.6f, 9.5f}, {15, 7}, {14, 1.8f}}, 2.3f)};
    case Icon::Jump:
        return {Stroke({{5, 14}, {12, 21}, {19, 14}}, 2.6f), Stroke({{12, 20}, {12, 8}}, 2.6f),
                Stroke({{4, 3}, {20, 3}})};
    case Icon::Crouch:
        return {Dot({14.5f, 18}, 2.5f), Stroke({{12, 13.6f}, {7.5f, 7}}, 3.6f),
                Stroke({{12, 13.6f}, {15.5f, 11}, {19.5f, 11.5f}}),
                Stroke({{7.5f, 6.4f}, {14.5f, 7.2f}, {11, 2.2f}, {14.5f, 2.2f}}, 2.4f)};
    case Icon::Flashlight:
        return {Solid({{1, 9.5f}, {10, 9.5f}, {13, 7}, {15, 7}, {15, 17}, {13, 17}, {10, 14.5f}, {1, 14.5f}}),
                Stroke({{18, 12}, {23, 12}}, 1.5f), Stroke({{18, 16}, {22, 19}}, 1.5f),
                Stroke({{18, 8}, {22, 5}}, 1.5f)};
    case Icon::Exit:
        return {Stroke({{13, 17}, {13, 21}, {3, 21}, {3, 3}, {13, 3}, {13, 7}}), Stroke({{9, 12}, {21, 12}}),
                Stroke({{17.5f, 16}, {21.5f, 12}, {17.5f, 8}})};
    case Icon::Eye:
        return {Stroke({{1.5f, 12}, {6, 16.5f}, {12, 18.5f}, {18, 16.5f}, {22.5f, 12}}, 1.8f),
                Stroke({{1.5f, 12}, {6, 7.5f}, {12, 5.5f}, {18, 7.5f}, {22.5f, 12}}, 1.8f), Dot(middle, 3.6f)};
    case Icon::Lock:
        return {Block({4, 2}, {20, 14}), Circle({12, 16}, 5, 2.4f)};
    case Icon::House:
        return {Solid(
            {{12, 22}, {1, 12}, {4, 12}, {4, 2}, {10, 2}, {10, 9}, {14, 9}, {14, 2}, {20, 2}, {20, 12}, {23, 12}})};
    case Icon::Speech:
        return {Stroke({{2, 21}, {22, 21}, {22, 8}, {11, 8}, {6, 3}, {6, 8}, {2, 8}, {2, 21}}), Dot({7, 14.5f}, 1.4f),
                Dot({12, 14.5f}, 1.4f), Dot({17, 14.5f}, 1.4f)};
    case Icon::Warning:
        return {Stroke({{12, 22}, {1.5f, 3}, {22.5f, 3}, {12, 22}}), Stroke({{12, 15}, {12, 10.5f}}),
                Dot({12, 6.8f}, 1.3f)};
    }
    // Disc comes here: a dot that nearly fills the square.
    return {Dot(middle, 11.7f)};
}

/// `turn` is how far its reels have gone round, in radians.
std::vector<Mark> Cassette(float turn) {
    std::vector<Mark> marks{Stroke({{1, 5}, {23, 5}, {23, 19}, {1, 19}, {1, 5}}, 1.4f)};
    // With y upwards, the negative sine turns the spokes clockwise as `turn` grows.
    const Vec2 spoke = Vec2(std::cos(turn), -std::sin(turn)) * 3.0f;
    for (const Vec2& reel : {Vec2(7, 12), Vec2(17, 12)}) {
        marks.push_back(Circle(reel, 3.2f, 1.2f));
        marks.push_back(Stroke({reel - spoke, reel + spoke}, 1.2f));
    }
    return marks;
}

Sprite Draw(const std::vector<Mark>& marks) {
    return Texture::Painted("Icon", IconSize, IconSize, [&](Vec2 uv) {
        float outside = Grid;
        for (const Mark& mark : marks) {
            // The smallest distance joins the marks: a pixel inside one of them is inside the
            // icon.
            outside = std::min(outside, mark(uv * Grid));
        }
        // The distance is turned into pixels, four to a grid unit, and the edge is softened over
        // 1.5 of them. Alpha is 0.5 on the edge itself, about 0.23 at 0.1 units outside, and 0
        // from 0.1875 units on. The colour stays white, which leaves the tint to whatever shows
        // the sprite.
        return Color(1, 1, 1, Clamp01(0.5f - outside * IconSize / Grid / 1.5f));
    });
}

} // namespace

Sprite SpriteOf(Icon icon) {
    struct Slot {
        std::once_flag drawn;
        Sprite sprite;
    };
    // Never changed once drawn, so every runtime on every thread can share them.
    static std::array<Slot, static_cast<std::size_t>(Icon::Count)> slots;
    // Count is not an icon: it is one past the last slot, so at() throws for it.
    Slot& slot = slots.at(static_cast<std::size_t>(icon));
    // The first caller draws while others that want the same icon wait, and they see the finished
    // sprite afterwards. Each icon has its own flag, so different ones can be drawn at the same
    // time.
    std::call_once(slot.drawn, [&] { slot.sprite = Draw(MarksOf(icon)); });
    return slot.sprite;
}

std::vector<Sprite> RunningCassette() {
    static const std::vector<Sprite> frames = [] {
        constexpr int frameCount = 6;
        std::vector<Sprite> drawn;
        drawn.reserve(frameCount);
        for (int frame = 0; frame < frameCount; ++frame) {
            // Six frames step by 30 degrees, from 0 to 150. A spoke runs right through its reel
            // and looks the same after half a turn, so the first frame follows the last smoothly;
            // one at 180 degrees would repeat it.
            drawn.push_back(Draw(Cassette(Pi * static_cast<float>(frame) / frameCount)));
        }
        return drawn;
    }();
    return frames;
}

} // namespace Content

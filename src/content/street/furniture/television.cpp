/*
 * Builds a television on its stand and, separately, the curved glass that fits its frame. The two
 * share ScreenSize and ScreenFoot, so a caller can add the glass with a finish of its own and it
 * still lands in the frame. DeadTelevision does so with dark glass.
 */
#include "content/street/furniture/television.h"

#include "content/street/furniture/parts.h"

namespace Content {
namespace {

constexpr Vec2 ScreenSize{0.6f, 0.46f};
// Middle of the screen's lower edge, measured from the set's origin. The frame and the glass are
// both placed from it.
constexpr Vec3 ScreenFoot{0.07f, 0.62f, 0.485f};

} // namespace

Model TelevisionSet() {
    constexpr float StandHeight = 0.54f;
    constexpr float SetTop = StandHeight + 0.62f;
    constexpr float Controls = -0.33f;
    Model set;
    set.Add(Wood::Walnut, Carcass({1.1f, 0.4f, 0.52f}, 0.035f).At(0, 0.14f, 0.02f).CrossGrained());
    // Fourfold works about the origin, so the legs are copied first and only then moved forward,
    // to Z 0.08 and 0.48.
    set.Add(Wood::Walnut, TurnedLeg(0.14f, 0.03f).At(0.48f, 0, 0.2f).Fourfold().At(0, 0, 0.28f));
    set.Add(Plastic::Black, Box({0.44f, 0.1f, 0.34f}).At(0.22f, 0.175f, 0.33f));
    set.Add(Finish(Surface::Dials, 0x60ffb0, 2),
            Showing(Dial::Readout, Panel({0.09f, 0.06f})).At(0.1f, 0.195f, 0.5f + Skim));
    set.Add(Finish(Surface::Books, 0xa0a0a0), Panel({0.24f, 0.19f}).Quarter(2).At(-0.34f, 0.175f, 0.46f));

    set.Add(Wood::Oak, Bevelled({0.86f, 0.62f, 0.44f}, 0.02f).At(0, StandHeight, 0.26f));
    set.Add(Plastic::Grey, Frame(ScreenSize + 0.06f, 0.035f, 0.025f).At(ScreenFoot - Vec3{0, 0.03f, 0.005f}));
    set.Add(Surface::Dials, Showing(Dial::Grille, Panel({0.12f, 0.22f})).At(Controls, 0.6f, 0.48f + Skim));
    set.Add(Metal::Chrome, Knob(0.028f).At(Controls, 0.92f, 0.47f).Repeated(2, {0, 0.11f, 0}));

    set.Add(Plastic::Black, Lathe({{0.06f, 0}, {0.04f, 0.035f}, {0, 0.045f}}, 6).At(0, SetTop, 0.22f));
    set.Add(Metal::Chrome, Tube({{0, 0, 0}, {0.26f, 0.46f, -0.04f}}, {.radius = 0.005f, .sides = 3})
                               .Paired()
                               .At(0, SetTop + 0.03f, 0.22f));
    // The box is given by hand and stops at SetTop, 1.16, which leaves out the aerial above it.
    return set.Block({{-0.55f, 0, 0}, {0.55f, SetTop, 0.5f}}, Blocks::BodiesAndLight);
}

Shape TelevisionScreen() {
    // Warping moves corners only, so one face would stay flat. Three cells a side give the inner
    // corners that carry the bulge.
    constexpr int Cells = 3;
    const Vec2 cell = ScreenSize / static_cast<float>(Cells);
    Shape pane;
    for (int row = 0; row < Cells; ++row) {
        for (int column = 0; column < Cells; ++column) {
            const Vec2 low = Vec2(column, row) * cell - ScreenSize / 2.0f;
            const Vec2 high = low + cell;
            pane.AddFace({{low, 0}, {high.x, low.y, 0}, {high, 0}, {low.x, high.y, 0}});
        }
    }
    // Pushes a point forward less the further it is from the middle, so the pane must still be
    // centred on the origin here. An inner corner at 0.1, 0.077 moves about 0.031, an outer one at
    // 0.3, 0.23 less than 0.001, which keeps the rim in the frame.
    const auto bulge = [](const Vec3& point) {
        return point + Axis::Forward * (0.035f - 0.24f * SquaredLength(point));
    };
    return pane.Fitted().Warped(bulge).At(ScreenFoot + Axis::Up * (ScreenSize.y / 2));
}

Model DeadTelevision() {
    return TelevisionSet().Add(DarkGlass, TelevisionScreen());
}

} // namespace Content

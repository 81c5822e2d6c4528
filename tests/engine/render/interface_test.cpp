/*
 * Draws a canvas with the real renderer and reads the pixels back, to check clipping, the order of
 * interface and tape, and the shaping of text. Boxes are placed by anchors, as fractions of their
 * parent, so the places sampled can be worked out as fractions of the picture.
 */
#include "engine/graphics/tape_volume.h"
#include "engine/render/picture_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

class DrawnInterface : public PictureTest {
protected:
    DrawnInterface() {
        runtime.Get<Display>().size = {1280, 720};
        canvas.Add<Canvas>();
    }

    static GameObject& AddBox(GameObject& parent, const Vec2& from, const Vec2& to) {
        GameObject& box = parent.AddChild("Box");
        box.Add<RectTransform>(Anchoring{.anchorMin = from, .anchorMax = to});
        return box;
    }

    GameObject& canvas = scene.Create("Canvas");
};

TEST_F(DrawnInterface, AMaskCutsOffAListsRowsAndTheTapeLeavesThemAlone) {
    constexpr Color green{0, 1, 0, 1};
    GameObject& list = AddBox(canvas, {0.1f, 0.6f}, {0.4f, 0.9f});
    list.Add<ClipMask>();
    // The row spans 0.3 to 0.75 of the picture's height, since the list is 0.3 high and starts at
    // 0.6. The mask leaves 0.6 to 0.75, so 0.59 is cut off and 0.8 lies above the row.
    AddBox(list, {0, -1}, {1, 0.5f}).Add<Image>().color = green;
    Spawn<TapeVolume>().weight = 1;

    Photograph();

    // An exact match, even with the tape at full weight, needs the interface to be drawn after the
    // tape's effect.
    EXPECT_EQ(ColorAt({0.25f, 0.61f}), green);
    EXPECT_LT(ColorAt({0.25f, 0.59f}).g, 0.6f);
    EXPECT_LT(ColorAt({0.25f, 0.8f}).g, 0.6f);
}

TEST_F(DrawnInterface, TextInThreeScriptsIsInkedInsideItsBoxAndTheRightWayUp) {
    // Without the camera's picture behind it, a bright pixel can be taken for ink.
    camera.SetIsEnabled(false);
    auto& label = AddBox(canvas, {0.3f, 0.7f}, {0.7f, 0.9f}).Add<Text>();
    const auto inkedPixels = [&](std::string_view words) {
        label.SetText(words);
        Photograph();
        std::vector<Vec2> inked;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.At(x, y).r > 128) {
                    inked.push_back(Vec2(x, y) / Vec2(picture.Width(), picture.Height()));
                }
            }
        }
        return inked;
    };

    for (const std::string_view words : {"Night", "Ночь", "ليلة"}) {
        const std::vector<Vec2> inked = inkedPixels(words);
        EXPECT_GT(inked.size(), 80) << words;
        EXPECT_TRUE(std::ranges::all_of(inked, [](const Vec2& place) {
            return Rect{{0.3f, 0.7f}, {0.7f, 0.9f}}.Contains(place);
        })) << words;
    }

    const std::vector<Vec2> letter = inkedPixels("T");
    const auto widthAt = [&](const Vec2& row) { return std::ranges::count(letter, row.y, &Vec2::y); };
    // Pixels were gathered from the bottom row up, so the last one lies in the T's bar and the
    // first in its stem. Upside down, the widths would be the other way round.
    EXPECT_GT(widthAt(letter.back()), 2 * widthAt(letter.front()));
}

} // namespace

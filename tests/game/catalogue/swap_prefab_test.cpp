/*
 * Checks the catalogue of swappable house pieces. A SwapPrefab looks itself up by its object's
 * name when initialised, and fills in its extras and the lists of categories and alternatives.
 * Those two lists are static, so they reflect a look-up by whichever piece came last, not the
 * piece a test happens to hold.
 */
#include "game/catalogue/swap_prefab.h"
#include "support/scene_test.h"

namespace PrefabSwapperLanecrest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class Catalogue : public SceneTest {
protected:
    SwapPrefab& Place(std::string name) {
        auto& piece = scene.Create(std::move(name)).Add<SwapPrefab>();
        piece.Initialize();
        return piece;
    }
};

TEST_F(Catalogue, HoldsEveryCategoryInOneRun) {
    std::vector<std::pair<std::string, int>> runs;
    int withExtras = 0;
    for (const auto& row : SwapPrefabList::swapPrefabProperties()) {
        // Starts a new run whenever the category changes, so rows of one category that were not
        // adjacent would appear as two entries and fail the comparison.
        if (runs.empty() || runs.back().first != row.category) {
            runs.emplace_back(row.category, 0);
        }
        ++runs.back().second;
        withExtras += row.addAdditional.empty() ? 0 : 1;
    }

    EXPECT_THAT(runs, ElementsAre(Pair("Walls 1st", 24), Pair("Walls 2nd", 16), Pair("Walls Interior", 23),
                                  Pair("Stairs", 3), Pair("Floors", 21), Pair("Ceilings", 21), Pair("Roofs", 24),
                                  Pair("Porch", 12), Pair("Ground", 24), Pair("Doors", 9)));
    EXPECT_EQ(withExtras, 52);
}

TEST_F(Catalogue, APieceFindsItsExtrasAndWhatItCanBeSwappedFor) {
    const SwapPrefab& roof = Place("RoofLow_7x_end");
    EXPECT_THAT(roof.additionalsPos, SizeIs(4));
    EXPECT_THAT(roof.additionalsPos[1], IsNear({-7, 0, 0}));
    EXPECT_THAT(SwapPrefab::categoryList(), SizeIs(10));

    EXPECT_EQ(Place("Floor_3x_4x").additionals[0], "Ceiling_3x_4x");

    Place("Wall_Interior_3x_end");
    // The category has 23 rows, two of which name the same piece, which leaves 22.
    EXPECT_THAT(SwapPrefab::prefabList(), SizeIs(22)) << "the piece that is listed twice is offered once";
}

TEST_F(Catalogue, AnUnknownPieceKeepsWhatItHadUntilItIsCleaned) {
    SwapPrefab& piece = Place("Stairs_main_R");
    piece.Object().name += " (1)";
    // The suffix makes the name unknown, and a failed look-up leaves the earlier values in place.
    piece.Initialize();
    EXPECT_EQ(piece.category, "Stairs");

    piece.CleanPrefabProperties();
    piece.Initialize();
    EXPECT_THAT(piece.additionals, IsEmpty());
    EXPECT_THAT(SwapPrefab::prefabList(), IsEmpty());
}

TEST_F(Catalogue, TheVisualizerShowsEveryRowOnceItIsRefreshed) {
    auto& visualizer = Spawn<SwapPrefabListVisualizer>();
    Step();
    EXPECT_THAT(visualizer.prefabList, IsEmpty());

    visualizer.Refresh();
    // The sum of the ten category counts checked in the first test.
    EXPECT_THAT(visualizer.prefabList, SizeIs(177));
}

} // namespace
} // namespace PrefabSwapperLanecrest

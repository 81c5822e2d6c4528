/*
 * Checks which surface the player's footsteps pick and when their sounds are played. The fixture
 * gives him an asset with three surfaces. Tests either move him and read the names of the clips
 * heard, or call SurfaceAt to set him down and ask for the surface's name.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/terrain.h"
#include "game/player/one_shot_audio.h"
#include "game/player/player_test.h"
#include "support/silent_clip.h"

namespace {

using namespace Pacewright;

class Footsteps : public PlayerTest {
protected:
    Footsteps() {
        asset->defaultFootstepsName = "Plain";
        // Only Plain has clips. Wood and Grass are found through the material and the texture
        // linked to them, and the tests ask only for their names.
        asset->footsteps = {
            {.name = "Plain",
             .footstepClips = {SilentClip("step", 0.2f)},
             .jumpingClips = {SilentClip("jump", 0.2f)},
             .landingClips = {SilentClip("land", 0.2f)}},
            {.name = "Wood", .linkedMaterials = {wood}},
            {.name = "Grass", .linkedTextures = {grass}},
        };
        player.Footstep.Asset = asset;
    }

    std::string SurfaceAt(const Vec3& position) {
        Stand(position);
        return player.CurrentFootstepData()->name;
    }

    TexturePtr grass = std::make_shared<Texture>(1, 1);
    MaterialPtr wood = MakeMaterial({.name = "Boards"});
    std::shared_ptr<FootstepAsset> asset = std::make_shared<FootstepAsset>();
};

TEST_F(Footsteps, EachStanceHasItsRhythmAndItsLoudness) {
    float loudness = 0;
    player.OnFootstep.Add(lifetime, [&](const ClipPtr& /*clip*/, float volume, float /*pitch*/) { loudness = volume; });

    for (const auto& [key, steps, volume] : {std::tuple{Key::None, 12, 0.5f}, std::tuple{Key::LeftShift, 19, 1.0f},
                                             std::tuple{Key::LeftControl, 8, 0.25f}}) {
        input.PressKey(key);
        Stand({});
        // Drops the steps of the stance before. Over 6 s, 12 steps mean one each 0.5 s, 19 one
        // each 0.32 s and 8 one each 0.75 s.
        heard.clear();
        Hold(Key::W, 6s);
        input.ReleaseKey(key);

        EXPECT_NEAR(TimesHeard("step"), steps, 1);
        EXPECT_EQ(loudness, volume);
    }
}

TEST_F(Footsteps, AWalkNeverPlaysOneTakeTwiceRunning) {
    asset->footsteps.front().footstepClips = {SilentClip("left", 0.2f), SilentClip("right", 0.2f)};
    Stand({});
    heard.clear();
    Hold(Key::W, 6s);

    // Gives the next check its weight: a free choice between two clips would get through 10 steps
    // without a repeat only once in 512 times.
    EXPECT_GE(heard.size(), 10);
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());
}

TEST_F(Footsteps, AJumpAndItsLandingAreHeardAndLeaveNothingBehind) {
    Stand({});
    const std::size_t objects = scene.ObjectCount();
    Tap(Key::Space);
    Run(2s);

    EXPECT_THAT(heard, testing::ElementsAre("jump", "land"));
    EXPECT_EQ(scene.ObjectCount(), objects);
    EXPECT_EQ(Audio::Play(nullptr), nullptr);
}

TEST_F(Footsteps, AnOverrideComesBeforeTheMaterialsUnlessItIsUnknown) {
    EXPECT_EQ(SurfaceAt({}), "Plain");
    floor->Add<MeshRenderer>(MakeMesh(BoxMesh(Vec3(1), wood)));
    // Its name as created matches no surface, so the material decides until a known name is set.
    auto& wish = floor->Add<FootstepOverride>();
    EXPECT_EQ(SurfaceAt({}), "Wood");
    wish.footstepOverrideName = "Grass";
    EXPECT_EQ(SurfaceAt({}), "Grass");

    EXPECT_EQ(log.Count(LogLevel::Info, "[Footstep Debug] RESULT: Using 'Wood' from Material[0] 'Boards'"), 1);
}

TEST_F(Footsteps, EachPartOfAMeshHasItsOwnSurface) {
    Mesh halves = BoxMesh({4, 1, 4}, wood);
    // The deck's halves span x 8 to 12 and 12 to 16 under one collider, so the surface has to come
    // from the part he stands on, not from the object.
    halves.Append(BoxMesh({4, 1, 4}, MakeMaterial({.texture = grass})), {{4, 0, 0}});
    GameObject& deck = scene.Create("Deck", {{10, 0.5f, 0}});
    deck.Add<MeshCollider>().mesh = std::make_shared<CollisionMesh>(deck.Add<MeshRenderer>(MakeMesh(halves)).mesh);

    EXPECT_EQ(SurfaceAt({10, 1, 0}), "Wood");
    EXPECT_EQ(SurfaceAt({14, 1, 0}), "Grass");
}

TEST_F(Footsteps, TheTerrainsStrongestLayerIsHeardAndTheFirstWinsATie) {
    TerrainData ground = TerrainData::Level(3, 1, 2, {{.name = "Bare"}, {.name = "Lawn", .texture = grass}});
    // Lawn leads here with 0.6 and only ties in the next cell with 0.5. Bare, the first layer,
    // wins the tie and is linked to no surface, so the default Plain answers. Cells are 2 wide, so
    // x 3 and x 5 are the middles of cells 1 and 2.
    ground.Paint({1, 0}, 1, 0.6f);
    ground.Paint({2, 0}, 1, 0.5f);
    floor->Add<Terrain>().data = std::make_shared<TerrainData>(ground);

    EXPECT_EQ(SurfaceAt({3, 0, 1}), "Grass");
    EXPECT_EQ(SurfaceAt({5, 0, 1}), "Plain");
}

TEST_F(Footsteps, GroundWithoutAnySurfaceIsAnError) {
    asset->defaultFootstepsName = "Missing";
    EXPECT_THAT([&] { player.EmitFootstepSound(); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Footstep data was not found")));
}

} // namespace

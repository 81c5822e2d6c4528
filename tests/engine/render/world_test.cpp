/*
 * Renders small scenes off screen and checks them by the colours in the picture and by the number
 * of triangles drawn. Scenery goes into a plan that Bake turns into lit, static geometry, while
 * things added directly to the scene can move and are lit as they are drawn. Photograph runs a
 * frame and takes a picture, and the colour helpers then read that picture through the camera as
 * it stands, so a test must photograph again after each change. The tests of the window step and
 * draw to it by themselves, since it shows pictures later than a photograph does.
 */
#include "engine/graphics/light.h"
#include "engine/graphics/light_baker.h"
#include "engine/graphics/tape_volume.h"
#include "engine/render/picture_test.h"

#include <GLES3/gl3.h>

namespace {

class World : public PictureTest {
protected:
    // Enters the wall in the plan twice, as a mesh to be drawn and as a plain box among the walls.
    // Both must agree, or light and sight would be stopped where nothing is seen.
    void AddWall(const Vec3& centre, const Vec3& size) {
        plan.pieces.push_back({MakeMesh(BoxMesh(size, white)), {centre}});
        plan.walls.push_back({centre, {}, size});
    }

    // Takes the plan as it is now, so fill it first. Each call adds another Scenery object and
    // leaves the earlier ones in the scene.
    void Bake() { scene.Create("Scenery").Add<Scenery>(BakeScenery(plan)); }

    MeshRenderer& AddThing(const Vec3& centre, const Vec3& size, const MaterialPtr& material) {
        return scene.Create("Thing", {centre}).Add<MeshRenderer>(MakeMesh(BoxMesh(size, material)));
    }

    void AddFlashlight(const Vec3& position) {
        Light& light = Spawn<Light>(position);
        light.kind = Light::Kind::Flashlight;
        light.range = 40;
    }

    // The density stays set after the call. As each call sets its own, two of them can be compared
    // in one expression whichever runs first.
    std::size_t TrianglesInFog(float density) {
        runtime.Get<Environment>().fogDensity = density;
        Photograph();
        return renderer.TriangleCount();
    }

    static MaterialPtr Glowing(const Color& color) { return MakeMaterial({.tint = color, .isUnlit = true}); }

    static constexpr Color Red{1, 0, 0, 1};
    static constexpr Color Green{0, 1, 0, 1};

    MaterialPtr white = MakeMaterial({.tint = {0.7f, 0.7f, 0.7f, 1}});
    SceneryPlan plan;
};

TEST_F(World, ALampWarmsTheWallBesideItAndAThingThatMovesThereAtEveryQuality) {
    AddWall({0, 0, 6}, {16, 8, 0.2f});
    plan.lamps = {{.position = {3, 1, 4.5f}, .range = 4}};
    Bake();
    AddThing({2, 0, 5.9f}, {0.7f, 0.7f, 0.05f}, white);

    for (int level = 0; level < std::ssize(Display::QualityNames); ++level) {
        runtime.Get<Display>().SetQualityLevel(level);
        Photograph();
        // The wall's face is at z = 5.9. The place at x = -3 is more than 6 m from the lamp,
        // beyond its range of 4.
        EXPECT_GT(BrightnessOf({3, 1, 5.9f}), 2.5f * BrightnessOf({-3, 1, 5.9f}));
        EXPECT_GT(ColorOf({3, 1, 5.9f}).r, ColorOf({3, 1, 5.9f}).b + 0.1f);
        // The thing is at y = 0 and the bare wall is sampled at y = 2, each 1 m from the lamp's
        // height. They are equally far from it, so the light on a moving thing must match the
        // baked light.
        EXPECT_NEAR(BrightnessOf({2, 0, 5.9f}), BrightnessOf({2, 2, 5.9f}), 0.08f);
    }
}

TEST_F(World, FromFarOffAWallIsDrawnWithFewerTrianglesButLooksTheSame) {
    constexpr float farFrom = BakedScenery::FarFormFrom;
    AddWall({0, 2, farFrom + 0.1f}, {24, 8, 0.2f});
    // A shed that is not drawn, but keeps the sky off the wall behind it.
    plan.shades.push_back({{3, 1.25f, farFrom - 1.6f}, {}, {3, 2.5f, 3}});
    Bake();

    // The first spot is in the shed's shade, the second is at the same height in the open, and the
    // third is on the wall above the shed.
    const std::array<Vec3, 3> spots{{{3, 0.5f, farFrom}, {-6, 0.5f, farFrom}, {3, 4, farFrom}}};
    std::vector<float> nearBrightness;
    // The wall's face is at exactly the distance where the far form begins, so 0.6 m to either
    // side of the origin picks one form or the other and hardly changes the view.
    camera.Object().SetPosition({0, 0, 0.6f});
    Photograph();
    const std::size_t nearTriangles = renderer.TriangleCount();
    for (const Vec3& spot : spots) {
        nearBrightness.push_back(BrightnessOf(spot));
    }

    camera.Object().SetPosition({0, 0, -0.6f});
    Photograph();
    // Fewer than two thirds of the near triangles.
    EXPECT_LT(renderer.TriangleCount() * 3, nearTriangles * 2);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_NEAR(BrightnessOf(spots[i]), nearBrightness[i], 0.015f) << i;
    }
    // Shows that the shade is there at all. On an evenly lit wall the comparison above would prove
    // little.
    EXPECT_LT(nearBrightness[0], nearBrightness[1] - 0.03f);
}

TEST_F(World, FarInTheFogATinyThingIsLeftOutUnlessItGlows) {
    // Each of its faces is about a third of a pixel from there: a pair of triangles of a sixth each.
    plan.pieces = {{MakeMesh(BoxMesh(Vec3(0.07f), white)), {{0, 0, 40}}, 1000}};
    Bake();
    Photograph();
    EXPECT_EQ(renderer.TriangleCount(), 0);

    // The first box is still in the scene from the earlier Bake, so the glowing one stands half a
    // metre beside it.
    plan.pieces = {{MakeMesh(BoxMesh(Vec3(0.07f), Glowing(Red))), {{0.5f, 0, 40}}, 1000}};
    Bake();
    Photograph();
    EXPECT_GT(renderer.TriangleCount(), 0);
}

TEST_F(World, DeepInTheFogMoreIsLeftOut) {
    // Each of its faces is over a pixel from there: kept in thin fog, and not in the street's.
    plan.pieces = {{MakeMesh(BoxMesh(Vec3(0.2f), white)), {{0, 0, 60}}, 1000}};
    Bake();
    EXPECT_GT(TrianglesInFog(0.01f), 0);
    EXPECT_EQ(TrianglesInFog(0.03f), 0);
}

TEST_F(World, DeepInTheFogWhatLiesAgainstALightIsKept) {
    // As a window's bars lie against its lit blind, which is of another style.
    const MaterialPtr blind = MakeMaterial({.tint = Red, .isUnlit = true, .isTwoSided = true});
    // The white box is the one that the thicker fog drops when it is alone, in the test above.
    // Here the blind starts 5 cm from its side.
    plan.pieces = {{MakeMesh(BoxMesh(Vec3(0.2f), white)), {{0, 0, 60}}, 1000},
                   {MakeMesh(BoxMesh(Vec3(0.2f), blind)), {{0.25f, 0, 60}}, 1000}};
    Bake();
    // Equal counts mean that neither the box nor the blind was dropped.
    EXPECT_EQ(TrianglesInFog(0.03f), TrianglesInFog(0.01f));
}

TEST_F(World, WhatTheFogAllButHidesIsLeftOutUnlessWhatMayGlowLiesBehindIt) {
    // The street's fog lets through a tenth of the wall's light, thin fog half of it.
    const SceneryPlan::Piece wall{MakeMesh(BoxMesh({8, 6, 0.2f}, white)), {{0, 0, 65}}, 1000};
    // Of another style than the wall's, so that the two are not baked into one chunk.
    const MeshPtr lamp =
        MakeMesh(BoxMesh(Vec3(0.5f), MakeMaterial({.tint = Red, .isUnlit = true, .isTwoSided = true})));
    struct Case {
        const char* what;
        std::optional<Vec3> sceneryLamp;
        std::optional<Vec3> movingLamp;
        bool isWallKept;
    };
    // From the origin the wall, 8 m wide at z = 65, covers about 4.4 m to each side at z = 72. A
    // lamp at x = 1 is therefore behind it, and one at x = 20 is well clear of it.
    for (const auto& [what, sceneryLamp, movingLamp, isWallKept] :
         {Case{"alone", {}, {}, false}, Case{"beside a lamp", Vec3(20, 0, 72), {}, false},
          Case{"before a lamp", Vec3(1, 0, 72), {}, true},
          Case{"before a light that moves", {}, Vec3(1, 0, 72), true}}) {
        // Starts the pieces afresh, so that no lamp from the case before is baked in again.
        plan.pieces = {wall};
        if (sceneryLamp) {
            plan.pieces.push_back({lamp, {*sceneryLamp}, 1000});
        }
        GameObject& scenery = scene.Create("Scenery");
        scenery.Add<Scenery>(BakeScenery(plan));
        GameObject* light = movingLamp ? &AddThing(*movingLamp, Vec3(0.5f), Glowing(Red)).Object() : nullptr;

        const std::size_t inThinFog = TrianglesInFog(0.01f);
        const std::size_t inThickFog = TrianglesInFog(0.03f);
        EXPECT_GT(inThinFog, 0) << what;
        // The lamp's own triangles may stay in thick fog, so a wall that is left out shows as a
        // smaller count and not as zero.
        EXPECT_EQ(inThickFog == inThinFog, isWallKept) << what;
        scenery.Destroy();
        Destroy(light);
        // Lets the destroyed objects go before the next case counts its triangles.
        Step();
    }
}

TEST_F(World, AFigureDeepInTheFogIsDrawnWithFewerTrianglesThanOneAsFarOffInThinFog) {
    // A ball of 2,304 triangles, 80 cm across, on a single bone.
    constexpr int rings = 24;
    constexpr int sides = 48;
    Mesh ball{.restPoses = {Transform{}}};
    ball.subMeshes.push_back({.material = white});
    // Both loops include their end, so there are 25 rows of 49 vertices. The last vertex of a row
    // lies where the first does and closes the ball.
    for (int ring = 0; ring <= rings; ++ring) {
        for (int side = 0; side <= sides; ++side) {
            const float down = Pi * static_cast<float>(ring) / rings;
            const float around = 2 * Pi * static_cast<float>(side) / sides;
            const Vec3 out(std::sin(down) * std::sin(around), std::cos(down), std::sin(down) * std::cos(around));
            ball.vertices.push_back({.position = out * 0.4f, .normal = out});
            // One entry for each vertex, in step with the list above.
            ball.boneWeights.push_back({});
            // A row holds one vertex more than there are sides, so at(1, 0) is 49.
            const auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * (sides + 1) + s); };
            // A vertex closes the square between itself and the row and column before it, so the
            // first row and column add none. That makes 24 * 48 squares of two triangles, 2,304 in
            // all.
            if (ring > 0 && side > 0) {
                ball.subMeshes[0].indices.insert(ball.subMeshes[0].indices.end(),
                                                 {at(ring - 1, side - 1), at(ring, side), at(ring - 1, side),
                                                  at(ring - 1, side - 1), at(ring, side - 1), at(ring, side)});
            }
        }
    }
    auto& figure = scene.Create("Figure", {{0, 0, 40}}).Add<SkinnedMeshRenderer>(MakeMesh(std::move(ball)));
    // One bone for the mesh's one rest pose.
    figure.bones.push_back(figure.Object().AddChild("Bone"));

    const std::size_t inThinFog = TrianglesInFog(0.01f);
    const std::size_t inThickFog = TrianglesInFog(0.05f);
    EXPECT_GT(inThickFog, 0);
    // Less than half as many, but not none: the fog may make the figure coarser and must not make
    // it vanish.
    EXPECT_LT(inThickFog * 2, inThinFog);
    // Nearer, where the thick fog leaves more than half, it draws the figure as thin fog does.
    figure.Object().SetPosition({0, 0, 12});
    EXPECT_EQ(TrianglesInFog(0.05f), TrianglesInFog(0.01f));
}

TEST_F(World, ANewSceneComesUpInTheWindowOverAFewPicturesOfBlack) {
    plan.pieces.push_back({MakeMesh(BoxMesh(Vec3(1), Glowing(Red))), {{0, 0, 3}}});
    Bake();
    const auto redInTheMiddle = [] {
        std::array<std::uint8_t, 4> pixel{};
        // Reads the middle of the window, which is 320 by 180. The window has to be read directly
        // here, because a photograph would not show the black pictures.
        glReadPixels(160, 90, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel[0] > 100;
    };

    int black = 0;
    // Counts the pictures before the first red one. If red never comes the count ends at 60 and
    // fails the upper bound below.
    for (; black < 60; ++black) {
        Step();
        renderer.DrawToWindow();
        if (redInTheMiddle()) {
            break;
        }
    }

    EXPECT_GT(black, 2);
    EXPECT_LT(black, 12);
    Photograph();
    EXPECT_GT(ColorOf({0, 0, 3}).r, 0.4f);
}

TEST_F(World, TheWindowShowsEachPictureAFrameLateAndAsAPhotographShowsItAtEveryQuality) {
    AddWall({0, 0, 6}, {16, 8, 0.2f});
    plan.lamps = {{.position = {0, 1, 4.5f}, .range = 4}};
    Bake();
    GameObject& thing = AddThing({-1, 0, 4}, {0.6f, 0.6f, 0.1f}, Glowing(Red)).Object();
    const Vec3 left{-1, 0, 4};
    const Vec3 right{1, 0, 4};
    const auto shown = [this] {
        Texture window(320, 180);
        // Reads the whole window as last drawn. The size must match the window's, and rows run
        // from the bottom up, as viewport places do.
        glReadPixels(0, 0, 320, 180, GL_RGBA, GL_UNSIGNED_BYTE, window.Edit().data());
        return window;
    };
    const auto isRed = [this](const Texture& window, const Vec3& point) {
        const glm::ivec2 pixel = Vec2(camera.WorldToViewportPoint(point)) * Vec2(320, 180);
        return ToColor(window.At(pixel.x, pixel.y)).r > 0.5f;
    };

    for (int level = 0; level < std::ssize(Display::QualityNames); ++level) {
        SCOPED_TRACE(level);
        runtime.Get<Display>().SetQualityLevel(level);
        thing.SetPosition(left);
        // After a change of quality the window may need some frames to show the scene again. The
        // limit keeps a failure from looping for ever, and the assertion after it reports one.
        for (int frame = 0; frame < 60 && !isRed(shown(), left); ++frame) {
            Step();
            renderer.DrawToWindow();
        }
        ASSERT_TRUE(isRed(shown(), left));

        // The thing moves between two pictures: the first drawn afterwards must still show it on
        // the left, and the second on the right.
        thing.SetPosition(right);
        Step();
        renderer.DrawToWindow();
        const Texture late = shown();
        Step();
        renderer.DrawToWindow();
        const Texture caughtUp = shown();
        Photograph();

        EXPECT_TRUE(isRed(late, left) && !isRed(late, right));
        EXPECT_TRUE(isRed(caughtUp, right) && !isRed(caughtUp, left));
        for (const Vec2& place : {Vec2(0.5f, 0.7f), Vec2(0.3f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.7f, 0.3f)}) {
            const glm::ivec2 pixel = place * Vec2(320, 180);
            // One pixel of the window is held against the mean of a patch in the photograph, so
            // the tolerance has to take in the tape's grain.
            EXPECT_NEAR(glm::length(Vec3(ToColor(caughtUp.At(pixel.x, pixel.y)))), glm::length(Vec3(ColorAt(place))),
                        0.08f);
        }
    }
}

TEST_F(World, ATextureOnlyForTheWorldIsKeptOnlyOnTheDeviceAndLooksTheSameWhenTheTexturesOutgrowTheirArray) {
    const auto unlit = [](TexturePtr texture) {
        return MakeMaterial({.texture = std::move(texture), .isUnlit = true});
    };
    const TexturePtr red = WorldOnly(std::make_shared<Texture>(4, 4, Pixel(255, 0, 0, 255)));
    AddThing({-1, 0, 3}, Vec3(1), unlit(red));
    Photograph();
    // Once the texture is on the device its pixels in memory are given up, so from here on the
    // device holds the one copy.
    EXPECT_TRUE(red->Pixels().empty());

    const TexturePtr blue = std::make_shared<Texture>(4, 4, Pixel(0, 0, 255, 255));
    AddThing({1, 0, 3}, Vec3(1), unlit(blue));
    // Sixteen more textures make the array grow, and the red one can then be carried over from the
    // device alone. The boxes that bear them are 1 cm wide and, seen from the camera, well to the
    // side of the place sampled on the blue box.
    for (int more = 0; more < 16; ++more) {
        AddThing({1, 0, 2.4f}, Vec3(0.01f), unlit(std::make_shared<Texture>(4, 4, Pixel(0, 255, 0, 255))));
    }
    Photograph();

    // This texture was not marked as being for the world alone, so its pixels must still be there.
    EXPECT_FALSE(blue->Pixels().empty());
    const Color left = ColorOf({-1, 0, 3});
    EXPECT_GT(left.r, 0.4f);
    EXPECT_LT(left.g + left.b, 0.3f);
    EXPECT_GT(ColorOf({1, 0, 3}).b, 0.4f);
}

TEST_F(World, TexturesOfEachSizeAndCoverShowTheirOwnColoursAsSceneryAndAsThingsAndSoDoesAnOverlayOfAnotherSize) {
    const auto unlit = [](int size, Pixel colour, TexturePtr overlay = nullptr) {
        return MakeMaterial({.texture = WorldOnly(std::make_shared<Texture>(size, size, colour)),
                             .isUnlit = true,
                             .overlay = std::move(overlay)});
    };
    const auto cutOut = [](const MaterialPtr& opaque) {
        // Shares the opaque material's texture, so that one texture is drawn under two kinds of
        // cover.
        return MakeMaterial({.texture = opaque->texture, .blend = Blend::CutOut, .isUnlit = true});
    };
    const Pixel red(255, 0, 0, 255);
    const Pixel green(0, 255, 0, 255);
    const Pixel blue(0, 0, 255, 255);
    plan.pieces.push_back({MakeMesh(BoxMesh(Vec3(0.8f), unlit(256, red))), {{-1.5f, 0.5f, 4}}});
    plan.pieces.push_back({MakeMesh(BoxMesh(Vec3(0.8f), unlit(128, green))), {{-0.5f, 0.5f, 4}}});
    plan.pieces.push_back({MakeMesh(BoxMesh(Vec3(0.8f), unlit(64, blue))), {{0.5f, 0.5f, 4}}});
    Bake();
    AddThing({-1.5f, -0.5f, 4}, Vec3(0.8f), unlit(64, blue));
    const MaterialPtr small = unlit(32, red);
    AddThing({-0.5f, -0.5f, 4}, Vec3(0.8f), small);
    AddThing({1.5f, 0.5f, 4}, Vec3(0.8f), cutOut(small));
    // A size that is not a power of two must work as well.
    AddThing({0.5f, -0.5f, 4}, Vec3(0.8f), unlit(200, green));
    // Where the vertices' alpha is 0, only the overlay shows.
    Mesh covered = BoxMesh(Vec3(0.8f), unlit(256, red, std::make_shared<Texture>(16, 16, blue)));
    for (Vertex& vertex : covered.vertices) {
        vertex.tint.a = 0;
    }
    scene.Create("Covered", {{1.5f, -0.5f, 4}}).Add<MeshRenderer>(MakeMesh(std::move(covered)));

    Photograph();

    const std::array<std::pair<Vec3, Pixel>, 8> expected{{{{-1.5f, 0.5f, 4}, red},
                                                          {{-0.5f, 0.5f, 4}, green},
                                                          {{0.5f, 0.5f, 4}, blue},
                                                          {{1.5f, 0.5f, 4}, red},
                                                          {{-1.5f, -0.5f, 4}, blue},
                                                          {{-0.5f, -0.5f, 4}, red},
                                                          {{0.5f, -0.5f, 4}, green},
                                                          {{1.5f, -0.5f, 4}, blue}}};
    for (const auto& [place, colour] : expected) {
        // The step turns each channel into 0 or 1, so that fog and grain do not matter: a seen
        // (0.8, 0.1, 0.05) becomes pure red.
        EXPECT_EQ(Color(glm::step(0.4f, Vec3(ColorOf(place))), 1), ToColor(colour)) << place.x << ", " << place.y;
    }
    // The pixels are given up even though two materials use this texture.
    EXPECT_TRUE(small->texture->Pixels().empty());
}

TEST_F(World, FogSwallowsWhatIsFarOffAndAnEvilSkyIsBlack) {
    const MaterialPtr black = MakeMaterial({.tint = Colors::Black});
    AddThing({-1, 0, 3}, Vec3(1), black);
    AddThing({15, 0, 60}, Vec3(12), black);
    auto& environment = runtime.Get<Environment>();

    Photograph();
    EXPECT_LT(BrightnessOf({-1, 0, 3}), 0.06f);
    EXPECT_GT(BrightnessOf({15, 0, 60}), 0.12f);
    // The far box spans x from 9 to 21, so x = 0 shows bare fog. A black box that looks the same
    // as the fog beside it has been swallowed.
    EXPECT_NEAR(BrightnessOf({15, 0, 60}), BrightnessOf({0, 0, 60}), 0.03f);

    // Without fog the far box shows its own black, and with no exposure the sky above it has to be
    // as dark.
    environment.fog = false;
    environment.sky->exposure = 0;
    Photograph();
    EXPECT_LT(BrightnessOf({15, 0, 60}), 0.03f);
    EXPECT_LT(BrightnessOf({0, 20, 60}), 0.03f);
}

TEST_F(World, TheFlashlightThrowsAShadowAwayFromTheHand) {
    AddThing({0, 0, 4}, {10, 6, 0.1f}, white);
    MeshRenderer& post = AddThing({0.2f, 0, 2}, {0.2f, 3, 0.05f}, white);
    AddFlashlight({0.6f, 0, 0});
    // The line from the light at x = 0.6 through the post at x = 0.2 meets the wall, twice as far
    // off, at x = -0.2. Seen from the camera the post covers about 0.2 to 0.6 of the wall, so the
    // shadow is in plain view.
    const Vec3 behindPost{-0.2f, 0, 4};

    Photograph();
    const float shadow = BrightnessOf(behindPost);
    // The post is still drawn, so its shadow is all that changes between the two pictures.
    post.castsShadow = false;
    Photograph();

    EXPECT_GT(BrightnessOf(behindPost), 1.5f * shadow);
    // The beam is bright near its middle and weak towards the edge of the wall.
    EXPECT_GT(BrightnessOf({0.9f, 0, 4}), 2.5f * BrightnessOf({-3, 0, 4}));
}

TEST_F(World, APaleFaceCatchesTheFlashlightAtThirtyMetres) {
    // The narrow view makes a 30 cm box at 30 m larger than the patch of five by five pixels that
    // is averaged.
    camera.fieldOfView = 10;
    AddThing({-0.5f, 0, 30}, Vec3(0.3f), MakeMaterial({.tint = white->tint, .reflectance = 3}));
    AddThing({0.5f, 0, 30}, Vec3(0.3f), white);
    AddFlashlight({0.2f, -0.2f, 0});

    Photograph();

    EXPECT_GT(BrightnessOf({-0.5f, 0, 30}), 0.4f);
    EXPECT_GT(BrightnessOf({-0.5f, 0, 30}), 1.5f * BrightnessOf({0.5f, 0, 30}));
}

TEST_F(World, AFireLightsOnlyItsOwnRoom) {
    AddWall({0, 0, 4.1f}, {8, 4, 0.2f});
    // The room ends at x = 0, in the middle of an unbroken wall, so nothing solid parts the two
    // places sampled.
    plan.rooms = {{{-4, -2, -1}, {0, 2, 4}}};
    Bake();
    Photograph();
    const float inside = BrightnessOf({-0.6f, 0, 4});
    const float outside = BrightnessOf({0.6f, 0, 4});

    // The light is 0.3 m inside the room and not much farther from the outer place than from the
    // inner one. Distance alone would light both, so the room's bounds must hold it back.
    Spawn<Light>({-0.3f, 0, 3});
    Photograph();

    EXPECT_GT(BrightnessOf({-0.6f, 0, 4}), inside + 0.3f);
    EXPECT_NEAR(BrightnessOf({0.6f, 0, 4}), outside, 0.02f);
}

TEST_F(World, WhatAWallHidesIsNotDrawnButWhatADoorwayShowsIs) {
    // The two walls leave a doorway from x = -0.3 to 0.3.
    AddWall({-5.3f, 0, 4}, {10, 8, 0.2f});
    AddWall({5.3f, 0, 4}, {10, 8, 0.2f});
    Bake();
    Photograph();
    const std::size_t wallsAlone = renderer.TriangleCount();

    GameObject& thing = AddThing({4, 0, 9}, Vec3(1), Glowing(Red)).Object();
    Photograph();
    // At x = 4 the thing is wholly behind the right wall, so it must add no triangles.
    EXPECT_EQ(renderer.TriangleCount(), wallsAlone);

    thing.SetPosition({0.8f, 0, 9});
    Photograph();
    // The sight line to x = 0.45 at z = 8.5 passes the wall at about x = 0.22, inside the doorway.
    EXPECT_GT(ColorOf({0.45f, 0, 8.5f}).r, 0.4f);
}

TEST_F(World, ASwappedMaterialAndAnEditedTextureShowThroughGlass) {
    MeshRenderer& screen = AddThing({0, 0, 3}, Vec3(1), Glowing(Red));
    AddThing({0, 0, 1}, {2, 2, 0.01f}, MakeMaterial({.tint = {1, 1, 1, 0.15f}, .blend = Blend::Transparent}));
    const auto strongest = [this] {
        Photograph();
        const Color seen = ColorAt({0.5f, 0.5f});
        // The glass and the tape shift the colour a little. Cutting each channel to 0 or 1 leaves
        // a value that can be compared exactly.
        return Color(glm::step(0.4f, Vec3(seen)), 1);
    };
    EXPECT_EQ(strongest(), Red);

    const auto image = std::make_shared<Texture>(1, 1, ToPixel(Green));
    screen.SetMaterial(MakeMaterial({.texture = image, .isUnlit = true}));
    EXPECT_EQ(strongest(), Green);

    // The texture has already been drawn in green, so the edit has to reach the device again and
    // not stay in memory.
    image->Set(0, 0, ToPixel(Colors::White));
    EXPECT_EQ(strongest(), Colors::White);
}

TEST_F(World, SparksGlowInTheDark) {
    scene.Create("Sparks", {{0, 0, 2}})
        .Add<ParticleSystem>(ParticleSettings{.blend = Blend::Additive, .burst = 5, .speed = 0, .startSize = 0.4f});
    Run(0.2s);
    Photograph();
    EXPECT_GT(BrightnessOf({0, 0, 2}), 0.8f);
}

TEST_F(World, AStreetLampsHaloInTheFogFallsOffEvenlyAboveAndBelowIt) {
    // As large as the game draws it, whose glow takes more than one line of strips.
    runtime.Get<Display>().size = {640, 360};
    plan.lamps = {{.position = {0, 0, 8}, .intensity = 12, .range = 16, .halo = 1}};
    Bake();
    AddThing({0, 0, 8}, Vec3(0.3f), Glowing({1, 0.9f, 0.7f, 1}));

    Photograph();
    float nearer = ColorAt({0.5f, 0.5f}).g;
    // Goes outwards from the lamp in steps of a fortieth of the picture's height. At each step the
    // glow must be alike above and below, and no brighter than one step nearer in, but for a
    // little grain. A seam between strips would break one or the other.
    for (float off = 0.1f; off < 0.4f; off += 0.025f) {
        const float above = ColorAt({0.5f, 0.5f + off}).g;
        const float below = ColorAt({0.5f, 0.5f - off}).g;
        EXPECT_NEAR(above, below, 0.015f) << off;
        EXPECT_LT(above, nearer + 0.01f) << off;
        nearer = above;
    }
}

TEST_F(World, TheTapeIsCalmUntilAVolumeTearsIt) {
    AddThing({0, 0, 2}, {8, 4, 0.1f}, Glowing({0.4f, 0.4f, 0.4f, 1}));
    // The mean change in green from one pixel to the next up the middle column. The slab is one
    // even grey, so what is measured comes from the tape.
    const auto roughness = [this] {
        Photograph();
        float sum = 0;
        for (int y = 1; y < picture.Height(); ++y) {
            sum += std::abs(ToColor(picture.At(160, y)).g - ToColor(picture.At(160, y - 1)).g);
        }
        return sum / static_cast<float>(picture.Height());
    };
    const float calm = roughness();
    Spawn<TapeVolume>().weight = 1;

    EXPECT_LT(calm, 0.03f);
    EXPECT_GT(roughness(), 1.5f * calm);
}

} // namespace

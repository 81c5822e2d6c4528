/*
 * Builds the television and the fireplace, each as a fixed body and a function that adds what
 * changes during play. The television hands out its screen with two materials to swap between. The
 * fireplace hands out a fire and a light that are both off at first and are switched separately.
 * The chimney breast, the logs and the fire share the constants for the mouth, the grate and the
 * mantel, which keep them in place relative to each other.
 */
#include "content/street/props/living_room.h"

#include "content/materials/materials.h"
#include "content/street/furniture/decor.h"
#include "content/street/furniture/parts.h"
#include "content/street/furniture/television.h"
#include "content/street/props/effects.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"

namespace Content {
namespace {

constexpr float BreastDepth = 0.45f;
constexpr float HearthHeight = 0.06f;
constexpr float MantelHeight = 1.25f;
constexpr Vec2 Mouth{0.9f, 0.85f};
// The middle of the fire bed, 0.1 above the hearth. Logs, bars, embers and flames are all placed
// from here.
constexpr Vec3 Grate{0, HearthHeight + 0.1f, 0.28f};

Shape Logs() {
    // The cylinder grows upwards from its base, so it is lowered by half its length before it is
    // turned on its side; otherwise it would swing out to one side of the grate.
    const Shape log = Cylinder(0.055f, 0.55f, 6).At(0, -0.275f, 0).Turned(0, 0, 90);
    return (log.At(0, 0.05f, -0.07f) + log.Turned(0, 8, 0).At(0, 0.05f, 0.07f) + log.Turned(0, -22, 9).At(0, 0.15f, 0))
        .At(Grate);
}

Model ChimneyBreast(float ceilingHeight) {
    constexpr float Half = 0.85f;
    constexpr float Jamb = Mouth.x / 2;
    Model breast;
    // The outline runs from the floor up round the mouth and back down, so the opening is a notch
    // in one shape and not a hole. Its arch rises from 0.73 at the jambs to 0.85 in the middle.
    breast.Add(Surface::Brick, Backed(Extrusion({{-Half, 0},
                                                 {-Jamb, 0},
                                                 {-Jamb, Mouth.y - 0.12f},
                                                 {-0.6f * Jamb, Mouth.y - 0.03f},
                                                 {0, Mouth.y},
                                                 {0.6f * Jamb, Mouth.y - 0.03f},
                                                 {Jamb, Mouth.y - 0.12f},
                                                 {Jamb, 0},
                                                 {Half, 0},
                                                 {Half, ceilingHeight},
                                                 {-Half, ceilingHeight}},
                                                BreastDepth)));
    breast.Block(Blocks::BodiesAndLight, Footing::Concrete);
    // The sooty lining is narrower than the mouth by `Skim`, which keeps its sides from coinciding
    // with the brick.
    breast.Add(Finish(Surface::Brick, 0x484440), Carcass({Mouth.x - Skim, Mouth.y, BreastDepth - 0.08f}, 0.03f));
    breast.Add(Finish(Surface::Stain, 0x080808), Panel({1.5f, 0.6f}).At(0, Mouth.y - 0.17f, BreastDepth + Skim));
    breast.AddSolid(Surface::Stone, Backed(Box({2 * Half + 0.02f, HearthHeight, 0.8f})), Blocks::Bodies);
    // Lowered by its own thickness, so that the top is at `MantelHeight`, where the ornaments
    // stand. It starts at 0.44 in Z, 0.01 inside the brick, to leave no gap.
    breast.Add(Wood::Walnut, Box({1.8f, 0.07f, 0.2f}).At(0, MantelHeight - 0.07f, BreastDepth + 0.09f).CrossGrained());
    // The brackets start at 1 and are 0.18 high, so they end at 1.18, the underside of the mantel.
    return breast.Add(
        Wood::Walnut,
        Tapered({0.08f, 0.02f}, {0.08f, 0.26f}, 0.18f).At(0.68f, MantelHeight - 0.25f, BreastDepth).Paired());
}

} // namespace

Prop<TelevisionProp> Television() {
    Model body = TelevisionSet();
    body.Add(Lamp{.position = {0, 0.9f, 0.75f},
                  .color = {0.6f, 0.75f, 1, 1},
                  .intensity = 0.7f,
                  .range = 5.5f,
                  .direction = Axis::Forward,
                  .coneAngle = 170});
    return {body, [](const Rig& rig) {
                const Materials& materials = rig.GetMaterials();
                // The screen is an object apart from the body, so that its material can be changed
                // without touching the rest of the set.
                MeshRenderer& screen = rig.Child("Screen").Show(Model().Add(Surface::Static, TelevisionScreen()));
                TelevisionProp tv{rig.Usable("Television", {{-0.46f, 0.5f, 0.1f}, {0.46f, 1.18f, 0.54f}}), screen,
                                  materials.Of(Surface::Static), materials.Of(Surface::Broadcast)};
                // The renderer starts with the static and is told here of the other material it
                // may be given.
                screen.spareMaterials = {tv.working};
                return tv;
            }};
}

Prop<FireplaceProp> Fireplace(float ceilingHeight) {
    constexpr float Shelf = BreastDepth + 0.11f;
    Model body = ChimneyBreast(ceilingHeight);
    body.Add(Surface::Bark, Logs());
    // Six bars from -0.25 to 0.25, 0.1 apart. Each starts 0.1 below the grate, which is the top of
    // the hearth, and bends up in front of the logs.
    body.Add(Metal::Iron, Tube({{0, -0.1f, 0.14f}, {0, 0, 0.14f}, {0, 0.11f, 0.18f}}, {.radius = 0.011f, .sides = 3})
                              .At(Grate - Axis::Right * 0.25f)
                              .Repeated(6, {0.1f, 0, 0}));
    body.Add(Metal::Iron,
             Tube({{0.62f, HearthHeight, 0.68f}, {0.66f, 0.8f, BreastDepth + 0.01f}}, {.radius = 0.009f, .sides = 3}));
    body.Add(Candlestick(), {0.72f, MantelHeight, Shelf}).Add(Candlestick(), {-0.72f, MantelHeight, Shelf});
    body.Add(StandingPhoto(Subject::Mother), {0.45f, MantelHeight, Shelf}, -8)
        .Add(StandingPhoto(Subject::Child), {-0.48f, MantelHeight, Shelf}, 8);
    body.Add(Picture(Subject::Family), {0, 0.22f, BreastDepth});

    return {body, [](const Rig& rig) {
                // Stands at the origin of the prop, so that `Grate` can be used in it unchanged.
                // `Flames` is its child and goes on and off with it.
                const Rig fire = rig.Child("Fire");
                fire.Root().SetActive(false);
                fire.Show(Model().Add(Finish(Surface::Lasagne, 0xff5820, 3),
                                      Ball({0.3f, 0.07f, 0.13f}).Crumpled(0.015f, 1).At(Grate)));
                AddFlames(fire.Child("Flames", {Grate + Axis::Up * 0.12f}));

                // Hangs from the prop and not from the fire, so activating the fire does not light
                // it: the caller has to enable both. It stands 0.2 in front of the brick, clear of
                // the mouth.
                auto& light = rig.Anchor("Firelight", {{0, 0.5f, BreastDepth + 0.2f}}).Add<Light>();
                light.color = {1, 0.66f, 0.36f, 1};
                light.SetIsEnabled(false);
                // A little wider and higher than the mouth, 1.1 by 0.95 against 0.9 by 0.85, so
                // that aiming at its edge still counts.
                return FireplaceProp{rig.Usable("Fireplace", {{-0.55f, 0, 0.2f}, {0.55f, 0.95f, BreastDepth + 0.08f}}),
                                     fire.Root(), light};
            }};
}

} // namespace Content

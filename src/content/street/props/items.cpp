/*
 * Builds the models of the small items and turns one of them into an object in a scene. A table
 * pairs the position of a kind with its name and its model function; `MakeItem` calls that
 * function, fits a collider round the result and shows it on the rig's root. `Item` wraps the same
 * work as a prop, under a child that it names from the table. Popcorn takes a path of its own,
 * through a skinned mesh that can swell.
 */
#include "content/street/props/items.h"

#include "content/street/furniture/decor.h"
#include "content/street/furniture/goods.h"
#include "content/street/furniture/parts.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/names.h"

namespace Content {
namespace {

Model Lasagne() {
    constexpr Finish Dish{Surface::Enamel, 0xe8e0d0};
    Model lasagne;
    lasagne.Add(Dish, Tray({0.26f, 0.06f, 0.18f}, 0.01f) + Box({0.025f, 0.01f, 0.09f}).At(0.14f, 0.048f, 0).Paired());
    // The filling is the tray less a 0.01 wall on each side, 0.24 by 0.16, and lies 0.007 below
    // the 0.06 rim.
    return lasagne.Add(Surface::Lasagne, Sheet({0.24f, 0.16f}).At(0, 0.053f, 0));
}

/// Fully swollen.
Model PopcornBag() {
    constexpr Vec3 Size{0.2f, 0.16f, 0.24f};
    Model bag;
    bag.Add(Finish(Surface::StripedPaper, 0xf0d8b0), Padded(Size, 0.035f));
    bag.Add(Finish(Surface::Cardboard, 0xb82c24), Box({0.17f, 0.012f, Size.z + 0.05f}).At(0, Size.y / 2, 0));
    return bag.Add(Surface::Labels, Showing(Label::Popcorn, Sheet({0.135f, 0.175f})).At(0, Size.y + 0.012f, 0));
}

Model Fork() {
    // Drawn upright in X and Y, then laid down by `Forwards`. The tines start at -0.017 and step
    // by 0.0113 to 0.0169; being 0.006 wide, they end level with the head, at 0.02 on either side.
    const Shape flat =
        Extrusion(
            {{-0.012f, -0.11f}, {0.012f, -0.11f}, {0.005f, 0.02f}, {0.02f, 0.05f}, {-0.02f, 0.05f}, {-0.005f, 0.02f}},
            0.006f) +
        Box({0.006f, 0.06f, 0.006f}).At(-0.017f, 0.05f, 0).Repeated(4, {0.0113f, 0, 0});
    return Model().Add(Finish(Surface::Metal, 0xf0f4f8, 0.08f), Forwards(flat).At(0, 0.008f, 0));
}

Model Mug() {
    Model mug;
    mug.Add(Finish(Surface::Enamel, 0xd8a030), Cup().Scaled(Vec3(1.2f)));
    return mug.Add(Finish(Surface::Enamel, 0x301c10), Lathe({{0.04f, 0.1f}, {0, 0.1f}}, 7));
}

Model Can() {
    // The chrome is 0.002 wider than the tin's 0.05, so that the two surfaces do not coincide
    // where it climbs the side.
    return Tin(Label::Beans, 0.05f, 0.135f).Add(Metal::Chrome, Lathe({{0, 0}, {0.052f, 0}, {0.052f, 0.008f}}, 6));
}

Model BigBomb() {
    constexpr float Radius = 0.125f;
    Model bomb;
    bomb.Add(Finish(Surface::Metal, 0x44464c), Ball(Vec3(Radius), 10).At(0, Radius, 0));
    // Sunk 0.012 below the top of the ball, which has already curved down to 0.245 at the cap's
    // radius of 0.035; at 0.25 the cap's edge would hang in the air. The fuse starts at 0.27, just
    // inside the cap's top at 0.273.
    bomb.Add(Metal::Brass, Cylinder(0.035f, 0.035f, 6).At(0, 2 * Radius - 0.012f, 0));
    bomb.Add(Fabric::Linen, Tube({{0, 0.27f, 0}, {0.015f, 0.305f, 0}, {0.06f, 0.315f, 0}, {0.1f, 0.29f, 0.01f}},
                                 {.radius = 0.007f, .sides = 3}));
    return bomb.Add(Surface::Signs,
                    Showing(Sign::Danger, Panel({0.11f, 0.085f})).At(0, Radius - 0.04f, Radius - Skim).Ringed(2));
}

Model Key() {
    Model key;
    // The shaft runs from -0.03 to 0.08 in Z, so that its end overlaps the hoop, whose edge is at
    // -0.024.
    key.Add(Finish(Surface::Metal, 0xf0c050, 0.15f),
            Hoop(0.026f, 0.007f, 7).At(0, 0, -0.05f) + Box({0.011f, 0.011f, 0.11f}).At(0, 0, 0.025f) +
                Box({0.026f, 0.008f, 0.012f}).At(0.016f, 0, 0.048f).Repeated(2, {0, 0, 0.022f}));
    return key.Add(Plastic::Red, Box({0.04f, 0.005f, 0.065f}).Turned(0, 35, 0).At(-0.025f, 0, -0.1f));
}

Model TeddyBear() {
    constexpr Finish Fur{Surface::Carpet, 0xb07c48};
    // One leg and one arm; `Paired` adds those of the other side.
    const Shape limbs = Ball({0.036f, 0.036f, 0.075f}, 5).Turned(0, 22, 0).At(0.065f, 0.036f, 0.08f) +
                        Ball({0.028f, 0.068f, 0.028f}, 5).Turned(-25, 0, 28).At(0.095f, 0.135f, 0.025f);
    // The parts of the head are laid out round its own centre and then given this one pose, so
    // that ears, muzzle, eye and nose tilt together.
    const Transform head{{0, 0.255f, 0.012f}, Euler(6, 0, 14)};
    Model bear;
    bear.Add(Fur, Ball({0.085f, 0.105f, 0.072f}).At(0, 0.105f, 0) + limbs.Paired());
    bear.Add(Fur, (Ball({0.074f, 0.066f, 0.066f}) + Ball({0.028f, 0.028f, 0.014f}, 5).At(0.056f, 0.056f, 0).Paired())
                      .Placed(head));
    bear.Add(Fabric::Linen, Ball({0.03f, 0.024f, 0.026f}, 5).At(0, -0.016f, 0.058f).Placed(head));
    // It has lost an eye.
    bear.Add(
        Shadow,
        (Ball(Vec3(0.011f), 4).At(0.028f, 0.018f, 0.056f) + Ball(Vec3(0.011f), 4).At(0, -0.008f, 0.082f)).Placed(head));
    return bear.Add(Fabric::Wine, Hoop(0.05f, 0.014f, 7).At(0, 0.185f, 0.005f));
}

Model TrashBag() {
    const Shape sack = Lathe({{0, 0},
                              {0.17f, 0.015f},
                              {0.23f, 0.14f},
                              {0.2f, 0.3f},
                              {0.1f, 0.41f},
                              {0.03f, 0.46f},
                              {0.085f, 0.55f},
                              {0, 0.52f}},
                             9);
    Model bag;
    bag.Add(Finish(Surface::Enamel, 0x3c4248), sack.Crumpled(0.016f, 6));
    // The tie sits just below the neck, which is narrowest at 0.46, and its inner radius of 0.026
    // bites into the sack's 0.03.
    return bag.Add(Plastic::Yellow, Hoop(0.04f, 0.014f, 5).At(0, 0.45f, 0));
}

Model Newspaper() {
    Model paper;
    paper.Add(Finish(Surface::Cardboard, 0xd8d2bc), Box({0.26f, 0.02f, 0.32f}));
    return paper.Add(Surface::Papers, Showing(Paper::Newspaper, Sheet({0.26f, 0.32f})).At(0, 0.02f + Skim, 0));
}

Model Clothing() {
    Model bundle;
    bundle.Add(Fabric::Navy, Ball({0.17f, 0.055f, 0.13f}).Crumpled(0.012f, 1).At(0, 0.055f, 0));
    bundle.Add(Fabric::Tartan, Ball({0.13f, 0.06f, 0.11f}).Crumpled(0.018f, 2).At(0.02f, 0.11f, 0) +
                                   Tube({{0.08f, 0.12f, 0}, {0.18f, 0.1f, 0.05f}, {0.2f, 0.02f, 0.08f}},
                                        {.radius = 0.032f, .sides = 4}));
    return bundle.Add(Fabric::Linen, Tube({{-0.02f, 0.17f, -0.03f}, {-0.12f, 0.13f, 0.05f}, {-0.16f, 0.04f, 0.1f}},
                                          {.radius = 0.026f, .sides = 4}));
}

struct Design {
    const char* name;
    Model (*model)();
};

/// In the order of `ItemKind`.
constexpr std::array Designs{
    Design{"Lasagne", Lasagne},
    Design{"Popcorn", PopcornBag},
    Design{"Fork", Fork},
    Design{"Mug", Mug},
    Design{"Can", Can},
    Design{"Big Bomb", BigBomb},
    Design{"Key", Key},
    Design{"Teddy Bear", TeddyBear},
    Design{"Trash Bag", TrashBag},
    Design{"Newspaper", Newspaper},
    Design{"Clothing", Clothing},
};

// The kind is used as an index, so a new `ItemKind` needs an entry at the same position in
// `Designs`. A kind past the end of the table makes `at` throw.
const Design& DesignOf(ItemKind kind) {
    return Designs.at(static_cast<std::size_t>(kind));
}

// Shows the model with a blend shape that presses it to a fifth of its height. At full weight a
// vertex at 0.16 moves by -0.128 to 0.032, while X and Z stay as they are.
void ShowFlattened(const Rig& rig, const Model& model) {
    constexpr Vec3 Squash{0, -0.8f, 0};
    Mesh mesh = model.ToMesh(rig.GetMaterials());
    BlendShape& flat = mesh.blendShapes.emplace_back(BlendShape{"Flat", {}});
    // One offset for each vertex, in the same order. This has to be done before the mesh is moved
    // from below, after which `flat` must not be used.
    for (const Vertex& vertex : mesh.vertices) {
        flat.offsets.push_back(vertex.position * Squash);
    }
    rig.Root()
        .Add<SkinnedMeshRenderer>(MakeMesh(std::move(mesh)))
        .SetBlendShapeWeight(0, SkinnedMeshRenderer::FullWeight);
}

} // namespace

GameObject& MakeItem(const Rig& rig, ItemKind kind) {
    constexpr Bounds SmallestTarget{{-0.07f, 0, -0.07f}, {0.07f, 0.07f, 0.07f}};
    const Model model = DesignOf(kind).model();
    Bounds box = model.Extent();
    // Thin items would be hard to aim at. The fork is 0.04 wide, and its box grows to 0.14; its
    // length of 0.22 is already enough and stays.
    box.Include(SmallestTarget);

    rig.Root().layer = Layer::Interaction;
    rig.Collide(box);
    if (kind == ItemKind::Popcorn) {
        ShowFlattened(rig, model);
    } else {
        rig.Show(model);
    }
    return rig.Root();
}

Prop<Ref<GameObject>> Item(ItemKind kind) {
    // The kind is captured by value, since the function runs after this call has returned.
    return {{}, [kind](const Rig& rig) { return Ref<GameObject>(MakeItem(rig.Child(DesignOf(kind).name), kind)); }};
}

} // namespace Content

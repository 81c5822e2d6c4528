/*
 * Builds doors as leaves modelled about their own middle and then hung in an opening. A leaf is a
 * slab or a glazed frame with its trim mirrored onto both faces; a hinged one is shifted so that
 * its edge lies on the hinge, and the resulting plan is given to the rig when the prop is built.
 * The side of the hinge travels through as a sign, -1 or 1, which sets the knob, the mount and the
 * direction of the swing together. The garage door has no plan, being a plain model that does not
 * move.
 */
#include "content/street/props/doors.h"

#include "content/street/furniture/parts.h"

namespace Content {
namespace {

constexpr float Thickness = 0.04f;
constexpr float Face = Thickness / 2;
constexpr float HandleHeight = 1;

float SideOf(Hinge hinge) {
    return hinge == Hinge::Left ? -1 : 1;
}

/// On both faces of a leaf.
Shape BothSides(const Shape& shape) {
    // The shape is moved out to the face before it is mirrored. Scaling it first would leave both
    // copies on the +Z side.
    return shape.At(0, 0, Face) + shape.At(0, 0, Face).Scaled({1, 1, -1});
}

// The panels run from 0.05 to 0.33 on either side of the middle, which leaves 0.12 of plain door
// at the edges.
Shape PanelPair(float bottom, float height) {
    return BothSides(Fielded({0.28f, height}).At(0.19f, bottom, 0).Paired());
}

Shape Doorknob(float x) {
    return BothSides((Knob(0.03f) + Disc(0.035f, 6).At(0, 0, Skim)).At(x, HandleHeight, 0));
}

/// A leaf with its four lower panels and its knob.
Model PanelledLeaf(const Finish& finish, float side) {
    Model leaf;
    leaf.AddSolid(finish, Box({DoorSize, Thickness}));
    leaf.Add(finish.Shaded(0.87f), PanelPair(0.2f, 0.62f) + PanelPair(1.02f, 0.56f));
    // The sign puts the knob opposite the hinge: with the hinge on the left, `side` is -1 and the
    // knob is at x = 0.385.
    return leaf.Add(Metal::Brass, Doorknob(-side * (DoorSize.x / 2 - 0.065f)));
}

Model GlazedLeaf(const Finish& finish, const Vec2& size, float bar) {
    Model leaf;
    // The frame's depth runs forwards from its origin, so it is moved back by half to centre it.
    // It stops bodies but lets light through.
    leaf.AddSolid(finish, Frame(size, bar, Thickness).At(0, 0, -Face), Blocks::Bodies);
    return leaf.Add(Surface::Glass, Panel(size - 2 * bar).At(0, bar, 0));
}

/// `leaf`, which is centred, hung at one side of an opening.
LeafPlan Hinged(const Model& leaf, float leafWidth, float openingWidth, float side) {
    // For a 0.9 door hinged on the left, the mount is at x = -0.45 and the leaf is shifted by
    // 0.45, so that it turns about its edge and still fills the opening when shut. The turn takes
    // the same sign as the side, so that either hinge swings the leaf towards +Z.
    LeafPlan plan{.mount = {.position = {side * openingWidth / 2, 0, 0}}, .opening = {.turn = side * 90}};
    plan.model.Add(leaf, {-side * leafWidth / 2, 0, 0});
    return plan;
}

Prop<Leaf> Single(Model body, LeafPlan plan) {
    // The plan is kept inside the function, since the rig is built after this call has returned.
    return {std::move(body), [plan = std::move(plan)](const Rig& rig) { return Hang(rig, plan); }};
}

} // namespace

Prop<Leaf> RoomDoor(const Finish& finish, Hinge hinge) {
    Model leaf = PanelledLeaf(finish, SideOf(hinge));
    leaf.Add(finish.Shaded(0.87f), PanelPair(1.68f, 0.24f));
    return Single({}, Hinged(leaf, DoorSize.x, DoorSize.x, SideOf(hinge)));
}

Prop<Leaf> FrontDoor(const Finish& finish, Hinge hinge) {
    constexpr Vec3 Fanlight{0, 1.67f, Skim};
    Shape glass;
    glass.AddFace(Arc(0.29f, 0, 180, 7));
    // The bars lie one Skim in front of the glass, so that the two do not share a plane.
    const Shape glazingBars = Panel({0.018f, 0.29f}).Turned(0, 0, 30).Paired().At(0, 0, Skim);
    const Shape knocker = Forwards(Hoop(0.04f, 0.009f, 6)).At(0, 1.45f, Face);
    const Shape letterFlap = Fielded({0.26f, 0.07f}, 0.008f).At(0, 0.885f, Face);

    Model leaf = PanelledLeaf(finish, SideOf(hinge));
    leaf.Add(Finish(Surface::Enamel, 0x887c58, 0.25f), BothSides(glass.At(Fanlight)));
    leaf.Add(finish, BothSides(glazingBars.At(Fanlight)));
    // These are modelled on the +Z face, and half a turn brings them to the outside.
    leaf.Add(Metal::Brass, (knocker + letterFlap).Turned(0, 180, 0));
    return Single({}, Hinged(leaf, DoorSize.x, DoorSize.x, SideOf(hinge)));
}

Prop<Leaves> DoubleDoors(const Finish& finish) {
    constexpr Vec2 Size{DoubleDoorSize.x / 2, DoubleDoorSize.y};
    constexpr float Bar = 0.11f;
    constexpr float Pane = Size.x - 2 * Bar;
    Cabinet doors;
    for (const float side : {-1.0f, 1.0f}) {
        Model leaf = GlazedLeaf(finish, Size, Bar);
        leaf.Add(finish.Shaded(0.87f), Box({Pane, 0.4f, 0.03f}).At(0, Bar, 0));
        leaf.Add(finish, Box({0.025f, Size.y - 2 * Bar, 0.026f}).At(0, Bar, 0) +
                             Box({Pane, 0.025f, 0.022f}).At(0, 0.86f, 0).Repeated(3, {0, 0.36f, 0}));
        // For leaves 0.8 wide this is 0.345 from the middle, the centre of the 0.11 wide upright
        // where the two leaves meet.
        leaf.Add(Metal::Brass, Doorknob(-side * (Size.x - Bar) / 2));
        doors.leaves.push_back(Hinged(leaf, Size.x, DoubleDoorSize.x, side));
    }
    return Working(doors);
}

Prop<Leaf> SlidingDoor() {
    constexpr Vec2 Size{SlidingDoorSize.x / 2, SlidingDoorSize.y};
    constexpr float Track = 0.025f;
    Model leaf = GlazedLeaf(Metal::Steel, Size, 0.06f);
    Model fixed;
    // The fixed half is copied before the handle is added, so only the moving leaf has one. The
    // two stand 0.05 apart in depth and are 0.04 thick, so they pass without touching.
    fixed.Add(leaf, {-Size.x / 2, 0, -Track});
    fixed.Add(Metal::Steel, Box({SlidingDoorSize.x, 0.012f, 4 * Track}));
    leaf.Add(Plastic::Black, Box({0.03f, 0.22f, 0.06f}).At(Size.x / 2 - 0.03f, HandleHeight - 0.1f, 0));
    // The leaf slides 1.02, which is 0.08 less than its width. Its handle then stops at about x =
    // 0.05, just clear of the fixed half, which ends at 0.
    return Single(fixed, {.model = leaf,
                          .mount = {.position = {Size.x / 2, 0, Track}},
                          .opening = {.kind = LeafKind::SlidingDoor, .slide = {0.08f - Size.x, 0, 0}}});
}

Model GarageDoor(const Vec2& size, const Finish& finish) {
    constexpr int Rows = 4;
    constexpr float Margin = 0.08f;
    // The count is rounded down, so cells are never narrower than 0.7: a width of 2.4 gives 3
    // columns of 0.8.
    const int columns = static_cast<int>(size.x / 0.7f);
    const Vec2 cell = size / Vec2(columns, Rows);
    const auto across = [&](const Shape& shape) {
        return shape.At((cell.x - size.x) / 2, 0, 0).Repeated(columns, {cell.x, 0, 0});
    };
    const Shape panels = across(Fielded(cell - 2 * Margin).At(0, Margin, 0)).Repeated(Rows - 1, {0, cell.y, 0});
    // The top row has windows where the other three have panels.
    const Shape windows = across(Panel(cell - 2 * Margin).At(0, size.y - cell.y + Margin, Skim));

    Model door;
    door.AddSolid(finish, Box({size, Thickness}));
    door.Add(finish.Shaded(0.87f), BothSides(panels));
    door.Add(DarkGlass,
             BothSides(windows + Panel({size.x, 0.012f}).At(0, cell.y, Skim).Repeated(Rows - 1, {0, cell.y, 0})));
    return door.Add(Metal::Iron, BarHandle(0.2f).At(0, cell.y - 0.04f, Face));
}

} // namespace Content

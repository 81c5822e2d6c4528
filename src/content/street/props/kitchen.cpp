/*
 * Builds the microwave and the kitchen table as props: a fixed model, and a function that adds the
 * parts the game works with once there is a rig. The microwave's case, door, slot and lining are
 * all measured from the constants below, so a change to one of these moves them together. Its
 * light and effects are children that are switched off first and filled afterwards, and wait for
 * the game to activate them.
 */
#include "content/street/props/kitchen.h"

#include "content/street/furniture/parts.h"
#include "content/street/furniture/tables.h"
#include "content/street/props/effects.h"
#include "engine/graphics/light.h"
#include "engine/physics/collider.h"

namespace Content {
namespace {

// The oven takes up the +X end of the microwave, and the controls the rest.
constexpr float OvenWidth = 0.54f;
// The oven spans -0.19 to 0.35 and the controls -0.35 to -0.19, so the two meet and the whole is
// centred on X. A change to one width needs new positions for both.
constexpr float OvenX = 0.08f;
constexpr float ControlsWidth = 0.16f;
constexpr float ControlsX = -0.27f;
constexpr float Height = 0.4f;
constexpr float Front = 0.41f;
constexpr float Wall = 0.02f;
constexpr Vec3 PlatePlace{OvenX, Wall + 0.014f, 0.23f};

Model MicrowaveCase() {
    // The controls stand 0.025 further out than the oven, which is the thickness of the door, so
    // that the shut door is level with them.
    constexpr float Fascia = Front + 0.025f;
    constexpr float Left = OvenX + OvenWidth / 2;
    Model oven;
    oven.AddSolid(Plastic::Beige, Backed(Box({ControlsWidth, Height, Fascia})).At(ControlsX, 0, 0), Blocks::Bodies);
    oven.Add(Plastic::Beige, Carcass({OvenWidth, Height, Front}, Wall).At(OvenX, 0, 0));
    // The top and the +X side are blocked one by one to keep the oven hollow for aiming and for
    // what is put in. The controls close the other side, and `AddSlot` provides the floor.
    oven.Block({{Left - OvenWidth, Height - Wall, 0}, {Left, Height, Front}}, Blocks::Bodies);
    oven.Block({{Left - Wall, 0, 0}, {Left, Height, Front}}, Blocks::Bodies);

    oven.Add(Plastic::Black, Panel({0.135f, Height - 0.03f}).At(ControlsX, 0.015f, Fascia + Skim));
    oven.Add(Finish(Surface::Dials, 0x60ffb0, 2.5f),
             Showing(Dial::Readout, Panel({0.11f, 0.07f})).At(ControlsX, 0.3f, Fascia + 2 * Skim));
    oven.Add(Surface::Dials, Showing(Dial::Keypad, Panel({0.11f, 0.15f})).At(ControlsX, 0.135f, Fascia + 2 * Skim));
    return oven.Add(Finish(Surface::Plastic, 0xe04028, 0.6f),
                    Fielded({0.1f, 0.07f}).At(ControlsX, 0.04f, Fascia + Skim));
}

LeafPlan MicrowaveDoor() {
    Model door;
    door.Add(Plastic::Black, Frame({OvenWidth, Height}, 0.05f, 0.025f));
    door.Add(Finish(Surface::Glass, 0x404040), Panel({OvenWidth - 0.1f, Height - 0.1f}).At(0, 0.05f, 0.01f));
    door.Add(Metal::Chrome, BarHandle(0.28f).Turned(0, 0, 90).At(0.03f - OvenWidth / 2, Height / 2, 0.025f));
    LeafPlan plan{.mount = {.position = {OvenX + OvenWidth / 2, 0, Front}},
                  .opening = {.kind = LeafKind::Cupboard, .turn = 105}};
    // The door is modelled about its middle and moved by half its width here, which puts the hinge
    // at its +X edge and the handle at the far end.
    plan.model.Add(door, {-OvenWidth / 2, 0, 0});
    return plan;
}

/// Only the back and the floor of the oven, so that what stands in it is aimed at first.
UseSpot AddSlot(const Rig& rig) {
    constexpr float Half = OvenWidth / 2 - Wall;
    UseSpot slot = rig.Usable("Slot", {{OvenX - Half, 0, 0}, {OvenX + Half, Height - Wall, 0.12f}});
    // The collider's centre is local to the slot's object, while these figures are measured from
    // the rig, hence the subtraction.
    const Vec3 floor = Vec3{OvenX, Wall / 2, Front / 2} - slot.object->LocalPosition();
    slot.object->Add<BoxCollider>(floor, Vec3{2 * Half, Wall, Front - 0.02f});
    return slot;
}

/// A child in the middle of the oven that waits to be activated.
Rig Dormant(const Rig& rig, std::string name) {
    const Rig child = rig.Child(std::move(name), {PlatePlace + Axis::Up * 0.05f});
    child.Root().SetActive(false);
    return child;
}

void AddOvenLight(const Rig& rig) {
    // Slightly smaller than the inside of the oven, to avoid coinciding with its walls: 0.496 wide
    // in a space of 0.5, and 0.022 above the base where the oven's floor ends at 0.02.
    const Shape lining = Carcass({OvenWidth - 2.2f * Wall, Height - 2.2f * Wall, Front - 1.2f * Wall}, Skim / 2)
                             .At(OvenX, 1.1f * Wall, 1.1f * Wall);
    // The rig is a child at the middle of the oven, so its position is taken off again to line the
    // lining up with the case.
    rig.Show(Model().Add(Finish(Surface::Enamel, 0xffc870, 1.4f), lining.At(-rig.Root().LocalPosition())));
    auto& light = rig.Anchor("Bulb", {{0, 0.2f, 0.15f}}).Add<Light>();
    light.color = {1, 0.8f, 0.5f, 1};
    light.intensity = 0.6f;
    light.range = 3.5f;
}

MicrowaveProp AssembleMicrowave(const Rig& rig) {
    const Rig light = Dormant(rig, "Light");
    const Rig sparks = Dormant(rig, "Sparks");
    const Rig explosion = Dormant(rig, "Explosion");
    const Rig finalExplosion = Dormant(rig, "Final Explosion");
    AddOvenLight(light);
    AddSparks(sparks);
    AddExplosion(explosion, 0.8f);
    AddExplosion(finalExplosion, 2.4f);

    // Modelled downwards from 0, so that the plate's origin is on its top face, where items are
    // laid.
    const Model plate = Model().Add(Finish(Surface::Enamel, 0x9cb0a8), Cylinder(0.165f, 0.008f, 9).At(0, -0.008f, 0));
    // Reaches from -0.37 to -0.19 in X: wider than the controls on the outer side, but ending
    // where the door begins so as not to cover it.
    return {.button = rig.Usable("Button", Bounds::Around({ControlsX - 0.01f, Height / 2, Front},
                                                          {ControlsWidth + 0.02f, Height + 0.01f, 0.13f})),
            .door = Hang(rig, MicrowaveDoor()),
            .slot = AddSlot(rig),
            .plate = rig.Part("Plate", plate, {PlatePlace}),
            .light = light.Root(),
            .sparks = sparks.Root(),
            .explosion = explosion.Root(),
            .finalExplosion = finalExplosion.Root()};
}

} // namespace

Prop<MicrowaveProp> Microwave() {
    return {MicrowaveCase(), AssembleMicrowave};
}

Prop<KitchenTableProp> KitchenTable() {
    return {DiningSet(Wood::Oak, Fabric::Tartan), [](const Rig& rig) {
                // The box overhangs the table top by a few hundredths, and starts at 0.5 to leave
                // the space beneath out of it. The place point is turned by 20 degrees so that
                // what is laid there looks casually dropped.
                return KitchenTableProp{
                    rig.Usable("Kitchen Table", {{-0.72f, 0.5f, -0.48f}, {0.72f, TableHeight + 0.01f, 0.48f}}),
                    rig.Anchor("Place Point", {{0.3f, TableHeight + 0.012f, 0}, Euler(0, 20, 0)})};
            }};
}

} // namespace Content

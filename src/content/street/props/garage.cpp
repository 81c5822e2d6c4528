/*
 * Builds two fixed things to use, a keypad box and a trapdoor, and two loose bodies, a carton and
 * a crate. The fixed ones pair a model with a function that marks a usable box on the rig,
 * slightly larger than what is seen. The loose ones have no fixed model: their function makes a
 * child object with its own model, collider and rigid body, and returns that child.
 */
#include "content/street/props/garage.h"

#include "content/street/furniture/goods.h"
#include "content/street/furniture/marks.h"
#include "content/street/furniture/parts.h"
#include "engine/physics/rigid_body.h"

namespace Content {
namespace {

Prop<Ref<GameObject>> Loose(std::string name, Model model, float mass) {
    // The name and the model are kept by value, since the rig is built after this call returns.
    // The collider is the box around the whole model, so it follows any change to the shapes.
    return {{}, [name = std::move(name), model = std::move(model), mass](const Rig& rig) {
                const Rig body = rig.Child(name);
                body.Show(model);
                body.Collide(model.Extent());
                body.Root().Add<RigidBody>().mass = mass;
                return Ref<GameObject>(body.Root());
            }};
}

/// Lying along X, centred.
Shape Chain(int links) {
    // Shorter than a link, which is 0.095, so that neighbours overlap by 0.02 and look threaded.
    constexpr float Pitch = 0.075f;
    const Shape link = Frame({0.095f, 0.045f}, 0.012f, 0.012f).At(0, -0.0225f, -0.006f);
    const Shape pair = link.Turned(20, 0, 0) + link.Turned(100, 0, 0).At(Pitch, 0, 0);
    // Links are laid in pairs, so the count should be even. For 16 links the first is at x =
    // -0.5625 and the last at 0.5625.
    return pair.Repeated(links / 2, {2 * Pitch, 0, 0}).At(-Pitch * static_cast<float>(links - 1) / 2, 0, 0);
}

} // namespace

Prop<UseSpot> KeypadBox() {
    constexpr float Bottom = 1.1f;
    constexpr float Front = 0.22f;
    constexpr Finish Steel{Surface::Rust, 0x747c84};
    Model body;
    body.AddSolid(Steel, Backed(Bevelled({0.5f, 0.55f, Front - 0.015f}, 0.012f)).At(0, Bottom, 0),
                  Blocks::BodiesAndLight);
    // This door is 0.015 thick and starts where the box ends, which brings the surface out to
    // exactly `Front`.
    body.Add(Steel.Shaded(0.85f), Fielded({0.44f, 0.49f}, 0.015f).At(0, Bottom + 0.03f, Front - 0.015f));
    body.Add(Finish(Surface::Dials, 0xc8ffd8, 0.5f),
             Showing(Dial::Keypad, Panel({0.18f, 0.24f})).At(-0.06f, Bottom + 0.1f, Front + Skim));
    body.Add(Shadow, Panel({0.18f, 0.06f}).At(-0.06f, Bottom + 0.38f, Front + Skim));
    // Six small red marks, centred on the dark display. They lie a second Skim out, so that they
    // are in front of it.
    body.Add(Finish(Surface::Plastic, 0xff2818, 5),
             Panel({0.016f, 0.008f}).At(-0.125f, Bottom + 0.4f, Front + 2 * Skim).Repeated(6, {0.026f, 0, 0}));
    body.Add(Metal::Chrome, BarHandle(0.18f).Turned(0, 0, 90).At(0.13f, Bottom + 0.27f, Front));
    body.Add(Metal::Galvanised, Tube({{0.15f, Bottom, 0.025f}, {0.15f, 0, 0.025f}}, {.radius = 0.014f, .sides = 4}));
    return {body, [](const Rig& rig) {
                return rig.Usable("Keypad Box", {{-0.28f, Bottom - 0.03f, 0}, {0.28f, Bottom + 0.58f, Front + 0.03f}});
            }};
}

Prop<UseSpot> Trapdoor() {
    constexpr float Top = 0.035f;
    Model body = FloorStain(1.9f, 0x200c08);
    // A quarter turn lays the frame down towards -Z from its lower edge, so it is moved forwards
    // by half its size to centre it.
    body.Add(Metal::Iron, Frame(Vec2(1.1f), 0.05f, Top).Turned(-90, 0, 0).At(0, 0, 0.55f));
    // Something down there has a light on.
    body.Add(Finish(Surface::Plastic, 0xff3818, 1.5f), Sheet(Vec2(1)).At(0, Top - 0.012f, 0));
    // Planks 0.19 wide are set 0.202 apart, and the glowing sheet just below their tops shows
    // through the 0.012 gaps.
    body.Add(Finish(Surface::Planks, 0x806448), Box({0.19f, Top, 1}).At(-0.404f, 0, 0).Repeated(5, {0.202f, 0, 0}));
    body.Add(Metal::Iron,
             Box({0.06f, 0.008f, 0.6f}).At(0.3f, Top, -0.24f).Paired() + Hoop(0.06f, 0.01f, 7).At(0, Top, 0.36f));
    body.Add(Metal::Galvanised, Chain(16).Turned(0, 14, 0).At(0, Top + 0.02f, 0.08f));
    body.Add(Metal::Brass, Box({0.1f, 0.035f, 0.11f}).Turned(0, 20, 0).At(0.03f, Top, 0.16f));
    return {body, [](const Rig& rig) {
                return rig.Usable("Trapdoor", {{-0.55f, 0, -0.55f}, {0.55f, Top + 0.01f, 0.55f}});
            }};
}

Prop<Ref<GameObject>> LooseCarton() {
    return Loose("Carton", Carton(Vec3(0.4f)), 2);
}

Prop<Ref<GameObject>> LooseCrate() {
    constexpr float Side = 0.7f;
    constexpr float Batten = 0.02f;
    // The frame is one batten narrower than the crate, so its ends stop within the thickness of
    // the neighbouring frames and not on their outer faces.
    const Shape face = Frame({Side - Batten, Side}, 0.08f, Batten) +
                       Beam({-0.27f, 0.08f, 0.008f}, {0.27f, Side - 0.08f, 0.008f}, {0.016f, 0.08f});
    Model crate;
    // The planks are set in by a batten on each side, so that the frames around them bring the
    // crate out to 0.7.
    crate.Add(Finish(Surface::Planks, 0xb8945c), Box({Side - 2 * Batten, Side - Skim, Side - 2 * Batten}));
    crate.Add(Wood::Pine, face.At(0, 0, Side / 2 - Batten).Ringed(4));
    return Loose("Crate", crate, 20);
}

} // namespace Content

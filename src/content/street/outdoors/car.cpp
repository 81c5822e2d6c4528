/*
 * Builds a parked car as one Model, with its nose towards +Z and its wheels on Y = 0. Car picks
 * the cabin's outline for the body style, then lays down bodywork, wheels, cabin and trim, and
 * adds a bed and its load for a pickup. The parts are joined by the shared dimensions below rather
 * than by looking at each other, so a change to one of those moves bodywork, glass, trim and
 * solids together.
 */
#include "content/street/furniture/parts.h"
#include "content/street/outdoors/roadside.h"

namespace Content {
namespace {

constexpr float Width = 1.76f;
// Half the length, whereas Width is the whole width: the body is 4.44 long.
constexpr float End = 2.22f;
constexpr float Sill = 0.26f;
constexpr float Waist = 0.9f;
constexpr float Roof = 1.4f;
constexpr float Axle = 1.38f;
constexpr float WheelRadius = 0.32f;

/// Where the glass meets the body and the roof, along Z.
struct Cabin {
    float rear;
    float roofRear;
    float roofFront;
    float front;
};

// `front` is 0.9 in each case because Bodywork's profile reaches Waist there. `rear` must stay
// ahead of -2.16, where the waistline ends; the estate comes closest with -2.15.
Cabin CabinOf(CarBody body) {
    switch (body) {
    case CarBody::Estate:
        return {-2.15f, -1.95f, 0.35f, 0.9f};
    case CarBody::Pickup:
        return {-0.45f, -0.38f, 0.45f, 0.9f};
    case CarBody::Saloon:
        break;
    }
    return {-1.4f, -0.95f, 0.35f, 0.9f};
}

/// `profile` is (Z, Y) as seen from the side.
Shape Across(const std::vector<Vec2>& profile, float width) {
    // The turn sends the profile's X to Z and the depth of the extrusion to X.
    return Extrusion(profile, width).Turned(0, -90, 0);
}

Shape Bodywork() {
    std::vector<Vec2> profile{{End - 0.05f, Sill + 0.06f}, {End, 0.76f}, {End - 0.12f, 0.83f},      {0.9f, Waist},
                              {0.06f - End, Waist},        {-End, 0.8f}, {0.05f - End, Sill + 0.1f}};
    // The outline has come round to the bottom of the tail, so the rear arch goes first and each
    // arc runs from back to front. In another order the outline would cross itself.
    for (const float axle : {-Axle, Axle}) {
        for (const Vec3& point : Arc(0.4f, 180, 0, 6)) {
            profile.emplace_back(axle + point.x, Sill + 1.1f * point.y);
        }
    }
    return Across(profile, Width);
}

void AddCabin(Model& car, const Finish& paint, const Cabin& cabin) {
    constexpr float Low = Width / 2 - 0.06f;
    constexpr float High = Width / 2 - 0.2f;
    const auto leanIn = [](const Vec3& point) {
        // Narrows the glass from full width at Waist to High / Low at Roof, so its side goes from
        // 0.82 to 0.68 and stands at 0.75 halfway up.
        return Vec3{point.x * glm::mix(1.0f, High / Low, (point.y - Waist) / (Roof - Waist)), point.y, point.z};
    };
    const Shape glass =
        Across({{cabin.rear, Waist}, {cabin.front, Waist}, {cabin.roofFront, Roof}, {cabin.roofRear, Roof}}, 2 * Low);
    car.Add(DarkGlass, glass.Warped(leanIn));

    // Runs just inside the leaning glass, with the same Low and High, and is mirrored to the other
    // side.
    const auto pillar = [&](float foot, float head) {
        return Beam({Low - 0.02f, Waist - 0.02f, foot}, {High - 0.02f, Roof, head}, Vec2(0.08f)).Paired();
    };
    car.Add(paint, pillar(cabin.front, cabin.roofFront) + pillar(cabin.rear, cabin.roofRear) + pillar(-0.28f, -0.28f));
    const float length = cabin.roofFront - cabin.roofRear;
    car.Add(paint, Tapered({2 * High + 0.06f, length + 0.12f}, {2 * High - 0.15f, length - 0.15f}, 0.055f)
                       .At(0, Roof - 0.01f, cabin.roofRear + length / 2));
    // Covers the length of the roof alone; the sloping glass before and behind it is not solid.
    car.Block({{-High, Waist, cabin.roofRear}, {High, Roof, cabin.roofFront}}, Blocks::BodiesAndLight, Footing::Tile);
}

void AddTrim(Model& car) {
    const auto atRear = [](const Shape& shape) { return shape.Turned(0, 180, 0); };
    const Shape plate = Showing(Sign::NumberPlate, Panel({0.32f, 0.17f}));
    car.Add(Metal::Chrome, Bevelled({Width + 0.06f, 0.13f, 0.2f}, 0.03f).At(0, 0.36f, End - 0.02f).Ringed(2));
    car.Add(Metal::Chrome, (Box({0.015f, 0.035f, 1.9f}).At(Width / 2, 0.58f, 0) +
                            Box({0.03f, 0.025f, 0.14f}).At(Width / 2, 0.8f, -0.1f) +
                            Box({0.14f, 0.09f, 0.04f}).At(Width / 2 + 0.04f, Waist + 0.03f, 0.7f))
                               .Paired());
    car.Add(Shadow, Box({Skim, Waist - Sill - 0.04f, 0.014f})
                        .At(Width / 2, Sill + 0.02f, -0.28f)
                        .Repeated(2, {0, 0, 1.15f})
                        .Paired());
    car.Add(Surface::Dials, Showing(Dial::Grille, Panel({0.9f, 0.22f})).At(0, 0.52f, End + Skim));
    car.Add(Finish(Surface::Enamel, 0xf0f0d8, 0.05f), Fielded({0.32f, 0.18f}).At(0.65f, 0.55f, End - 0.005f).Paired());
    car.Add(Finish(Surface::Plastic, 0xc82018, 0.08f),
            atRear(Fielded({0.42f, 0.16f}).At(0.62f, 0.61f, End - 0.005f).Paired()));
    // The bumper's face is at End + 0.08, so the front plate needs 0.085 to show before it. The
    // rear one sits higher, on the body itself.
    car.Add(Surface::Signs, atRear(plate.At(0, 0.58f, End + Skim)) + plate.At(0, 0.32f, End + 0.085f));
}

} // namespace

Model Car(CarBody body, std::uint32_t colour) {
    const Finish paint{Surface::Rust, colour};
    const Cabin cabin = CabinOf(body);
    Model car;
    car.Add(paint, Bodywork());
    car.Block({{-Width / 2, 0, -End}, {Width / 2, Waist, End}}, Blocks::BodiesAndLight, Footing::Tile);
    // The arches cut right through the body. This dark box fills them to 0.06 short of each side
    // and reaches 0.72, just over their top at 0.7.
    car.Add(Shadow, Box({Width - 0.12f, 0.52f, 2 * End - 0.4f}).At(0, 0.2f, 0));
    for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
        // Half the wheel's width is taken off, which leaves its outer face flush with the body.
        car.Add(Wheel(WheelRadius, 0.22f, Metal::Steel), {corner.x * (Width / 2 - 0.11f), 0, corner.y * Axle});
    }
    AddCabin(car, paint, cabin);
    AddTrim(car);
    if (body == CarBody::Pickup) {
        // The tray runs from -2.15 to -0.49, between the tail and the back of the pickup's cabin
        // at -0.45.
        constexpr float Bed = -1.32f;
        car.Add(paint, Tray({Width - 0.01f, 0.14f, 1.66f}, 0.07f).At(0, Waist - 0.03f, Bed));
        car.Add(Fabric::Olive, Ball({0.32f, 0.2f, 0.75f}).Crumpled(0.04f, 1).Turned(0, 25, 0).At(0, Waist + 0.1f, Bed));
    }
    return car;
}

} // namespace Content

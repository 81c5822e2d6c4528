/*
 * Keeps the menu's camera gently swaying while a sequence without end flickers the porch light and
 * moves the watcher in the dark between. The resting rotation and brightness are noted at the
 * start, and each change is worked out from them, so nothing drifts however long the menu stays
 * open.
 */
#include "content/scenes/menu/vigil.h"

#include "engine/graphics/display.h"

namespace Content {

namespace {

// From end to end, so about 0.55 degrees to either side of rest.
constexpr float SwayDegrees = 1.1f;
constexpr float SwayRate = 0.22f;
constexpr float FirstCalmSeconds = 4.5f;
constexpr float CalmSeconds = 9;
constexpr float TornTape = 0.3f;

/// A share of the light, and how long it lasts. It ends in the dark.
constexpr std::array<std::pair<float, float>, 5> Stutters{
    {{0.2f, 0.06f}, {1, 0.12f}, {0.1f, 0.09f}, {0.7f, 0.07f}, {0, 0.3f}}};

} // namespace

void Vigil::OnStart() {
    restingRotation = Object().Rotation();
    steadyIntensity = porchLight->intensity;
    StartSequence(Watch());
}

void Vigil::OnUpdate() {
    Frame();
    const float time = static_cast<float>(Now()) * SwayRate;
    const Vec3 sway{PerlinNoise(time, 0.3f), PerlinNoise(time, 7.6f), PerlinNoise(time, 15.4f)};
    Object().SetRotation(restingRotation * Euler((sway - 0.5f) * SwayDegrees));
}

void Vigil::Frame() {
    if (camera) {
        // Turns the least spread across into the upright angle that gives it. Were that spread 40
        // degrees, a screen half as wide as it is tall would need about 72.
        const float across = std::tan(glm::radians(leastSpreadAcross) / 2) / Service<Display>().Aspect();
        camera->fieldOfView = std::max(fieldOfView, glm::degrees(2 * std::atan(across)));
    }
}

Sequence Vigil::Watch() {
    co_await Seconds(FirstCalmSeconds);
    // One turn more than there are haunts: with three, he is seen on turns 0 to 2 and gone on turn
    // 3. With none, he stays hidden.
    for (std::size_t turn = 0;; turn = (turn + 1) % (haunts.size() + 1)) {
        co_await Stutter();
        // The stutter has just ended at no light, so he appears, moves or goes unseen before the
        // light returns.
        watcher->SetActive(turn < haunts.size());
        if (watcher->IsActive()) {
            watcher->SetPosition(haunts[turn]);
            watcher->SetForward(Flat(Object().Position() - haunts[turn]));
        }
        co_await Seconds(0.12);
        tape->weight = 0;
        porchLight->intensity = steadyIntensity;
        co_await Seconds(CalmSeconds);
    }
}

Sequence Vigil::Stutter() {
    for (const auto& [share, seconds] : Stutters) {
        porchLight->intensity = steadyIntensity * share;
        // The tape tears as the light fails: not at all at full light, 0.24 at a fifth of it, and
        // 0.3 in the dark.
        tape->weight = TornTape * (1 - share);
        co_await Seconds(seconds);
    }
}

} // namespace Content

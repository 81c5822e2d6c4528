/*
 * Plays the takes in turn as one sequence. In each frame of a take the view slides from its first
 * framing towards its last, and the same progress eases the tearing of the tape. The count of
 * paces runs on from take to take; Walk adds to it before Hold reads it, so the bob agrees with
 * the footstep just played.
 */
#include "content/scenes/intro/intro_director.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/tape_volume.h"
#include "services/localised_text.h"

namespace Content {
namespace {

constexpr float TearSeconds = 0.45f;
constexpr float PaceLength = 0.8f;
constexpr float Bob = 0.022f;
/// In degrees.
constexpr Vec3 Unsteadiness{1.6f, 2, 2.4f};

} // namespace

Sequence IntroDirector::PlayTakes() {
    // The loop keeps its place in the list across every wait, so takes must not be added or
    // removed once this has started.
    for (const Take& take : takes) {
        co_await PlayTake(take);
    }
    SetActive(ending, true);
}

Sequence IntroDirector::PlayTake(Take take) {
    caption->SetTerm(take.caption);
    SetActive(take.extra, true);
    PlayOneShot(audioSource, take.sound);
    for (Ramp ramp(take.seconds); ramp.Advance(DeltaTime());) {
        const float t = ramp.Progress();
        // Falls from the full tear to none over TearSeconds, however long the take: a tear of 0.6
        // is down to 0.3 after 0.225 seconds.
        tape->weight = take.tear * InverseLerp(TearSeconds, 0, t * take.seconds);
        Walk(Distance(take.from.position, take.to.position) / take.seconds * DeltaTime());
        Hold({Lerp(take.from.position, take.to.position, t), Lerp(take.from.lookAt, take.to.lookAt, SmoothStep(t)),
              Lerp(take.from.fieldOfView, take.to.fieldOfView, SmoothStep(t))});
        co_await NextFrame();
    }
    SetActive(take.extra, false);
}

void IntroDirector::Walk(float metres) {
    const float before = std::exchange(paces, paces + metres / PaceLength);
    // Sounds as the count passes a whole number, so four metres give five steps, and a take that
    // stays in one place gives none.
    if (std::floor(paces) > std::floor(before)) {
        PlayOneShot(audioSource, DecorDice().Pick(steps), stepVolume);
    }
}

void IntroDirector::Hold(const View& view) {
    const auto time = static_cast<float>(Now());
    const auto drift = [&](float lane) {
        return PerlinNoise(time * 0.9f, lane) + 0.2f * PerlinNoise(time * 4, lane) - 0.6f;
    };
    // The root tames the shake of a zoomed view without hiding it: at 15 degrees the hand turns
    // half as far as at 60, in a picture four times as narrow.
    const Vec3 shake =
        Vec3(drift(0.5f), drift(7.5f), drift(13.5f)) * Unsteadiness * std::sqrt(view.fieldOfView / View{}.fieldOfView);
    // Lowest at each whole pace, which is when the footstep sounds.
    Object().SetPositionAndRotation(view.position + Axis::Down * Bob * std::cos(paces * 2 * Pi),
                                    LookRotation(view.lookAt - view.position) * Euler(shake));
    camera->fieldOfView = view.fieldOfView;
}

} // namespace Content

/*
 * Builds the stalker's clips and the state machine that plays them. Each pose function takes the
 * clip's progress from 0 to 1 and sets a Posture, mostly in the same order: hips, back, then head,
 * jaw and limbs. Posture::Record turns these functions into clips, and the transition table links
 * them by the game's parameters and the two bools that StalkerActing sets. In the looping clips
 * the waves have whole-number rates, so that the end meets the beginning.
 */
#include "content/characters/posture.h"
#include "content/characters/stalker.h"
#include "engine/core/random.h"
#include "game/stalker/stalker_ai.h"

namespace Content::Anatomy {
namespace {

constexpr float LungeSeconds = 3;

/// From -1 to 1, changing `rate` times in a clip.
float Shudder(float progress, float rate, int variant) {
    // The fraction added to the variant keeps the samples off the noise's whole-number grid
    // points, where Perlin noise is flat. Each variant reads another row, so the axes of one
    // shudder do not move together.
    return 2 * (2 * PerlinNoise(progress * rate + 0.31f, static_cast<float>(variant) + 0.43f) - 1);
}

/// Bows the whole back by `degrees`, and lifts the face again to look ahead.
void Stoop(Posture& body, float degrees, const Vec3& twist = {}) {
    // The bend is shared out as 0.4, 0.3 and 0.3, and the twist as -0.4, 0.6 and 0.8, so both add
    // up to the whole. The hips twist against the upper back. Neck and head are aimed here, so
    // callers add their own head turns after this call.
    body.Turn(Bone::Hips, Vec3(degrees * 0.4f, 0, 0) - twist * 0.4f);
    body.Turn(Bone::Spine, Vec3(degrees * 0.3f, 0, 0) + twist * 0.6f);
    body.Turn(Bone::Chest, Vec3(degrees * 0.3f, 0, 0) + twist * 0.8f);
    body.Aim(Bone::Neck, {20 + degrees * 0.55f, 0, 0});
    body.Aim(Bone::Head, {});
}

void PlantFeet(Posture& body, float stride) {
    for (const Side side : BothSides) {
        // The sign puts one foot forward and the other back by the same stride: 0.35 sets them 0.7
        // apart from front to back.
        body.Step(side, {SignOf(side) * 0.1f, body.Measures().ankle, SignOf(side) * stride});
        body.Aim({Bone::Foot, side}, {0, SignOf(side) * 6, 0});
    }
}

void OpenJaw(Posture& body, float share) {
    body.Turn(Bone::Jaw, {15 * share, 0, 3 * share});
    body.Shift(Bone::Jaw, Vec3(0, -0.062f, 0.022f) * share);
}

/// Arms like ropes, whatever the back does.
void Dangle(Posture& body, Side side, float curl) {
    const float sign = SignOf(side);
    body.Aim({Bone::UpperArm, side}, {2, 0, sign * 4.5f});
    body.Aim({Bone::Forearm, side}, {-7, -sign * 20, sign * 1.5f});
    body.Curl(side, curl);
}

void StandBent(Posture& body, float t, float bend) {
    // The hips sink and move back as he bends, to balance the weight of the trunk: a bend of 62
    // lowers them by 0.186 and moves them back by 0.372.
    body.PutHips({0.008f * Wave(t), body.Measures().hip - 0.012f - bend * 0.003f, -bend * 0.006f});
    Stoop(body, 7 + bend + 0.5f * Wave(t, 2), {0, 0, 3.5f + 0.4f * Wave(t, 1, 0.2f)});
    body.Turn(Bone::Head, {0, 0, 13 * Twitch(t, 0.55f, 0.8f)});
    PlantFeet(body, 0.03f);
    Dangle(body, Side::Left, 9 + 26 * Twitch(t, 0.2f, 0.36f));
    Dangle(body, Side::Right, 13 + 4 * Wave(t, 3));
}

void Stand(Posture& body, float t) {
    StandBent(body, t, 0);
}

void Loom(Posture& body, float t) {
    StandBent(body, t, 62);
    OpenJaw(body, 0.16f + 0.05f * Wave(t, 3));
}

void Straighten(Posture& body, float t) {
    // Time is held at 0 so that only the bend changes. At the end the bend is 0, which is exactly
    // the first pose of Stand, so the transition there needs no blend time.
    StandBent(body, 0, 35 * (1 - SmoothStep(t)));
}

/// `phase` is 0 as the foot comes down. It is on the ground until `Lift`.
void Stride(Posture& body, Side side, float phase, float reach, float kick) {
    constexpr float Lift = 0.36f;
    // This has to stay at 0 while the foot is down: a negative number raised to the power 0.7
    // below would give NaN.
    const float swing = InverseLerp(Lift, 1, phase);
    // On the ground the foot goes back at an even speed, as the floor does under a runner: 1 at
    // phase 0, 0 at 0.18 and -1 at 0.36. It then eases forward to 1 again by the end of the cycle.
    const float ahead = phase < Lift ? Lerp(1.0f, -1.0f, phase / Lift) : Lerp(-1.0f, 1.0f, SmoothStep(swing));
    // The power brings the highest point forward to about 0.37 of the swing. The factor just under
    // 1 keeps the sine from rounding below zero as the foot lands.
    const float height = kick * std::sin(std::pow(swing, 0.7f) * Pi * 0.999f);
    body.Step(side, {SignOf(side) * 0.12f, body.Measures().ankle + height, ahead * reach - 0.3f},
              {SignOf(side) * 0.25f, 0, 1});
    // Dividing by the kick leaves a share from 0 to 1, so the foot tips by up to 70 degrees
    // however high it is lifted. The kick must not be 0.
    body.Aim({Bone::Foot, side}, {70 * height / kick, 0, 0});
}

/// Bent low enough for a doorway. One leg is lame, so he falls onto it and throws himself off the other; the face
/// alone stays level.
void Run(Posture& body, float t) {
    const float lurch = Wave(t, 1, 0.1f);
    body.PutHips({0.06f * lurch, 1.03f + 0.035f * Wave(t, 2, 0.55f) - 0.04f * lurch, -0.3f});
    Stoop(body, 60 + 6 * lurch, {0, 13 * Wave(t, 1, 0.25f), 7 + 7 * lurch});
    body.Turn(Bone::Head, {0, 0, 7 * Wave(t, 3) * Wave(t, 2)});
    OpenJaw(body, 0.42f + 0.1f * Wave(t, 2));
    Stride(body, Side::Left, t, 0.62f, 0.42f);
    // An offset of 0.42 instead of a half makes the limp. The left foot is down from 0 to 0.36 and
    // the right from 0.58 to 0.94, so he is off the ground for 0.22 of the cycle after one foot
    // and 0.06 after the other.
    Stride(body, Side::Right, Repeat(t + 0.42f, 1), 0.55f, 0.2f);

    // One hand is already reaching; the other claws at the ground to keep him up.
    body.Reach(Side::Right, {0.33f + 0.05f * lurch, 1.32f + 0.11f * Wave(t, 1, 0.6f), 0.88f + 0.1f * Wave(t)},
               {1, -0.4f, -0.3f});
    body.Aim({Bone::Hand, Side::Right}, {-112, 0, 0});
    body.Curl(Side::Right, 30 + 20 * Wave(t, 2));
    body.Reach(Side::Left, {-0.4f, 0.72f + 0.16f * Wave(t, 1, 0.1f), 0.2f + 0.5f * Wave(t, 1, 0.8f)},
               {-0.8f, 0.3f, -1});
    body.Curl(Side::Left, 26);
}

void Peer(Posture& body, float t) {
    const float sway = Wave(t);
    body.PutHips({0.05f * sway, 1.08f, -0.32f});
    Stoop(body, 62 + 2.5f * Wave(t, 4), {0, 12 * sway, 5 * sway});
    body.Turn(Bone::Head, {0, 0, 22 * Twitch(t, 0.15f, 0.5f) - 48 * Twitch(t, 0.6f, 0.98f)});
    OpenJaw(body, 0.2f + 0.1f * Wave(t, 4));
    PlantFeet(body, 0.2f);
    for (const Side side : BothSides) {
        Dangle(body, side, 24 + 18 * Wave(t, 3, SignOf(side) * 0.2f));
    }
}

void Lunge(Posture& body, float t) {
    // Working in seconds keeps the throw and the jaw at their own pace if LungeSeconds changes.
    const float seconds = t * LungeSeconds;
    const float thrown = Eased(Ease::OutCubic, Clamp01(seconds / 0.22f));
    body.PutHips({0, 1.1f, -0.3f});
    Stoop(body, 52);
    body.Turn(Bone::Head, Vec3(2.5f * Shudder(t, 41, 1) - 7, 4 * Shudder(t, 37, 2), 5 * Shudder(t, 29, 3)) * thrown);
    // The jaw goes from 0.4 to 1 with the throw, then opens by another 0.25 between 0.5 s and 1.7
    // s.
    OpenJaw(body, 0.4f + 0.6f * thrown + 0.25f * SmoothStep((seconds - 0.5f) / 1.2f) + 0.04f * Shudder(t, 43, 4));
    PlantFeet(body, 0.35f);

    // The fingers close in on the picture from both sides, bending the wrong way.
    const Vec3 head = body.PoseOf(Bone::Head).position;
    for (const Side side : BothSides) {
        const float sign = SignOf(side);
        const float aside = Lerp(0.75f, 0.47f, thrown) - 0.05f * SmoothStep(t * 1.5f);
        // The hands are placed from the head's finished pose, so they follow its shudder; this
        // must come after the back and head are posed. Each starts 0.75 to the side, is at 0.47
        // after 0.22 s, and creeps in by a last 0.05. The signed 0.05 sets one hand higher than
        // the other.
        body.Reach(side, head + Vec3(sign * aside, -0.06f + sign * 0.05f, -0.08f), {sign, -0.3f, -0.4f});
        body.Turn({Bone::Hand, side}, {12, 0, 0});
        body.Curl(side, -26 - 16 * t + 5 * Shudder(t, 23, static_cast<int>(side) + 7));
    }
}

} // namespace

AnimatorControllerPtr MakeStalkerMoves(const Skeleton& skeleton) {
    namespace Parameter = Hollenby::StalkerParameter;
    namespace State = StalkerState;
    using enum AnimatorController::When;
    // A state gives its clip's seconds and whether it loops; a transition gives source, target,
    // condition, parameter and blend time. Straighten must not loop, since its way out waits for
    // it to finish. No row starts at Lunge: it is left through Reset, whose row names no source.
    // During a chase Halted switches between Run and Peer, and the end of the chase takes either
    // back to Stand.
    return std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{State::Stand, Posture::Record(skeleton, 9, true, Stand)},
                                      {State::Loom, Posture::Record(skeleton, 7, true, Loom)},
                                      {State::Run, Posture::Record(skeleton, 0.66f, true, Run)},
                                      {State::Peer, Posture::Record(skeleton, 5, true, Peer)},
                                      {State::Lunge, Posture::Record(skeleton, LungeSeconds, false, Lunge)},
                                      {State::Straighten, Posture::Record(skeleton, 0.6f, false, Straighten)}},
                           .transitions = {{{}, State::Straighten, Triggered, Parameter::Reset},
                                           {{}, State::Lunge, Triggered, Parameter::Jumpscare, 0.12f},
                                           {State::Straighten, State::Stand, Finished},
                                           {State::Stand, State::Run, True, Parameter::Chase, 0.2f},
                                           {State::Stand, State::Loom, True, StalkerApproached, 1.3f},
                                           {State::Loom, State::Run, True, Parameter::Chase, 0.2f},
                                           {State::Loom, State::Stand, False, StalkerApproached, 2.5f},
                                           {State::Run, State::Stand, False, Parameter::Chase, 1.2f},
                                           {State::Run, State::Peer, True, StalkerHalted, 0.3f},
                                           {State::Peer, State::Stand, False, Parameter::Chase, 1.8f},
                                           {State::Peer, State::Run, False, StalkerHalted, 0.15f}}});
}

} // namespace Content::Anatomy

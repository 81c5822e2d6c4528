/*
 * Records the looping clips in which a neighbour stands, sits or lies, each once idle and once
 * attentive. MakeNeighbourMoves samples a pose function for each pair into one controller and adds
 * no transitions of its own. A pose places the hips first, bends the back through BowBack, then
 * sets the limbs by goals worked out from the body's measures, so that one function adapts to
 * different builds.
 */
#include "content/characters/neighbours.h"
#include "content/characters/posture.h"
#include "content/street/furniture/seating.h"

namespace Content::Anatomy {
namespace {

constexpr float LoopSeconds = 4;

/// One moment of somebody's loop.
struct Moment {
    // Borrowed for the length of one pose call.
    const Looks& looks;
    float t = 0;
    /// Whoever pays attention has all but stopped breathing.
    bool isAttentive = false;

    float Breath() const { return Wave(t) * (isAttentive ? 0.25f : 1); }
};

void BowBack(Posture& body, const Moment& now, float lean, const Vec3& idleHead) {
    // Spine and chest take 0.4 and 0.6 of the hunch, so 20 becomes 8 and 12. Breathing moves only
    // the chest.
    body.Turn(Bone::Spine, {lean + now.looks.hunch * 0.4f, 0, 0});
    body.Turn(Bone::Chest, {now.looks.hunch * 0.6f - now.Breath(), 0, 0});
    body.Turn(Bone::Neck, {8 + (now.isAttentive ? 0 : idleHead.x * 0.5f), 0, 0});
    body.Aim(Bone::Head, now.isAttentive ? Vec3{} : idleHead);
}

void Stand(Posture& body, const Moment& now) {
    const Physique& measures = body.Measures();
    body.PutHips({0.006f * now.Breath(), measures.hip - 0.006f, -now.looks.hunch * 0.002f});
    BowBack(body, now, now.isAttentive ? 4 : 0, {3, 0, now.looks.tilt * 0.3f * Twitch(now.t, 0.3f, 0.95f)});
    for (const Side side : BothSides) {
        const float sign = SignOf(side);
        body.Step(side, {sign * measures.hipWidth * 1.1f, measures.ankle, sign * 0.02f});
        body.Aim({Bone::Foot, side}, {0, sign * 9, 0});
        if (now.looks.claspsHands) {
            // The sign offsets set one hand 24 mm higher and further forward than the other, so
            // that they overlap without sharing a place.
            const Vec3 lap(sign * 0.075f, measures.hip + 0.08f + sign * 0.012f, 0.16f * measures.belly + sign * 0.012f);
            body.Reach(side, lap, {sign, 0, -0.8f});
            body.Aim({Bone::Hand, side}, {-12, 0, -sign * 42});
        } else {
            body.Aim({Bone::UpperArm, side}, {3, 0, sign * 7 * measures.belly});
            body.Aim({Bone::Forearm, side}, {-11, 0, sign * 3});
            body.Turn(Bone::Hand, side, {0, 55, 0});
        }
        body.Curl(side, 22 + 5 * now.Breath() * sign);
    }
}

/// Idle, they rock.
void Sit(Posture& body, const Moment& now) {
    const Physique& measures = body.Measures();
    const float thigh = measures.hip - measures.knee;
    // Puts the knees at about z = 0.33 for any length of thigh: with 0.41 the hips go to -0.08.
    const Vec3 hips(0, SeatHeight + 0.08f * measures.girth, 0.33f - thigh);
    body.PutHips(hips);
    BowBack(body, now, now.isAttentive ? 9 : 6 + 5 * Wave(now.t, 2), {24, 0, 0});
    for (const Side side : BothSides) {
        const float x = SignOf(side) * measures.hipWidth * 1.1f;
        // The foot rests on the floor unless the lower leg is too short to reach it from the seat;
        // then the larger value wins and it hangs.
        const float heel = std::max(measures.ankle, hips.y - measures.knee + measures.ankle - 0.05f);
        body.Step(side, {x, heel, 0.34f}, {0, 1, 1});
        body.Aim({Bone::Foot, side}, {});
        body.Reach(side, {x * 1.15f, hips.y + 0.085f * measures.girth, hips.z + thigh * 0.58f},
                   {SignOf(side) * 0.6f, 0, -1});
        body.Aim({Bone::Hand, side}, {-78, 0, 0});
        body.Curl(side, 16);
    }
}

/// Idle, they look like something that has been put down there.
void Lie(Posture& body, const Moment& now) {
    const Physique& measures = body.Measures();
    const float leg = measures.hip - measures.ankle;
    body.PutHips({0, 0.11f * measures.girth, 0.02f});
    body.Turn(Bone::Hips, {-34, 0, now.isAttentive ? 0 : -7});
    BowBack(body, now, now.isAttentive ? 30 : 17, {30, -14, -24});

    // Both foot goals lie nearly a whole leg's length away, so the knees stay almost straight, the
    // right one bent a little more.
    body.Step(Side::Left, {-0.14f, 0.07f, leg}, Axis::Up);
    body.Aim({Bone::Foot, Side::Left}, {-62, -32, 0});
    body.Step(Side::Right, {0.1f, 0.07f, leg * 0.97f}, {0.15f, 1, 0});
    body.Aim({Bone::Foot, Side::Right}, {-52, 40, 0});
    for (const Side side : BothSides) {
        const float sign = SignOf(side);
        body.Reach(side, {sign * (measures.shoulderWidth + 0.13f), 0.04f, 0.1f}, {sign * 0.5f, 0, -1});
        body.Aim({Bone::Hand, side}, {-86, sign * 25, 0});
        // The two hands get 0.3 and 0.7 here, so they do not twitch as a pair.
        body.Curl(side, 4 - 24 * Twitch(now.t, 0.5f + sign * 0.2f, 0.95f));
    }
}

struct StanceMoves {
    AnimatorId idle;
    AnimatorId attention;
    void (*pose)(Posture&, const Moment&);
};

// Must follow the order of Stance, whose values index it in IdleStateOf.
constexpr std::array<StanceMoves, 3> Stances{{{"StandingIdle", "StandingAttention", Stand},
                                              {"SittingIdle", "SittingAttention", Sit},
                                              {"LayingIdle", "LayingAttention", Lie}}};

} // namespace

AnimatorControllerPtr MakeNeighbourMoves(const Skeleton& skeleton, const Looks& looks) {
    AnimatorController moves;
    for (const StanceMoves& stance : Stances) {
        for (const bool isAttentive : {false, true}) {
            // Captures the loop's variables by reference, so it must not be kept beyond this pass.
            const auto pose = [&](Posture& body, float t) { stance.pose(body, {looks, t, isAttentive}); };
            moves.states.push_back(
                {isAttentive ? stance.attention : stance.idle, Posture::Record(skeleton, LoopSeconds, true, pose)});
        }
    }
    return std::make_shared<const AnimatorController>(std::move(moves));
}

AnimatorId IdleStateOf(Stance stance) {
    return Stances.at(static_cast<std::size_t>(stance)).idle;
}

} // namespace Content::Anatomy

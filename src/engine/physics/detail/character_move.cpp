#include "engine/physics/detail/character_move.h"

namespace {

constexpr float ShortestMotion = 1e-6f;
/// An overlap as shallow as this comes of rounding, and is left alone.
constexpr float HarmlessOverlap = 1e-3f;
/// Ground as near as this is stood on.
constexpr float GroundReach = 2e-3f;
/// The share of a step's height at which an edge catches a character in the air: enough to get off the top of a ladder,
/// and too little to make every table a jump.
constexpr float AirborneGrip = 0.65f;
/// Shorter than any tread, so that stairs are taken a step at a time however long the frame.
constexpr float LongestStride = 0.1f;
/// A corner takes three bends. The rest are for the stairs in a long frame.
constexpr int MostWalkBends = 16;
constexpr int MostBends = 4;

Vec3 Along(const Vec3& motion, const Vec3& planeNormal) {
    return motion - planeNormal * glm::dot(motion, planeNormal);
}

} // namespace

CharacterMove::CharacterMove(CharacterController& character, ColliderIndex& colliders, LayerMask collidesWith)
    : controller(character), index(colliders), layers(collidesWith),
      gentleRise(std::max(std::cos(glm::radians(character.slopeLimit)) - 1e-4f, 0.01f)),
      position(character.Object().Position()),
      hasFooting(character.footing.hasStood || character.footing.stoodInLastFrame) {}

void CharacterMove::LeaveOverlaps() {
    for (int round = 0; round < MostBends; ++round) {
        const Capsule body = Body();
        Vec3 push;
        index.ForEachNear(BoundsOf(body), {}, [&](const Collider& collider) {
            if (!collider.isTrigger && !ColliderIndex::IsLoose(collider) && IsSolid(collider)) {
                const Vec3 way = WayOut(body, ColliderIndex::RecordOf(collider).shape).value_or(Vec3{});
                push = SquaredLength(way) > SquaredLength(push) ? way : push;
            }
        });
        if (Length(push) < HarmlessOverlap) {
            return;
        }
        // Swept like any motion, so that a closing door cannot press it through a wall.
        if (const auto hit = Advance(push)) {
            push = Along(push, hit->normal);
            Advance(push);
        }
    }
}

void CharacterMove::Go(const Vec3& motion) {
    if (motion.y > 0) {
        hasFooting = hasFooting && motion.y < GroundReach / 2;
        Rise(motion.y);
    }
    Walk(Flat(motion));
    // Settling by what was climbed keeps the top of a slope from being a ski jump.
    if (motion.y <= 0 || climbed > 0) {
        Fall(climbed + std::max(-motion.y, 0.0f));
    }
    // Brushing an edge sideways in mid-air is no landing.
    if (controller.flags.below && (hasFooting || motion.y < 0)) {
        controller.footing.hasStood = true;
    }
}

void CharacterMove::Rise(float distance) {
    Vec3 motion = Axis::Up * distance;
    if (const auto hit = Advance(motion)) {
        controller.flags.above = true;
        Report(*hit, Axis::Up);
    }
}

void CharacterMove::Walk(const Vec3& motion) {
    if (Length(motion) < ShortestMotion) {
        return;
    }
    FeelForGround();
    Slide slide{motion};
    for (int bend = 0; bend < MostWalkBends; ++bend) {
        const std::optional<Hit> hit = SlideOn(slide);
        if (!hit) {
            return;
        }
        const float length = Length(slide.rest);
        const Vec3 stride = length > LongestStride ? slide.rest * (LongestStride / length) : slide.rest;
        const bool isStep = hasFooting && !IsGentle(hit->normal) && IsWithinStep(*hit);
        if (isStep && StepUp(stride)) {
            Report(*hit, Normalized(motion));
            slide = {slide.rest - stride};
        } else {
            Deflect(slide, *hit);
        }
    }
}

std::optional<CharacterMove::Hit> CharacterMove::SlideOn(Slide& slide) {
    // A slope takes nothing from the level speed, so that it is the same at every frame rate.
    Vec3 motion = slide.rest + Axis::Up * std::max(-glm::dot(slide.rest, slide.ground) / slide.ground.y, 0.0f);
    const float heightBefore = position.y;
    std::optional<Hit> hit = Advance(motion);
    climbed += position.y - heightBefore;
    slide.rest = Flat(motion);
    return hit;
}

void CharacterMove::Deflect(Slide& slide, const Hit& hit) {
    Report(hit, Normalized(slide.wish));
    if (IsGentle(hit.normal)) {
        slide.ground = hit.normal;
        groundHeight = hit.point.y;
        return;
    }
    controller.flags.sides = true;
    // Anything steep is taken for upright, so that pushing against it neither lifts nor presses down.
    const Vec3 wall = Normalized(Flat(hit.normal));
    const Vec3 bent = Along(slide.rest, wall);
    const bool isCornered = glm::dot(slide.rest, wall) >= 0 || glm::dot(bent, slide.wish) <= 0 ||
                            glm::dot(bent, slide.lastWall) < -ShortestMotion;
    slide.rest = isCornered ? Vec3{} : bent;
    slide.lastWall = wall;
}

/// Lifts, strides and sets down again. Unless that ends on a step, nothing has happened.
bool CharacterMove::StepUp(const Vec3& stride) {
    const Vec3 start = position;
    Vec3 lift = Axis::Up * controller.stepOffset;
    Advance(lift);
    Vec3 rest = stride;
    if (const auto wall = Advance(rest)) {
        rest = Along(rest, Normalized(Flat(wall->normal)));
        Advance(rest);
    }
    Vec3 drop = Axis::Down * (position.y - start.y);
    const std::optional<Hit> landing = Advance(drop, GroundReach);

    if (landing && position.y > start.y && IsWithinStep(*landing) && CanStandOn(*landing)) {
        StandOn(*landing);
        return true;
    }
    position = start;
    return false;
}

void CharacterMove::Fall(float distance) {
    controller.flags.below = false;
    Vec3 motion = Axis::Down * std::max(distance, 2 * ShortestMotion);
    Vec3 lastSlope;
    for (int bend = 1; bend <= MostBends; ++bend) {
        const std::optional<Hit> hit = Advance(motion, bend == 1 ? GroundReach : 0);
        if (!hit) {
            return;
        }
        motion = Along(motion, hit->normal);
        bool isWedged = bend == MostBends;
        if (glm::dot(motion, lastSlope) < -ShortestMotion) {
            const Vec3 gully = Normalized(glm::cross(lastSlope, hit->normal));
            motion = gully * glm::dot(motion, gully);
            isWedged = isWedged || Length(Flat(gully)) >= gentleRise;
        }
        if (isWedged || CanStandOn(*hit)) {
            StandOn(*hit);
            return;
        }
        controller.flags.sides = true;
        Report(*hit, Axis::Down);
        lastSlope = hit->normal;
    }
}

std::optional<CharacterMove::Hit> CharacterMove::Advance(Vec3& motion, float lookAhead) {
    const float length = Length(motion);
    if (length < ShortestMotion) {
        motion = {};
        return std::nullopt;
    }
    const Vec3 direction = motion / length;
    std::optional<Hit> hit =
        index.FirstHit({Body(), direction, length + lookAhead}, [this](const Collider& collider, Sweep& sweep) {
            // Whatever has been dropped inside it, or has rolled in, is walked out of.
            sweep.allowedOverlap = ColliderIndex::IsLoose(collider) ? 2 * controller.skinWidth : sweep.capsule.radius;
            return IsSolid(collider);
        });
    const float travelled = hit ? hit->distance : length;
    position += direction * travelled;
    motion = direction * std::max(length - travelled, 0.0f);
    return hit;
}

bool CharacterMove::IsSolid(const Collider& collider) const {
    return (layers & MaskOf(collider.Object().layer)) != 0 && !collider.Object().IsInside(controller.Object());
}

Capsule CharacterMove::Body() const {
    Capsule body = controller.CapsuleAt(position);
    body.radius += controller.skinWidth;
    return body;
}

float CharacterMove::SoleHeight() const {
    const Capsule body = Body();
    return body.from.y - body.radius;
}

/// On the edge of a stair the ground is higher than the sole.
void CharacterMove::FeelForGround() {
    const Vec3 start = position;
    Vec3 feeler = Axis::Down * GroundReach;
    const std::optional<Hit> ground = hasFooting ? Advance(feeler) : std::nullopt;
    position = start;
    groundHeight = ground && CanStandOn(*ground) ? ground->point.y : SoleHeight();
}

bool CharacterMove::IsWithinStep(const Hit& hit) const {
    return hit.point.y <= groundHeight + controller.stepOffset + GroundReach;
}

/// Against an edge the normal tells of the capsule's round foot, not of the ground, so a short ray looks at the top.
bool CharacterMove::CanStandOn(const Hit& hit) const {
    constexpr float Inset = 0.005f;
    constexpr float RayHalf = 0.03f;
    if (IsGentle(hit.normal)) {
        return true;
    }
    if (hit.point.y > SoleHeight() + controller.stepOffset * (hasFooting ? 1 : AirborneGrip) + GroundReach) {
        return false;
    }
    const Vec3 above = hit.point - Normalized(Flat(hit.normal)) * Inset + Axis::Up * RayHalf;
    const auto top =
        FirstTouch({{above, above}, Axis::Down, 2 * RayHalf}, ColliderIndex::RecordOf(*hit.collider).shape);
    return top && IsGentle(top->normal);
}

void CharacterMove::StandOn(const Hit& hit) {
    controller.flags.below = true;
    groundHeight = hit.point.y;
    Report(hit, Axis::Down);
}

void CharacterMove::Report(const Hit& hit, const Vec3& direction) {
    controller.hits.push_back(
        {hit.collider, ColliderIndex::RecordOf(*hit.collider).body, hit.point, hit.normal, direction});
}

/*
 * Carries a body's state into Bullet and back, once per fixed step. BeginStep takes over what the
 * game has changed and builds the Bullet body if there is none; BeginSlice and EndSlice then
 * enclose each run of Bullet, and EndStep copies the result out. `previous` and `body.stepped`
 * hold the poses at the two ends of the step, and Show blends between them for the frames drawn in
 * between. A null `native` means that the body has yet to be built.
 */
#include "engine/physics/detail/simulated_body.h"

#include "engine/physics/detail/collider_index.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr float Friction = 0.6f;
constexpr float LinearDamping = 0.05f;
/// High, in place of rolling friction: a dropped can should not roll down the street.
constexpr float AngularDamping = 0.7f;
constexpr float RestingSpeed = 0.05f;
/// So high that only the speed counts: cutlery can rock about its long axis for ever.
constexpr float RestingSpin = 10;
constexpr float LeastMass = 0.001f;
/// A light thing that is kicked during a long frame would otherwise fly out of the world.
constexpr float TopSpeed = 12;
/// Anything thinner spins as if it were this thick, or the least knock would set it whirling.
constexpr float LeastGirth = 0.15f;

// The inertia of a solid box, mass / 12 times the sum of the two squared sides across each axis. A
// cube of 0.1 and mass 1 counts as 0.15 thick and gets 0.045 / 12 = 0.00375. A mass of 0 gives 0,
// which Bullet takes as not to be turned.
btVector3 InertiaOf(const Vec3& size, float mass) {
    const Vec3 girth = glm::max(size, LeastGirth);
    const Vec3 squared = girth * girth;
    return ToNative(Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * mass / 12.0f);
}

Bounds BoundsAt(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(pose, min, max);
    return {FromNative(min), FromNative(max)};
}

/// Rounding makes a pose's scale waver as its object is handed from parent to parent.
bool IsSameScale(const Vec3& first, const Vec3& second) {
    return Distance(first, second) < 1e-3f;
}

} // namespace

// Needs a built body. The pending force is counted in because it acts during the coming step; the
// margin leaves room for what the velocity does not tell, such as gravity and spin.
Bounds SimulatedBody::Reach() const {
    constexpr float Margin = 0.15f;
    const Bounds bounds = BoundsAt(*shape, native->getWorldTransform());
    const Vec3 velocity = body.velocity + body.pendingForce * native->getInvMass() * Clock::FixedStep;
    return Swept(bounds, velocity * Clock::FixedStep).Padded(Margin);
}

// Goes from user to used, since Bullet holds plain pointers: the world to the body, the body to
// the compound, the compound to its parts. Calling it twice does no harm.
void SimulatedBody::Dismantle() {
    if (native) {
        world.removeRigidBody(native.get());
    }
    native.reset();
    shape.reset();
    parts.clear();
}

void SimulatedBody::WakeIfNear(const Bounds& area) {
    if (native && !built.isKinematic && BoundsAt(*shape, native->getWorldTransform()).Overlaps(area)) {
        native->activate();
    }
}

bool SimulatedBody::IsOwn(const Collider& collider) const {
    const ColliderRecord& record = ColliderIndex::RecordOf(collider);
    return record.body == &body && !collider.isTrigger && !record.isCharacter;
}

void SimulatedBody::BeginStep(const ColliderIndex& index, LayerMask collidesWith) {
    const auto colliderCount = std::ranges::count_if(index.Movers(), [this](auto* mover) { return IsOwn(*mover); });
    // The count notices a collider that comes or goes, but not one that changes its shape; that
    // takes a call of Dismantle.
    const Build wanted{body.mass, body.isKinematic, body.Object().layer, static_cast<int>(colliderCount)};
    const bool wasPlaced = std::exchange(body.wasPlaced, false);
    // Compares with the old stepped scale, so it has to come before the placed pose overwrites it.
    if (wanted != built || (wasPlaced && !IsSameScale(body.stepped.scale, body.Object().Pose().scale))) {
        Dismantle();
    }
    if (wasPlaced) {
        body.stepped = body.Object().Pose();
        // The object already stands where the game put it, so Show need not write the pose unless
        // the body moves on.
        isShownAtRest = true;
    }
    previous = body.stepped;

    if (!native) {
        built = wanted;
        Assemble(index);
        Enter(collidesWith);
    } else if (wasPlaced) {
        native->setWorldTransform(NativePose(previous.position, previous.rotation));
        native->activate();
    }

    if (built.isKinematic) {
        MoveToTarget();
    } else if (std::exchange(body.wasPushed, false)) {
        native->setLinearVelocity(ToNative(body.velocity));
        native->setAngularVelocity(ToNative(body.angularVelocity));
        native->activate();
    }
}

void SimulatedBody::Assemble(const ColliderIndex& index) {
    // The parts' poses are in the world; this brings them into the object's own space.
    const btTransform toLocal = ToNative(body.Object().Position(), body.Object().Rotation()).inverse();
    shape = std::make_unique<btCompoundShape>(false);
    for (const Collider* collider : index.Movers()) {
        NativeShape part = IsOwn(*collider) ? MakeNativeShape(ColliderIndex::RecordOf(*collider).shape) : NativeShape{};
        if (part.shape) {
            shape->addChildShape(toLocal * part.pose, part.shape.get());
            parts.push_back(std::move(part.shape));
        }
    }

    const Bounds bounds = BoundsAt(*shape, btTransform::getIdentity());
    const Vec3 size = bounds.Size();
    // Half of what would fit across the thinnest side: 0.4 by 0.2 by 0.6 gives 0.05, where the
    // middle is 0.1 from the nearest face.
    coreRadius = std::min({size.x, size.y, size.z}) / 4;
    body.localCentreOfMass = built.isKinematic ? Vec3{} : bounds.Centre();
    // Moves the parts so that the centre of mass lands on Bullet's origin. NativePose adds the
    // same offset and EndStep takes it off again.
    for (int i = 0; i < shape->getNumChildShapes(); ++i) {
        shape->updateChildTransform(i, ToNative(-body.localCentreOfMass, {}) * shape->getChildTransform(i));
    }

    // Bullet takes a mass of 0 for a body that never falls, hence the least mass for those that
    // should.
    const float mass = built.isKinematic ? 0 : std::max(built.mass, LeastMass);
    native = std::make_unique<btRigidBody>(mass, nullptr, shape.get(), InertiaOf(size, mass));
}

void SimulatedBody::Enter(LayerMask collidesWith) {
    solidLayers = collidesWith;
    native->setWorldTransform(NativePose(previous.position, previous.rotation));
    native->setFriction(Friction);
    native->setDamping(LinearDamping, AngularDamping);
    native->setSleepingThresholds(RestingSpeed, RestingSpin);
    // Without mass the body was made static, and the flag has to be changed before the world sorts
    // it in.
    if (built.isKinematic) {
        native->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    world.addRigidBody(native.get(), static_cast<int>(MaskOf(built.layer)), static_cast<int>(collidesWith));
    // Makes BeginStep hand over the velocity next, so a body that is rebuilt in flight flies on.
    body.wasPushed = true;
}

// Uses up the targets; without one the body stays put. The velocities are those that cover the way
// in one step, so that whatever touches the body is carried along.
void SimulatedBody::MoveToTarget() {
    body.stepped.position = std::exchange(body.targetPosition, std::nullopt).value_or(previous.position);
    body.stepped.rotation = std::exchange(body.targetRotation, std::nullopt).value_or(previous.rotation);
    body.velocity = (body.stepped.position - previous.position) / Clock::FixedStep;
    const Turn turn = ShortestTurn(body.stepped.rotation * glm::conjugate(previous.rotation));
    const bool hasTurned = body.stepped.rotation != previous.rotation;
    body.angularVelocity = hasTurned ? turn.axis * glm::radians(turn.degrees) / Clock::FixedStep : Vec3{};

    // Awake, it would keep awake whatever lies on it.
    native->forceActivationState(body.stepped == previous ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    native->setLinearVelocity(ToNative(body.velocity));
    native->setAngularVelocity(ToNative(body.angularVelocity));
    native->setWorldTransform(NativePose(previous.position, previous.rotation));
}

void SimulatedBody::BeginSlice(float progress) {
    // Bullet works out a kinematic body's velocity from the way between this pose and the world
    // pose, so it is taken before the body moves.
    native->setInterpolationWorldTransform(native->getWorldTransform());
    if (built.isKinematic) {
        native->setWorldTransform(NativePose(glm::mix(previous.position, body.stepped.position, progress),
                                             glm::slerp(previous.rotation, body.stepped.rotation, progress)));
        return;
    }
    sliceStart = FromNative(native->getWorldTransform().getOrigin());
    // Setting the world transform does not turn the inertia with it, and the torque below depends
    // on it.
    native->updateInertiaTensor();
    native->setGravity(ToNative(body.useGravity ? Physics::Gravity : Vec3{}));
    const Vec3 moving = FromNative(native->getLinearVelocity());
    // Scales down only what is too fast: 24 is multiplied by 12 / 24, while 6 is multiplied by 12
    // / 12 and stays. The divisor is never 0.
    native->setLinearVelocity(ToNative(moving * (TopSpeed / std::max(Length(moving), TopSpeed))));
    // Bullet clears the forces after each run, so every slice applies them anew and only EndStep
    // drops them.
    native->applyCentralForce(ToNative(body.pendingForce));
    native->applyTorque(ToNative(body.pendingTorque));
}

void SimulatedBody::EndSlice(ColliderIndex& index) {
    const Vec3 motion = FromNative(native->getWorldTransform().getOrigin()) - sliceStart;
    if (!IsAwake() || parts.empty() || Normalized(motion) == Vec3{}) {
        return;
    }
    // Both ends of the capsule are the same point, which makes it a sphere. It may start as deep
    // as its own radius in something, so a body that has sunk in a little is not held fast.
    const Sweep sweep{{sliceStart, sliceStart, coreRadius}, Normalized(motion), Length(motion), coreRadius};
    const auto hit = index.FirstHit(sweep, [this](const Collider& collider, Sweep&) {
        return !ColliderIndex::IsLoose(collider) && !ColliderIndex::RecordOf(collider).isCharacter &&
               (solidLayers & MaskOf(collider.Object().layer)) != 0;
    });
    if (hit) {
        native->getWorldTransform().setOrigin(ToNative(sliceStart + sweep.direction * hit->distance));
        const Vec3 velocity = FromNative(native->getLinearVelocity());
        // Takes away only the speed into the surface: (3, -4, 0) against the normal (0, 1, 0)
        // becomes (3, 0, 0). A body already on its way out keeps its velocity.
        native->setLinearVelocity(ToNative(velocity - hit->normal * std::min(glm::dot(velocity, hit->normal), 0.0f)));
    }
}

void SimulatedBody::EndStep() {
    body.pendingForce = body.pendingTorque = {};
    if (!built.isKinematic) {
        body.velocity = FromNative(native->getLinearVelocity());
        body.angularVelocity = FromNative(native->getAngularVelocity());
    }
    // A sleeping body's stepped pose is left untouched and so stays exactly equal to `previous`,
    // which Show relies on. A kinematic one got its pose in MoveToTarget.
    if (IsAwake()) {
        const btTransform& pose = native->getWorldTransform();
        body.stepped.rotation = glm::normalize(FromNative(pose.getRotation()));
        body.stepped.position = FromNative(pose.getOrigin()) - body.stepped.rotation * body.localCentreOfMass;
    }
}

void SimulatedBody::Show(float fraction) {
    const bool isAtRest = body.stepped == previous;
    // What the game has placed since the last step is not overwritten. A body that has come to
    // rest is written once more, as the last frame may have shown it short of the end, and then
    // left alone.
    if (body.wasPlaced || body.isKinematic != built.isKinematic ||
        (std::exchange(isShownAtRest, isAtRest) && isAtRest)) {
        return;
    }
    GameObject& object = body.Object();
    object.SetPositionAndRotation(glm::mix(previous.position, body.stepped.position, fraction),
                                  glm::slerp(previous.rotation, body.stepped.rotation, fraction));
    // An object tells of a move only once its last one has been read.
    object.Pose();
    // Otherwise the next BeginStep would take this blended pose, which lags behind the stepped
    // one, for a new place chosen by the game.
    body.wasPlaced = false;
}

btTransform SimulatedBody::NativePose(const Vec3& position, const Quat& rotation) const {
    return ToNative(position + rotation * body.localCentreOfMass, rotation);
}

/*
 * Puts characters into a scene from figures that are made once and then shared. The constructor
 * fills a `Cast`, which is const from then on, and the `Add` methods hang new objects below the
 * given one that refer to the cast's meshes and movements. `Show` does what the stalker and the
 * neighbours have in common, and returns a `Puppet` whose parts the callers adjust.
 */
#include "content/characters/characters.h"

#include "content/characters/evil_eyes.h"
#include "content/characters/neighbours.h"
#include "content/characters/stalker.h"
#include "content/characters/stalker_acting.h"
#include "engine/core/job.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"

namespace Content {

using namespace Anatomy;

namespace {

/// Breathing cannot be seen from further off.
constexpr float NeighbourAnimationRange = 30;
/// In the sculptor's head.
constexpr Vec3 BetweenTheEyes{0, 0, 0.09f};
/// The middle of the stalker's face when his jaw has dropped.
constexpr Vec3 AboveTheMaw{0, -0.045f, 0.09f};

/// A figure as it stands in a scene.
struct Puppet {
    Animator& animator;
    LookAnimator& look;
    /// Measured as the sculptor's head is.
    GameObject& head;
    std::vector<Ref<GameObject>> bones;
};

Puppet Show(GameObject& body, const Figure& figure) {
    std::vector<Ref<GameObject>> bones;
    for (std::size_t bone = 0; bone < BoneCount; ++bone) {
        // Relies on a parent having a lower index than its child, as `bones` holds just those made
        // so far. Bone 0 hangs on the body itself.
        GameObject& parent = bone == 0 ? body : *bones[Skeleton::ParentOf(bone)];
        bones.emplace_back(parent.AddChild(Skeleton::NameOf(bone), {figure.skeleton.OffsetOf(bone)}));
    }
    body.Add<SkinnedMeshRenderer>(figure.mesh).bones = bones;

    auto& animator = body.Add<Animator>();
    animator.controller = figure.moves;

    auto& look = body.Add<LookAnimator>();
    look.head = bones[Joint(Bone::Gaze).index];
    look.tilt = figure.tilt;

    // Turns the head's pose into one relative to the gaze joint, so that the skull can hang below
    // that bone and move with it.
    const Transform head = Transform{figure.skeleton.At(Bone::Gaze)}.Localize(figure.skeleton.HeadPose());
    return {animator, look, look.head->AddChild("Skull", head), std::move(bones)};
}

/// From below, as a torch is held to tell a ghost story.
GameObject& AddGlare(GameObject& face) {
    GameObject& glare = face.AddChild("Glare", {{0.1f, -0.2f, 0.3f}});
    auto& light = glare.Add<Light>();
    light.color = {0.85f, 0.92f, 1, 1};
    light.intensity = 0.35f;
    light.range = 2;
    glare.SetActive(false);
    return glare;
}

} // namespace

struct Characters::Cast {
    Figure stalker;
    std::array<Figure, PersonCount> neighbours;
    MeshPtr eyes = MakeEvilEyes();
    AnimatorControllerPtr blink = MakeBlink();

    Cast() {
        // Index `PersonCount` stands for the stalker, so seven neighbours and he make eight jobs.
        // A job writes one figure of its own, which is why no lock is needed.
        ParallelFor(PersonCount + 1, [this](std::size_t index) {
            if (index < PersonCount) {
                neighbours.at(index) = MakeNeighbour(LooksOf(static_cast<Person>(index)));
            } else {
                stalker = MakeStalker();
            }
        });
    }
};

Characters::Characters() : cast(std::make_unique<const Cast>()) {}

Characters::~Characters() = default;

StalkerBody Characters::AddStalker(GameObject& object) const {
    // The given object is at the stalker's chest, so his body hangs 1.45 lower.
    GameObject& body = object.AddChild("Body", {Axis::Down * StalkerBody::ChestHeight});
    const Puppet puppet = Show(body, cast->stalker);
    puppet.look.sharpness = 9;

    auto& acting = body.Add<StalkerActing>();
    acting.animator = puppet.animator;
    acting.look = puppet.look;
    acting.face = puppet.head.AddChild("Face", {AboveTheMaw});
    acting.lookTo = object.AddChild("Look To", {Axis::Up * 0.15f});
    acting.glare = AddGlare(*acting.face);
    return {puppet.animator, acting.lookTo};
}

NeighbourBody Characters::AddNeighbour(GameObject& object, Person person, Stance stance) const {
    const Puppet puppet = Show(object.AddChild("Body"), cast->neighbours.at(static_cast<std::size_t>(person)));
    puppet.animator.visibleRange = NeighbourAnimationRange;
    // Comes before the bones are measured, as the bounds are meant for the stance and not for the
    // pose in which the skeleton was built.
    puppet.animator.Play(IdleStateOf(stance));

    Bounds bounds;
    for (const auto& bone : puppet.bones) {
        bounds.Include(object.Pose().InversePoint(bone->Position()));
    }
    // Bones are points inside the flesh, hence the padding. The head gets a box of its own
    // afterwards, so that it is not padded as well.
    bounds = bounds.Padded(0.08f);
    bounds.Include(Bounds::Around(object.Pose().InversePoint(puppet.head.Position()), Vec3(0.26f)));
    return {puppet.animator, puppet.look, puppet.head.AddChild("Face", {BetweenTheEyes}), bounds};
}

Animator& Characters::AddEyes(GameObject& object) const {
    GameObject& eyes = object.AddChild("Eyes");
    eyes.Add<MeshRenderer>(cast->eyes).castsShadow = false;
    auto& animator = eyes.Add<Animator>();
    animator.controller = cast->blink;
    return animator;
}

} // namespace Content

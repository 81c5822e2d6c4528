/*
 * Builds the intro out of the shared street: a soundtrack, a camcorder's viewfinder, and one
 * object that carries the camera and the director. What the director switches on later, the
 * watcher and the black ending, is made here inactive and handed to it by reference. The takes are
 * filled in last, since they need the watcher and the place of the porch light, and from then on
 * the director runs the scene by itself.
 */
#include "content/scenes/intro/intro_scene.h"

#include "content/characters/characters.h"
#include "content/interface/widgets.h"
#include "content/scenes/intro/intro_director.h"
#include "content/sounds/sounds.h"
#include "content/street/street.h"
#include "engine/core/job.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/tape_volume.h"
#include "game/menus/scene_loaders.h"
#include "services/localised_text.h"

namespace Content {
namespace {

using Take = IntroDirector::Take;
using View = IntroDirector::View;

// Nearly every camera position below uses this height, so the walk stays level and only the bob
// moves it.
constexpr float EyeHeight = 1.5f;
/// Under the lamp beyond our gate.
constexpr Vec3 Watched{11.2f, -0.1f, 2.2f};

// Two layers, each with a player of its own: the street's outdoor ambience, and the intro's dread
// over it.
void AddSoundtrack(GameObject& object, const Sounds& sounds, const IntroSounds& intro) {
    object.Add<AmbiencePlayer>().SetActiveProfile(sounds.ambience.outside);
    Play(&object.Add<AudioSource>(), intro.dread);
}

GameObject& AddWatcher(Scene& scene, const Characters& characters) {
    // The object's origin is at his chest, hence the lift from the ground. He faces back down the
    // road, towards the gate where the camera stops.
    GameObject& watcher =
        scene.Create("Stalker", {Watched + Axis::Up * StalkerBody::ChestHeight, LookRotation(Axis::Left)});
    // Hidden until a take names him as its extra; the director shows him as that take begins and
    // hides him as it ends.
    watcher.SetActive(false);
    characters.AddStalker(watcher);
    return watcher;
}

/// Down the road, a look at the house, a look at what stands beyond it, and up the path.
std::vector<Take> Takes(const Vec3& porchLight, GameObject& watcher, const ClipPtr& sting) {
    const Vec3 house = porchLight + Axis::Up;
    // A metre above the road, as Watched lies 0.1 below zero. The closer view looks 0.7 higher, so
    // the picture climbs him as it narrows from 14 degrees to 6.
    const Vec3 face = Watched + Axis::Up * 1.1f;
    const Vec3 atTheGate{-5, EyeHeight, 0.6f};
    // A view that ends one take and begins the next must be the same in both, or the picture jumps
    // at the join. The three shared views carry the zoom and the walk up the path across their
    // cuts.
    const View closeUp{atTheGate, face, 14};
    const View closerStill{atTheGate, face + Axis::Up * 0.7f, 6};
    const View onThePath{{-1.2f, EyeHeight, 8.8f}, porchLight + Vec3(-0.6f, -0.2f, 0)};
    // A view without a third value is 60 degrees wide. The fifth take starts from the closest view
    // but has no extra, so he is already gone as the picture widens and tears.
    return {
        {3, {{-42, EyeHeight, -0.6f}, {-10, 3.5f, 0}}, {{-38, EyeHeight, -0.4f}, {-10, 2, 4}}, "IntroPlace", 1},
        {4.2f, {{-12, EyeHeight, -0.4f}, house + Vec3(9, 0, -5)}, {{-7, EyeHeight, 0.4f}, house}, "IntroWhy", 0.6f},
        {2.8f, {atTheGate, house, 56}, closeUp, "", 0.25f, watcher},
        {1, closeUp, closerStill, "", 0, watcher, sting},
        {1.4f, closerStill, {atTheGate, face + Axis::Forward, 30}, "", 1},
        {3.8f, {{-1.3f, EyeHeight, 4.6f}, house}, onThePath, "IntroNote", 0.6f},
        {3.8f, onThePath, {{-1.2f, EyeHeight + 0.1f, 13}, porchLight, 34}, "IntroNoteEnd"},
    };
}

LocalisedText& AddViewfinder(GameObject& canvas) {
    constexpr float size = Lettering::Heading;
    // Sixteen smaller than the row and eight lower, so that the disc sits midway up the letters
    // beside it.
    AddIcon(canvas, Icon::Disc, At(Anchor::TopLeft, {2 * ScreenMargin, -ScreenMargin - 8}, Vec2(size - 16)), Ink::Red);
    AddLabel(canvas, "REC", At(Anchor::TopLeft, {2 * ScreenMargin + size, -ScreenMargin}, {200, size}), size,
             Align::Left);
    AddLabel(canvas, "OCT. 1994", At(Anchor::TopRight, {-2 * ScreenMargin, -ScreenMargin}, {320, size}), size,
             Align::Right);
    GameObject& band = AddFill(canvas, Colors::Black,
                               {.anchorMax = Anchor::BottomRight, .pivot = Anchor::Bottom, .sizeDelta = {0, 104}})
                           .Object();
    // Left without words here; the director sets a term on it at the start of each take, and an
    // empty one clears the band.
    Text& words = AddTerm(band, "", Stretched({ScreenMargin, 10}), Lettering::Large);
    return *words.Object().Get<LocalisedText>();
}

GameObject& AddEnding(GameObject& canvas) {
    GameObject& ending = AddFill(canvas, Colors::Black).Object();
    // Switched off before the loader is added, so that the loader waits with the black until the
    // director has played the last take.
    ending.SetActive(false);
    ending.Add<LoadGameplay>();
    return ending;
}

} // namespace

// Members are made in the order of their declaration, so the street's assets are complete before
// these sounds are begun.
IntroScene::IntroScene() : sounds(Shared<IntroSounds>()) {}

void IntroScene::Build(Runtime& runtime) const {
    const auto& [street, streetSounds, characters] = assets;
    Scene& scene = runtime.GetScene();
    street->Build(scene);
    AddSoundtrack(scene.Create("Soundtrack"), *streetSounds, *sounds);
    GameObject& canvas = AddCanvas(scene, "Viewfinder");

    GameObject& hand = scene.Create("Camcorder");
    auto& director = hand.Add<IntroDirector>();
    director.camera = hand.Add<Camera>();
    director.tape = hand.Add<TapeVolume>();
    director.audioSource = hand.Add<AudioSource>();
    director.steps = streetSounds->footsteps.concrete.steps;
    // As loud as his walk will be in the house, so that the house does not seem to fall quiet after it.
    director.stepVolume = Sounds::Footsteps::WalkVolume;
    director.caption = AddViewfinder(canvas);
    director.ending = AddEnding(canvas);
    director.takes = Takes(street->Places().porchLight, AddWatcher(scene, *characters), sounds->glimpse);
}

} // namespace Content

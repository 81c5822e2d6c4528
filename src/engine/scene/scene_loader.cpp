/*
 * Changes scenes in two steps: a request only notes the index in `next`, and `FinishLoad` later
 * finds or makes the blueprint and has `Enter` tear down the old scene and build the new one. A
 * blueprint stays in its entry until it is released, so a second visit need not draw it again.
 */
#include "engine/scene/scene_loader.h"

#include "engine/core/job.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

#include <utility>

SceneLoader::SceneLoader(Runtime& owner) : runtime(owner) {}

SceneLoader::~SceneLoader() = default;

void SceneLoader::Register(std::string name, std::function<Blueprint()> draw) {
    entries.push_back({std::move(name), std::move(draw), nullptr});
}

void SceneLoader::Load(std::string_view name) {
    if (const auto index = IndexOf(name)) {
        // Otherwise `FinishLoad` would store the other scene's blueprint under this index.
        drawing.reset();
        next = index;
    }
}

void SceneLoader::Load(int index) {
    if (index < 0 || index >= std::ssize(entries)) {
        Log::Error("There is no scene number {}", index);
        return;
    }
    Load(entries[index].name);
}

void SceneLoader::LoadInBackground(std::string_view name) {
    if (IsLoading()) {
        return;
    }
    next = IndexOf(name);
    if (next && !entries[*next].blueprint) {
        drawing = InBackground(entries[*next].draw);
    }
}

void SceneLoader::ReleaseUnusedAssets() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i != active && i != next) {
            entries[i].blueprint.reset();
        }
    }
    releasesActive = true;
}

void SceneLoader::FinishLoad() {
    if (!next || (drawing && !runtime.IsReady(*drawing))) {
        return;
    }
    const std::size_t index = *next;
    // Both are cleared before the work, so a failed load is not tried again, and a `Load` called
    // during `Enter` holds for the next `FinishLoad`.
    next.reset();
    const auto job = std::move(drawing);

    Contained([&] {
        if (Entry& entry = entries[index]; !entry.blueprint) {
            entry.blueprint = job ? job->Collect() : entry.draw();
        }
        Enter(index);
    });
}

std::optional<std::size_t> SceneLoader::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) {
        Log::Error("There is no scene called '{}'", name);
        return std::nullopt;
    }
    return found - entries.begin();
}

void SceneLoader::Enter(std::size_t index) {
    // A copy, so that the blueprint outlives a `ReleaseUnusedAssets` called while the scene is
    // being entered.
    const Blueprint blueprint = entries[index].blueprint;
    Scene& scene = runtime.GetScene();

    unloading.Raise();
    scene.DestroyAll(Scene::Spare::KeptObjects);

    // Entering the same scene again keeps its blueprint, yet uses up the request.
    if (std::exchange(releasesActive, false) && active && active != index) {
        entries[*active].blueprint.reset();
    }
    active = index;
    scene.Build([&] { blueprint->Build(runtime); });
    // Duplicates that destroyed themselves on creation must not live to start.
    scene.DestroyDoomed();
    loaded.Raise(entries[index].name);
}

/*
 * Takes components from creation through start and the per-frame passes to destruction. `Welcome`
 * receives a new one, or holds it back while a build is going on; `StartPending` starts those in
 * `awaitingStart` and enters them in the lists that the passes walk. `DestroyDoomed` then has
 * `Condemn` gather components, `Retire` end them and `Free` release them. The lists hold plain
 * pointers, so `Free` must clear them before `objects` lets go of the owners.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component.h"

namespace {

// The list must not change during the loop, so no hook may call `StartPending`, which adds to it,
// or `Free`, which erases from it. `IsRunning` is asked right before each call, so a change made
// by an earlier component counts in the same pass.
void RunPass(const std::vector<Component*>& components, void (Component::*operation)()) {
    for (Component* component : components) {
        if (component->IsRunning()) {
            Contained([&] { (component->*operation)(); });
        }
    }
}

} // namespace

GameObject& Scene::Create(std::string name, const Transform& pose) {
    GameObject& object = *objects.emplace_back(std::make_unique<GameObject>(runtime, std::move(name)));
    object.SetLocalPose(pose);
    return object;
}

GameObject& Scene::Instantiate(const Prefab& prefab, const Transform& pose, GameObject* parent) {
    GameObject& object = Create({}, pose);
    object.SetParent(parent, Keep::LocalPose);
    Build([&] { prefab(object); });
    return object;
}

void Scene::Build(const std::function<void()>& build) {
    // A nested build only runs. Its components join the queue of the outermost one, which welcomes
    // them all, and its exception passes through to there.
    if (std::exchange(isBuilding, true)) {
        build();
        return;
    }

    // What was built before a failure still comes to life, so that nothing is left waiting for ever.
    std::exception_ptr failure;
    Attempt(build, [&] { failure = std::current_exception(); });
    // Must come before the loop, or `Welcome` would queue each component again. The list is taken
    // out whole, so a build that begins during the loop fills its own.
    isBuilding = false;
    for (Component* component : std::exchange(beingBuilt, {})) {
        Welcome(*component);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

GameObject* Scene::FindTagged(std::string_view tag) const {
    const auto found = std::ranges::find_if(
        objects, [&](const auto& object) { return object->tag == tag && object->IsActiveInHierarchy(); });
    return found == objects.end() ? nullptr : found->get();
}

void Scene::Welcome(Component& component) {
    if (isBuilding) {
        beingBuilt.push_back(&component);
        return;
    }
    component.stage = Component::Stage::Dormant;
    component.Refresh();
}

void Scene::StartPending() {
    // NOLINTNEXTLINE(modernize-loop-convert): a start may add more that await theirs.
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        // Refers to the component, not to the list's slot, as `OnStart` may make the list grow and
        // move. If A is alone in it and adds B, the size becomes 2 and B starts in this same call.
        Component& component = *awaitingStart[i];
        if (!component.IsRunning()) {
            // The `clear` below drops it too, so it starts only after it has been queued again.
            component.stage = Component::Stage::Created;
            continue;
        }

        component.stage = Component::Stage::Started;
        const auto enlist = [&](Component::Hook hook, std::vector<Component*>& pass) {
            if (component.Has(hook)) {
                pass.push_back(&component);
            }
        };
        enlist(Component::PhysicsStepHook, physicsSteppers);
        enlist(Component::UpdateHook, updaters);
        enlist(Component::LateUpdateHook, lateUpdaters);
        Contained([&] { component.OnStart(); });
    }
    awaitingStart.clear();
}

void Scene::StepPhysics() {
    RunPass(physicsSteppers, &Component::OnPhysicsStep);
}

void Scene::Update() {
    RunPass(updaters, &Component::OnUpdate);
}

void Scene::LateUpdate() {
    RunPass(lateUpdaters, &Component::OnLateUpdate);
}

// The audience is gathered first because `news` may add objects, which would upset the loops over
// them. Newcomers are not told; a component already gathered is, even if an earlier listener has
// switched it off.
void Scene::Tell(const std::function<void(Component&)>& news) {
    std::vector<Component*> audience;
    for (const auto& object : objects) {
        for (const auto& component : object->components) {
            if (component->IsCreated() && object->IsActiveInHierarchy()) {
                audience.push_back(component.get());
            }
        }
    }
    for (Component* component : audience) {
        Contained([&] { news(*component); });
    }
}

void Scene::DestroyDoomed() {
    std::erase_if(sentences, [now = runtime.GetClock().Now()](const Sentence& sentence) {
        if (now >= sentence.due) {
            Destroy(sentence.object);
        }
        return now >= sentence.due || !sentence.object;
    });
    if (doomedObjects.empty() && doomedComponents.empty()) {
        return;
    }

    // A component may doom others as it goes.
    std::vector<Component*> retired;
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Taken out whole, so that what an `OnDestroy` dooms lands in fresh lists and gets the
        // next round. Freeing waits for the last round, which keeps the pointers from earlier ones
        // good.
        std::vector<Component*> condemned = std::exchange(doomedComponents, {});
        for (GameObject* object : std::exchange(doomedObjects, {})) {
            Condemn(*object, condemned);
        }
        Retire(condemned);
        retired.insert(retired.end(), condemned.begin(), condemned.end());
    }
    Free(retired);
}

void Scene::DestroyAll(Spare spare) {
    do {
        DestroyDoomed();
        for (const auto& object : objects) {
            const bool isSpared = object->isKept && spare == Spare::KeptObjects;
            // Only roots are asked, since `Condemn` brings their children along: `isKept` on a
            // child does not save it when its root goes.
            if (!object->parent && !isSpared) {
                object->Destroy();
            }
        }
    } while (!doomedObjects.empty());
}

void Scene::Condemn(GameObject& object, std::vector<Component*>& condemned) {
    // Parent and child may both be doomed; whichever comes second is skipped.
    if (std::exchange(object.isDead, true)) {
        return;
    }
    object.isActiveInHierarchy = false;
    for (const auto& component : object.components) {
        condemned.push_back(component.get());
    }
    for (GameObject* child : object.children) {
        Condemn(*child, condemned);
    }
}

void Scene::Retire(const std::vector<Component*>& condemned) {
    // All are marked and refreshed before the first `OnDestroy` runs, so no hook meets a
    // half-marked group.
    for (Component* component : condemned) {
        component->isRemoved = true;
        component->Refresh();
    }
    for (Component* component : condemned) {
        const bool wasCreated = component->IsCreated();
        component->stage = Component::Stage::Destroyed;
        if (wasCreated) {
            Contained([&] { component->OnDestroy(); });
        }
        // Comes after `OnDestroy`, so that sequences started there are stopped too.
        component->StopAllSequences();
    }
}

void Scene::Free(const std::vector<Component*>& retired) {
    // Stopped sequences go first, while the components that their frames may refer to still exist.
    runtime.GetSequencer().FreeFinished();
    for (auto* list : {&awaitingStart, &physicsSteppers, &updaters, &lateUpdaters}) {
        std::erase_if(*list, [](const Component* component) { return component->isRemoved; });
    }

    // Every reference is cut before the first destructor runs.
    std::vector<GameObject*> survivors;
    for (Component* component : retired) {
        component->Expire();
        if (!component->Object().isDead) {
            survivors.push_back(&component->Object());
        }
    }
    for (const auto& object : objects) {
        if (object->isDead) {
            object->Expire();
            // Only the top of a dead branch has a living parent to leave; those below go together
            // with theirs.
            if (object->parent && !object->parent->isDead) {
                object->LeaveParent();
            }
        }
    }

    for (GameObject* object : survivors) {
        std::erase_if(object->components, [](const auto& component) { return component->isRemoved; });
    }
    std::erase_if(objects, [](const auto& object) { return object->isDead; });
}

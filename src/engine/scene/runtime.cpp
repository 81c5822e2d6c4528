/*
 * Runs one game on its thread. Step plays a frame in a fixed order, from input through physics,
 * updates and sequences to drawing, and only then destroys what was doomed and finishes a load.
 * Runtimes nest: the constructor makes the new one current and the destructor hands the place
 * back, so they must end in reverse order.
 */
#include "engine/scene/runtime.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

#include <atomic>
#include <stdexcept>

namespace {

thread_local Runtime* current = nullptr;

} // namespace

Runtime::Runtime(RuntimeSettings runtimeSettings)
    : settings(std::move(runtimeSettings)), previous(std::exchange(current, this)), dice(settings.seed),
      decorDice(dice.Fork()) {}

Runtime::~Runtime() {
    scene.DestroyAll(Scene::Spare::Nothing);
    while (!services.empty()) {
        // Held here until its slot is null, so that while a service is being destroyed Find no
        // longer returns it.
        const Service newest = std::move(services.back());
        services.pop_back();
        slots[newest.slot] = nullptr;
    }
    current = previous;
}

Runtime& Runtime::Current() {
    if (!current) {
        throw std::logic_error("No runtime exists on this thread");
    }
    return *current;
}

void Runtime::Step(double seconds) {
    clock.BeginFrame(seconds);
    Log::DeliverRelayed();
    On(Phase::Input).Raise();
    On(Phase::Interface).Raise();
    scene.StartPending();

    while (clock.TakeFixedStep()) {
        scene.StepPhysics();
        On(Phase::Physics).Raise();
    }

    scene.Update();
    sequencer.ResumeDue();
    Get<Tweener>().Advance(clock.Delta());
    On(Phase::Animation).Raise();
    scene.LateUpdate();

    On(Phase::Present).Raise();
    On(Phase::Draw).Raise();

    sequencer.ResumeAtEndOfFrame();
    sequencer.FreeFinished();
    scene.DestroyDoomed();
    loader.FinishLoad();
}

void Runtime::SetIsPaused(bool paused) {
    if (paused != std::exchange(isPaused, paused)) {
        applicationPaused.Raise(paused);
        scene.Tell([paused](Component& component) { component.OnApplicationPause(paused); });
    }
}

void Runtime::Quit() {
    scene.Tell([](Component& component) { component.OnApplicationQuit(); });
}

std::size_t Runtime::NewSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void Runtime::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error(fmt::format("Nobody has provided the service {}", type.name()));
}

void Runtime::Install(std::size_t slot, void* service, std::shared_ptr<void> provider) {
    // Slot numbers are shared by all runtimes, so there can be gaps: slot 5 after a size of 2
    // grows the list to 6 and leaves 2 to 4 null.
    slots.resize(std::max(slots.size(), slot + 1));
    slots[slot] = service;
    services.push_back({slot, std::move(provider)});
}

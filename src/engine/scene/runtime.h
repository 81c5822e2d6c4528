#pragma once

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/job.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/sequence.h"

#include <array>
#include <filesystem>
#include <typeinfo>

struct RuntimeSettings {
    std::uint64_t seed = 0;
    /// The game's own `data/`, which is only read.
    std::filesystem::path assetFolder;
    /// Where the player's files go.
    std::filesystem::path saveFolder;
    /// A frame waits for background work, so that a run does not depend on how fast the machine is.
    bool waitForJobs = true;
};

/// The moments of a frame at which the engine's other floors do their work. `Runtime::Step` has the whole order.
enum class Phase : std::uint8_t {
    /// Fingers and keys become this frame's input.
    Input,
    /// Controls on the screen take their share of it.
    Interface,
    /// One fixed step: bodies move and contacts are told.
    Physics,
    /// Animators and agents move.
    Animation,
    /// The frame's state is final: sound, particles and layout follow it.
    Present,
    Draw,
};

/// One running game: its clock, its dice, its scene and its services. Nothing of the game outlives it.
class Runtime {
public:
    /// The application has gone to the background (true) or come back (false).
    Event<bool> applicationPaused;

    explicit Runtime(RuntimeSettings runtimeSettings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// The newest runtime on this thread, for class-level operations. Whoever has an object asks that instead.
    static Runtime& Current();

    /// Plays one frame of this length.
    void Step(double seconds);
    /// Tells the components and `applicationPaused`, if it is a change.
    void SetIsPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    /// Tells the components that the application is about to end.
    void Quit();

    Event<>& On(Phase phase) { return phases.at(static_cast<std::size_t>(phase)); }

    const RuntimeSettings& Settings() const { return settings; }
    /// Whether background work may be collected now: once it is done, or at once where a frame waits for it.
    template <class Result> bool IsReady(const Job<Result>& job) const { return settings.waitForJobs || job.IsDone(); }
    Clock& GetClock() { return clock; }
    Scene& GetScene() { return scene; }
    SceneLoader& GetLoader() { return loader; }
    Sequencer& GetSequencer() { return sequencer; }
    /// For everything that changes how the game goes.
    Random& Dice() { return dice; }
    /// For what only decorates, so that a run with a picture and one without agree.
    Random& DecorDice() { return decorDice; }

    /// The runtime's one `T`: a system of the engine, a service, or a class's shared state. Unless it was provided it
    /// is made at the first call, from a `Runtime&` or from nothing. They end after the scene, the newest first.
    template <class T> T& Get() {
        if (T* found = Find<T>()) {
            return *found;
        }
        if constexpr (std::is_class_v<T> && !std::is_aggregate_v<T> && std::is_constructible_v<T, Runtime&>) {
            return Provide<T>(*this);
        } else if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>();
        } else {
            ThrowMissingService(typeid(T));
        }
    }

    /// Null when there is no `T` yet.
    template <class T> T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    /// Makes a `Provider` from `args`, which is the runtime's `T` from now on.
    template <class T, class Provider = T, class... Args> Provider& Provide(Args&&... args) {
        auto provider = std::make_shared<Provider>(std::forward<Args>(args)...);
        Install(SlotOf<T>(), static_cast<T*>(provider.get()), provider);
        return *provider;
    }

private:
    struct Service {
        std::size_t slot = 0;
        std::shared_ptr<void> provider;
    };

    template <class T> static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    static std::size_t NewSlot();
    [[noreturn]] static void ThrowMissingService(const std::type_info& type);
    void Install(std::size_t slot, void* service, std::shared_ptr<void> provider);

    RuntimeSettings settings;
    Runtime* previous;
    Clock clock;
    Random dice;
    Random decorDice;
    bool isPaused = false;

    std::array<Event<>, static_cast<std::size_t>(Phase::Draw) + 1> phases;
    std::vector<void*> slots;
    std::vector<Service> services;

    Sequencer sequencer{clock};
    Scene scene{*this};
    SceneLoader loader{*this};
};

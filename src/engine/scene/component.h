#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/sequence.h"

/// One behaviour of an object. What the scene sets is public; the engine calls the `On…` operations.
///
/// A constructor only gives defaults and calls `Listen`: the component has no object yet. An exception ends only the
/// operation that threw it.
class Component : public Referent {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *object; }

    /// The component's own switch. Switching it off stops its updates, but not its sequences or its messages.
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return isRunning; }

    /// Destroys this component at the end of the frame. Its object stays.
    void Remove();

    /// Runs `sequence` up to its first wait, inside this call. Nothing runs on an inactive object.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences() { ++sequenceEpoch; }

protected:
    /// Once, when the object is first active, even if the component is not enabled. The scene's values are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, when everything that came with the component has been created.
    virtual void OnStart() {}
    /// Every `Clock::FixedStep` of scaled time, before the bodies move.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After every update, sequence, tween and animation of the frame.
    virtual void OnLateUpdate() {}
    /// The object's pose in the world has changed since it was last read. Only make a note: do not read it here.
    virtual void OnMove() {}
    virtual void OnDisable() {}
    /// Only if it was created. References to whatever goes with it can still be followed.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Answers `message`, a text that outlives the component, with a member function that takes nothing or the
    /// message's `GameObject*`.
    template <class Self, class... Argument> void Listen(std::string_view message, void (Self::*answer)(Argument...)) {
        answers.push_back({message, [self = static_cast<Self*>(this), answer]([[maybe_unused]] GameObject* argument) {
                               (self->*answer)(static_cast<Argument>(argument)...);
                           }});
    }

    Runtime& GetRuntime() const { return object->GetRuntime(); }
    Scene& GetScene() const { return GetRuntime().GetScene(); }
    Clock& GetClock() const { return GetRuntime().GetClock(); }
    template <class T> T& Service() const { return GetRuntime().Get<T>(); }

    /// Scaled.
    float DeltaTime() const { return GetClock().Delta(); }
    /// Scaled.
    double Now() const { return GetClock().Now(); }
    /// For everything that changes how the game goes.
    Random& Dice() const { return GetRuntime().Dice(); }
    /// For what only decorates.
    Random& DecorDice() const { return GetRuntime().DecorDice(); }

    /// Points an unset `reference` at the first active `T` in the scene.
    template <class T> void FindIfUnset(Ref<T>& reference) const {
        if (!reference) {
            reference = GetScene().Find<T>();
        }
    }

private:
    friend class GameObject;
    friend class Scene;
    friend class Runtime;
    friend class SequenceRun;

    enum Hook : std::uint8_t { PhysicsStepHook = 1, UpdateHook = 2, LateUpdateHook = 4, MoveHook = 8 };

    /// The per-frame operations that `T` overrides, so that a frame costs nothing for those that it does not.
    template <class T> static constexpr std::uint8_t HooksOf() {
        using Inherited = void (Component::*)();
        constexpr bool noStep = requires(Inherited hook) { hook = &T::OnPhysicsStep; };
        constexpr bool noUpdate = requires(Inherited hook) { hook = &T::OnUpdate; };
        constexpr bool noLateUpdate = requires(Inherited hook) { hook = &T::OnLateUpdate; };
        constexpr bool noMove = requires(Inherited hook) { hook = &T::OnMove; };
        return (noStep ? 0 : PhysicsStepHook) | (noUpdate ? 0 : UpdateHook) | (noLateUpdate ? 0 : LateUpdateHook) |
               (noMove ? 0 : MoveHook);
    }

    enum class Stage : std::uint8_t { BeingBuilt, Dormant, Created, AwaitingStart, Started, Destroyed };

    struct Answer {
        std::string_view message;
        std::function<void(GameObject*)> call;
    };

    bool Has(Hook hook) const { return (hooks & hook) != 0; }
    bool IsCreated() const { return stage >= Stage::Created && stage != Stage::Destroyed; }
    /// Creates, enables or disables the component, as its switches now demand.
    void Refresh();
    void Hear(std::string_view message, GameObject* argument);

    GameObject* object = nullptr;
    std::vector<Answer> answers;
    /// A sequence lives for as long as this stays what it was at the sequence's start.
    std::uint32_t sequenceEpoch = 0;
    std::uint8_t hooks = 0;
    Stage stage = Stage::BeingBuilt;
    bool isEnabled = true;
    bool isRunning = false;
    bool isRemoved = false;
};

/// Does nothing without a component.
inline void SetEnabled(Component* component, bool enabled) {
    if (component) {
        component->SetIsEnabled(enabled);
    }
}

/// The component's object; none without a component.
inline GameObject* ObjectOf(const Component* component) {
    return component ? &component->Object() : nullptr;
}

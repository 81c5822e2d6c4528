/*
 * Brings a component in line with its switches. Refresh creates it once its object is first
 * active, then compares what the switches demand with isRunning and calls OnEnable or OnDisable
 * for a change; SetIsEnabled and its object's changes of activity lead there.
 */
#include "engine/scene/component.h"

void Component::SetIsEnabled(bool enabled) {
    isEnabled = enabled;
    Refresh();
}

void Component::Remove() {
    GetScene().doomedComponents.push_back(this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!object->IsActiveInHierarchy()) {
        return {};
    }
    return GetRuntime().GetSequencer().Start(*this, std::move(sequence));
}

void Component::Refresh() {
    if (stage == Stage::Dormant && object->IsActiveInHierarchy() && !isRemoved) {
        stage = Stage::Created;
        Contained([this] { OnCreate(); });
    }

    const bool shouldRun = IsCreated() && isEnabled && !isRemoved && object->IsActiveInHierarchy();
    if (shouldRun == std::exchange(isRunning, shouldRun)) {
        return;
    }
    // Created is left here, so switching off and on again queues no second start.
    if (shouldRun && stage == Stage::Created) {
        stage = Stage::AwaitingStart;
        GetScene().awaitingStart.push_back(this);
    }
    Contained([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Hear(std::string_view message, GameObject* argument) {
    for (const Answer& answer : answers) {
        if (answer.message == message && IsCreated()) {
            Contained([&] { answer.call(argument); });
        }
    }
}

#pragma once

#include "engine/scene/component.h"

#include <span>
#include <vector>

/// The running components of one kind, the first enabled first. A service of the runtime.
template <class T> class Roster {
public:
    std::span<T* const> Members() const { return members; }
    void Join(T& member) { members.push_back(&member); }
    void Leave(T& member) { std::erase(members, &member); }

private:
    std::vector<T*> members;
};

/// A component that is in `Roster<Self>` while it runs, so that drawing needs no search of the scene.
template <class Self> class Rostered : public Component {
private:
    void OnEnable() final { Service<Roster<Self>>().Join(static_cast<Self&>(*this)); }
    void OnDisable() final { Service<Roster<Self>>().Leave(static_cast<Self&>(*this)); }
};

template <class T> std::span<T* const> Running(Runtime& runtime) {
    return runtime.Get<Roster<T>>().Members();
}

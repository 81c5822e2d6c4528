#pragma once

#include "engine/scene/component.h"

/// A component of which one at a time is "the" one. A destroyed instance counts as absent, so that of a reloaded
/// scene takes over, and none outlives the runtime.
template <class Self> class Singleton : public Component {
public:
    static Self* Instance() { return Runtime::Current().Get<Seat>().holder; }

protected:
    /// Becomes the instance. False when another one already is.
    bool ClaimInstance() {
        Ref<Self>& holder = Service<Seat>().holder;
        if (!holder) {
            holder = static_cast<Self*>(this);
        }
        return IsInstance();
    }

    /// Becomes the instance, or else destroys its own object and returns false.
    bool ClaimInstanceOrDestroyObject() {
        if (!ClaimInstance()) {
            Object().Destroy();
        }
        return IsInstance();
    }

    bool IsInstance() const { return Service<Seat>().holder == this; }

private:
    struct Seat {
        Ref<Self> holder;
    };
};

#pragma once

#include "content/street/street.h"
#include "playtest/bot/cast.h"
#include "playtest/session.h"

#include <optional>

/// What must hold of the whole game, whatever the player does.
class Invariants {
public:
    explicit Invariants(Session& watched);

    /// After every frame. Says what is broken, if anything is.
    std::optional<std::string> Check();

private:
    bool IsHeldByPanel() const;
    bool IsFreeUnlessHeld() const;
    bool DoesTimeRunUnlessHeld();
    bool IsInWorld(const Vec3& position) const;
    bool CanChoresBeDone() const;
    bool IsStoreSound();

    Session& session;
    const Cast& cast;
    std::shared_ptr<const Content::Street> street;
    /// Before the run began.
    std::ptrdiff_t storesSetAside;
    float lastProgress = 0;
    int highestNight = std::numeric_limits<int>::min();
    /// One hold may end a frame before the next begins, so a fault has to last.
    int framesBroken = 0;
};

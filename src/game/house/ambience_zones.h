#pragma once

#include "engine/audio/ambience_player.h"
#include "engine/physics/collider.h"
#include "game/names.h"

namespace Hollenby {

class GlobalAmbienceManager;

/// A trigger over a house. It tells the manager when the first of the player's colliders comes in, and when the last
/// has gone.
class HouseAmbienceZone final : public Component, public ContactListener {
public:
    Ref<GlobalAmbienceManager> globalAmbienceManager;
    std::string playerTag{Tag::Player};
    bool logDebug = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsPlayerCollider(const Collider& collider) const;
    void Trace(std::string_view what) const;
    void NotifyIfEmpty();

    Ref<Collider> zoneCollider;
    std::vector<Ref<Collider>> playerCollidersInside;
    bool registeredWithManager = false;
};

/// Plays the inside's ambience while the player is in any house's zone, and the outside's while he is in none.
class GlobalAmbienceManager final : public Component {
public:
    Ref<AmbiencePlayer> ambienceCreator;
    AmbiencePtr outsideAmbience;
    AmbiencePtr insideAmbience;
    bool startOutside = false;
    bool logDebug = false;

    bool IsPlayerInsideHouse() const { return !activeHouseZones.empty(); }

    void RegisterPlayerEnteredHouseZone(HouseAmbienceZone* zone);
    void RegisterPlayerExitedHouseZone(HouseAmbienceZone* zone);

    /// Without `force`, a profile that is already active is left alone.
    void ApplyInsideAmbience(bool force) const { Apply(insideAmbience, "INSIDE", force); }
    void ApplyOutsideAmbience(bool force) const { Apply(outsideAmbience, "OUTSIDE", force); }
    void ApplyCurrentAmbience(bool force) const;

private:
    void OnCreate() override;

    void Apply(const AmbiencePtr& profile, std::string_view name, bool force) const;
    void Trace(std::string_view crossed, const HouseAmbienceZone& zone) const;

    std::vector<Ref<HouseAmbienceZone>> activeHouseZones;
};

} // namespace Hollenby

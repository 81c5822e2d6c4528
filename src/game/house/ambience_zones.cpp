/*
 * Switches the ambience as the player goes in and out of houses. Each zone keeps the set of player
 * colliders inside it and reports to the manager when that set stops or starts being empty. The
 * manager keeps the set of occupied zones and picks the inside or outside profile by whether any
 * is left. Both levels use sets, so repeated events do not upset the balance.
 */
#include "game/house/ambience_zones.h"

namespace Hollenby {
namespace {

/// False when it was there already.
template <class T> bool AddOnce(std::vector<Ref<T>>& set, T& member) {
    if (std::ranges::find(set, &member, &Ref<T>::Get) != set.end()) {
        return false;
    }
    set.emplace_back(member);
    return true;
}

} // namespace

void HouseAmbienceZone::OnCreate() {
    FindIfUnset(globalAmbienceManager);
    zoneCollider = Object().Get<Collider>();
    if (zoneCollider) {
        zoneCollider->isTrigger = true;
    }
}

bool HouseAmbienceZone::IsPlayerCollider(const Collider& collider) const {
    // The root's tag counts too, so an untagged collider deeper in the player's hierarchy is
    // recognised. An empty `playerTag` matches nothing.
    return !playerTag.empty() && (collider.Object().tag == playerTag || collider.Object().Root().tag == playerTag);
}

void HouseAmbienceZone::OnTriggerEnter(Collider& other) {
    if (!IsPlayerCollider(other) || !AddOnce(playerCollidersInside, other)) {
        return;
    }
    Trace(fmt::format("enter from '{}'", other.Object().name));
    // The manager is tested first, so without one the flag stays false. A second collider finds
    // the flag already true and does not report again.
    if (globalAmbienceManager && !std::exchange(registeredWithManager, true)) {
        globalAmbienceManager->RegisterPlayerEnteredHouseZone(this);
    }
}

void HouseAmbienceZone::OnTriggerExit(Collider& other) {
    // Looks the collider up in the list instead of checking its tag, so one whose tag changed
    // while inside is still removed.
    if (std::erase(playerCollidersInside, &other) > 0) {
        Trace(fmt::format("exit from '{}'", other.Object().name));
        NotifyIfEmpty();
    }
}

// Catches departures that brought no exit event. A collider is dropped once it is gone, no longer
// running, or its bounds no longer overlap the zone's. This runs only while the zone is
// registered.
void HouseAmbienceZone::OnUpdate() {
    if (!registeredWithManager || !zoneCollider) {
        return;
    }
    const auto isStale = [zone = zoneCollider->WorldBounds()](const Collider* collider) {
        return !collider || !collider->IsRunning() || !collider->WorldBounds().Overlaps(zone);
    };
    if (std::erase_if(playerCollidersInside, isStale) > 0) {
        Trace("pruned stale player collider");
    }
    NotifyIfEmpty();
}

void HouseAmbienceZone::OnDisable() {
    // A disabled zone gives up its colliders, so that the manager does not go on counting the
    // house as occupied.
    playerCollidersInside.clear();
    NotifyIfEmpty();
}

void HouseAmbienceZone::NotifyIfEmpty() {
    // The exchange stands last, so the flag is cleared only when there is a manager to tell, and
    // one stay gives one exit report.
    if (playerCollidersInside.empty() && globalAmbienceManager && std::exchange(registeredWithManager, false)) {
        globalAmbienceManager->RegisterPlayerExitedHouseZone(this);
    }
}

void HouseAmbienceZone::Trace(std::string_view what) const {
    if (logDebug) {
        Log::Info("[HouseAmbienceZone] '{}' {}. Player colliders inside={}", Object().name, what,
                  playerCollidersInside.size());
    }
}

void GlobalAmbienceManager::OnCreate() {
    // An assigned player wins, then the shared instance, then whatever `FindIfUnset` can supply.
    if (!ambienceCreator) {
        ambienceCreator = AmbiencePlayer::Instance();
    }
    FindIfUnset(ambienceCreator);
    if (startOutside) {
        // Forced, so the profile is set even if the player already reports it as active.
        ApplyOutsideAmbience(true);
    } else {
        ApplyInsideAmbience(true);
    }
}

void GlobalAmbienceManager::RegisterPlayerEnteredHouseZone(HouseAmbienceZone* zone) {
    // Zones may overlap: after entering A and B, leaving A still leaves B in the set, and the
    // inside ambience stays.
    if (zone && AddOnce(activeHouseZones, *zone)) {
        Trace("entered", *zone);
        ApplyCurrentAmbience(false);
    }
}

void GlobalAmbienceManager::RegisterPlayerExitedHouseZone(HouseAmbienceZone* zone) {
    // An exit from a zone that was not registered changes nothing.
    if (zone && std::erase(activeHouseZones, zone) > 0) {
        Trace("exited", *zone);
        ApplyCurrentAmbience(false);
    }
}

void GlobalAmbienceManager::ApplyCurrentAmbience(bool force) const {
    if (IsPlayerInsideHouse()) {
        ApplyInsideAmbience(force);
    } else {
        ApplyOutsideAmbience(force);
    }
}

void GlobalAmbienceManager::Apply(const AmbiencePtr& profile, std::string_view name, bool force) const {
    // `force` skips only the comparison with the active profile. Without a player or a profile,
    // the current ambience is left as it is.
    if (!ambienceCreator || !profile || (!force && ambienceCreator->ActiveProfile() == profile)) {
        return;
    }
    ambienceCreator->SetActiveProfile(profile);
    if (logDebug) {
        Log::Info("[GlobalAmbienceManager] Switched ambience to {} profile.", name);
    }
}

void GlobalAmbienceManager::Trace(std::string_view crossed, const HouseAmbienceZone& zone) const {
    if (logDebug) {
        Log::Info("[GlobalAmbienceManager] Player {} house zone '{}'. Count={}", crossed, zone.Object().name,
                  activeHouseZones.size());
    }
}

} // namespace Hollenby

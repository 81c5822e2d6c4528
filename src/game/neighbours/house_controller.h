#pragma once

#include "engine/scene/component.h"

namespace Hollenby {

class HouseNPC;
class NPCDoorController;
class StandingNPC;

/// One house on one night.
struct HouseNightData {
    /// Into `HousesManager::houseControllers`.
    int houseIndex = 0;
    bool canAnswer = false;
    std::string doorConversation;
    std::vector<Ref<GameObject>> activeStandingNpcs;
    std::vector<Ref<GameObject>> activeHouseNpcs;
};

/// A neighbour's house: its door, and everybody who may be found in or in front of it.
class HouseController final : public Component {
public:
    Ref<NPCDoorController> doorController;
    std::vector<Ref<StandingNPC>> standingNpcs;
    std::vector<Ref<HouseNPC>> houseNpcs;

    /// Locked, and nobody there.
    void ResetHouse();
    void SetupHouse(const HouseNightData& data);

private:
    void ShowOnlyListed(const HouseNightData& data);
};

} // namespace Hollenby

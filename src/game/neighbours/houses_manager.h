#pragma once

#include "engine/scene/singleton.h"
#include "game/neighbours/house_controller.h"

namespace Hollenby {

/// Decides, night by night, who is at home in the street and who comes to the door.
class HousesManager final : public Singleton<HousesManager> {
public:
    using HouseNightData = Hollenby::HouseNightData;

    struct NightConfig {
        int nightNumber = 0;
        std::vector<HouseNightData> houses;
    };

    std::vector<Ref<HouseController>> houseControllers;
    /// A night without an entry has nobody; of two for the same night the first counts.
    std::vector<NightConfig> nightConfigs;

    /// Locks every entrance and sends everybody away, and then brings those who belong to this night.
    void SetupNight(int night);
    /// Breaks off every door's answer, and gives the player back whatever it took from him.
    void StopAllAnswers();

private:
    void OnCreate() override { ClaimInstanceOrDestroyObject(); }
};

} // namespace Hollenby

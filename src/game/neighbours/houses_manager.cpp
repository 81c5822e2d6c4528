/*
 * Applies a night to the street in two passes: every house is reset, and then those that the night
 * lists are set up. The first pass also runs for a night without an entry, so nobody is left over
 * from the night before.
 */
#include "game/neighbours/houses_manager.h"

#include "game/neighbours/npc_door_controller.h"

namespace Hollenby {

void HousesManager::SetupNight(int night) {
    for (HouseController* house : houseControllers) {
        if (house) {
            house->ResetHouse();
        }
    }

    const auto tonight = std::ranges::find(nightConfigs, night, &NightConfig::nightNumber);
    if (tonight == nightConfigs.end()) {
        return;
    }
    for (const HouseNightData& data : tonight->houses) {
        // With four houses, 0 to 3 are accepted, while -1 and 4 are passed over.
        const bool isListed = data.houseIndex >= 0 && data.houseIndex < std::ssize(houseControllers);
        if (isListed && houseControllers[data.houseIndex]) {
            houseControllers[data.houseIndex]->SetupHouse(data);
        }
    }
}

void HousesManager::StopAllAnswers() {
    for (const HouseController* house : houseControllers) {
        if (house && house->doorController) {
            house->doorController->StopAnswer();
        }
    }
}

} // namespace Hollenby

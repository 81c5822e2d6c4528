/*
 * Puts one house into its state for a night: the door gets its conversation and whether it may be
 * answered, and each neighbour is switched on or off by whether the night's data lists him. A
 * reset uses the same path with empty data, which lists nobody.
 */
#include "game/neighbours/house_controller.h"

#include "game/neighbours/house_npc.h"
#include "game/neighbours/npc_door_controller.h"
#include "game/neighbours/standing_npc.h"

namespace Hollenby {
namespace {

// The neighbours are components while the night lists objects, so each is compared through the
// object that it sits on.
void ShowOnly(const auto& neighbours, const std::vector<Ref<GameObject>>& listed) {
    for (const auto& neighbour : neighbours) {
        GameObject* object = ObjectOf(neighbour);
        SetActive(object, std::ranges::find(listed, object, &Ref<GameObject>::Get) != listed.end());
    }
}

} // namespace

void HouseController::ResetHouse() {
    if (doorController) {
        doorController->ResetForNight();
    }
    ShowOnlyListed({});
}

void HouseController::SetupHouse(const HouseNightData& data) {
    if (doorController) {
        doorController->conversationToPlay = data.doorConversation;
        doorController->canBeAnswered = data.canAnswer;
        SetActive(doorController->doorNpcObject, data.canAnswer);
    }
    ShowOnlyListed(data);
}

void HouseController::ShowOnlyListed(const HouseNightData& data) {
    ShowOnly(standingNpcs, data.activeStandingNpcs);
    ShowOnly(houseNpcs, data.activeHouseNpcs);
}

} // namespace Hollenby

/*
 * Keeps a list of doors that add and remove themselves through the static functions, which forward
 * to the one manager. A single call can then shut every listed door.
 */
#include "game/house/door_manager.h"

#include "game/house/simple_open_close.h"

namespace Hollenby {

using Lanecrest::SimpleOpenClose;

DoorManager* DoorManager::Instance() {
    if (!Singleton::Instance()) {
        if (auto* first = Runtime::Current().GetScene().Find<DoorManager>()) {
            first->ClaimInstance();
        }
    }
    return Singleton::Instance();
}

void DoorManager::OnCreate() {
    if (!ClaimInstance()) {
        Log::Warning("[DoorManager] Multiple instances detected in the scene. Only one will be used.");
    }
}

void DoorManager::RegisterDoor(SimpleOpenClose* door) {
    if (DoorManager* manager = Instance()) {
        manager->RegisterDoorInstance(door);
    }
}

void DoorManager::UnregisterDoor(SimpleOpenClose* door) {
    // Goes past this class's own `Instance`, which would search the scene and claim a manager
    // merely to remove a door from it.
    if (DoorManager* manager = Singleton::Instance()) {
        manager->UnregisterDoorInstance(door);
    }
}

void DoorManager::RegisterDoorInstance(SimpleOpenClose* door) {
    if (door) {
        // Removing first keeps one entry per door, however often it registers.
        UnregisterDoorInstance(door);
        registeredDoors.emplace_back(door);
    }
}

void DoorManager::UnregisterDoorInstance(SimpleOpenClose* door) {
    std::erase(registeredDoors, door);
}

void DoorManager::CloseAllDoorsInstantSilent() {
    // Walks a copy, so a door that registers or unregisters while being closed cannot invalidate
    // the loop.
    for (SimpleOpenClose* door : std::vector(registeredDoors)) {
        if (door) {
            door->ForceCloseInstantSilent();
        }
    }
}

} // namespace Hollenby

#pragma once

#include "engine/scene/singleton.h"

namespace Lanecrest {
class SimpleOpenClose;
}

namespace Hollenby {

/// Knows every enabled `SimpleOpenClose`, so that a night can begin with all of them shut.
class DoorManager final : public Singleton<DoorManager> {
public:
    /// While none has registered itself, the first one in the scene becomes it: a door may be enabled first.
    static DoorManager* Instance();

    static void RegisterDoor(Lanecrest::SimpleOpenClose* door);
    static void UnregisterDoor(Lanecrest::SimpleOpenClose* door);
    void RegisterDoorInstance(Lanecrest::SimpleOpenClose* door);
    void UnregisterDoorInstance(Lanecrest::SimpleOpenClose* door);

    void CloseAllDoorsInstantSilent();

private:
    void OnCreate() override;

    std::vector<Ref<Lanecrest::SimpleOpenClose>> registeredDoors;
};

} // namespace Hollenby

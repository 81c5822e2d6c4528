#pragma once

#include "engine/scene/component.h"

namespace Hollenby {

/// Somebody out in the street, who talks when used: even during a chase.
class StandingNPC final : public Component {
public:
    std::string conversationName;

    StandingNPC();

private:
    void Interaction();
};

} // namespace Hollenby

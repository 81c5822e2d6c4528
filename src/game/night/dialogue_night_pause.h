#pragma once

#include "engine/scene/component.h"

namespace Hollenby {

class GameManager;
class StalkerAI;

/// Halts the night and the stalker during every conversation that its object takes part in.
class DialogueNightPause final : public Component {
public:
    Ref<GameManager> gameManager;
    Ref<StalkerAI> stalkerAI;

    DialogueNightPause();

private:
    void OnCreate() override;

    void OnConversationStart();
    void OnConversationEnd();
};

} // namespace Hollenby

/*
 * Starts the named conversation with the player when the object is used; without a name or a
 * player, the use does nothing.
 */
#include "game/neighbours/standing_npc.h"

#include "game/night/game_manager.h"
#include "services/dialogue.h"

namespace Hollenby {

StandingNPC::StandingNPC() {
    Listen(Message::Interaction, &StandingNPC::Interaction);
}

void StandingNPC::Interaction() {
    GameObject* player = PlayerOf(GameManager::Instance());
    if (!conversationName.empty() && player) {
        Service<Dialogue>().StartConversation(conversationName, &Object(), player);
    }
}

} // namespace Hollenby

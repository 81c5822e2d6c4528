/*
 * Turns conversation messages into a pause of the night's clock and of the stalker. The start
 * takes one pause request and the end gives one back, so the two must stay paired.
 */
#include "game/night/dialogue_night_pause.h"

#include "game/night/game_manager.h"
#include "game/stalker/stalker_ai.h"
#include "game/stalker/stalker_ai_resolver.h"
#include "services/dialogue.h"

namespace Hollenby {

DialogueNightPause::DialogueNightPause() {
    Listen(Message::OnConversationStart, &DialogueNightPause::OnConversationStart);
    Listen(Message::OnConversationEnd, &DialogueNightPause::OnConversationEnd);
    // A cancelled conversation shares the handler of a finished one, or its pause would stay.
    Listen(Message::OnConversationCancelled, &DialogueNightPause::OnConversationEnd);
}

void DialogueNightPause::OnCreate() {
    if (!gameManager) {
        gameManager = GameManager::Instance();
    }
    FindIfUnset(gameManager);
    stalkerAI = StalkerAIResolver::Resolve(gameManager, stalkerAI);
}

void DialogueNightPause::OnConversationStart() {
    PauseNight(gameManager);
    if (stalkerAI) {
        stalkerAI->PauseEnemy();
    }
}

void DialogueNightPause::OnConversationEnd() {
    // If something else has paused the night too, the count falls from 2 to 1 here and the clock
    // stays halted.
    ResumeNight(gameManager);
    if (stalkerAI) {
        stalkerAI->ResumeEnemy();
    }
}

} // namespace Hollenby

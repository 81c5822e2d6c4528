/*
 * Picks the stalker a caller should use, leaving a search of the scene for last.
 */
#include "game/stalker/stalker_ai_resolver.h"

#include "game/night/game_manager.h"
#include "game/stalker/stalker_ai.h"

namespace Hollenby {

StalkerAI* StalkerAIResolver::Resolve(const GameManager* gameManager, StalkerAI* current) {
    if (current) {
        return current;
    }
    // A manager that was passed in but has no stalker is not replaced by the shared instance.
    const GameManager* manager = gameManager ? gameManager : GameManager::Instance();
    if (manager && manager->Stalker()) {
        return manager->Stalker();
    }
    return Runtime::Current().GetScene().Find<StalkerAI>(Search::IncludeInactive);
}

} // namespace Hollenby

#pragma once

namespace Hollenby {

class GameManager;
class StalkerAI;

class StalkerAIResolver {
public:
    /// `current` if it is set, else the night manager's stalker, else the first in the scene, active or not.
    static StalkerAI* Resolve(const GameManager* gameManager, StalkerAI* current);
};

} // namespace Hollenby

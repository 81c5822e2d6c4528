/*
 * Declares a neighbour whose public fields are set from outside and partly completed at the start,
 * while the private ones hold what is derived from them. Messages drive him, not calls from other
 * classes.
 */
#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

class Animator;
class Collider;
class LookAnimator;

namespace Hollenby {

class GameManager;
class StalkerAI;

// Chooses which pair of idle and attention states is played.
enum class HouseNPCPosition : int { Sitting, LayingAgainstWall };

/// Somebody indoors, who comes to attention and talks when used. The night and the stalker wait for as long.
class HouseNPC final : public Component {
public:
    Ref<Animator> animator;
    Ref<LookAnimator> lookAnimator;
    Ref<Collider> npcCollider;
    // If empty, using him does nothing.
    std::string conversationName;
    HouseNPCPosition startingPosition = HouseNPCPosition::Sitting;
    // The four animator states by name, read once in OnStart.
    std::string sittingIdleAnim = "SittingIdle";
    std::string sittingAttentionAnim = "SittingAttention";
    std::string layingIdleAnim = "LayingIdle";
    std::string layingAttentionAnim = "LayingAttention";
    Ref<GameManager> gameManager;
    Ref<StalkerAI> stalkerAI;

    HouseNPC();

private:
    void OnStart() override;
    void OnEnable() override;
    void Interaction();
    void OnConversationStart(GameObject* other);
    void OnConversationEnd();

    void PlayAnimation(bool isPayingAttention);
    void Watch(GameObject* object);

    AnimatorId sittingIdleHash;
    AnimatorId sittingAttentionHash;
    AnimatorId layingIdleHash;
    AnimatorId layingAttentionHash;
    // Set by OnStart once the ids and references are ready. Until then OnEnable plays nothing.
    bool hasInitialized = false;
};

} // namespace Hollenby

/*
 * Carries a neighbour indoors through a conversation. Being used only asks for the conversation;
 * the pose, the pauses and the player's controls change when the message of its start arrives, and
 * change back with the message of its end. A cancelled conversation ends in the same handler, so
 * whatever the start has paused is resumed then too.
 */
#include "game/neighbours/house_npc.h"

#include "engine/animation/animator.h"
#include "engine/animation/look_animator.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/night/game_manager.h"
#include "game/player/control_lock.h"
#include "game/player/player.h"
#include "game/stalker/stalker_ai.h"
#include "game/stalker/stalker_ai_resolver.h"
#include "services/dialogue.h"

namespace Hollenby {
namespace {

constexpr float PoseFade = 0.2f;

} // namespace

HouseNPC::HouseNPC() {
    Listen(Message::Interaction, &HouseNPC::Interaction);
    Listen(Message::OnConversationStart, &HouseNPC::OnConversationStart);
    Listen(Message::OnConversationEnd, &HouseNPC::OnConversationEnd);
    Listen(Message::OnConversationCancelled, &HouseNPC::OnConversationEnd);
}

void HouseNPC::OnStart() {
    // The names become ids once, here. Changing a name afterwards has no effect on the poses.
    sittingIdleHash = sittingIdleAnim;
    sittingAttentionHash = sittingAttentionAnim;
    layingIdleHash = layingIdleAnim;
    layingAttentionHash = layingAttentionAnim;

    gameManager = gameManager ? gameManager.Get() : GameManager::Instance();
    // Resolved after the game manager, which the resolver is given to work with.
    stalkerAI = StalkerAIResolver::Resolve(gameManager, stalkerAI);
    animator = animator ? animator.Get() : Object().GetInChildren<Animator>();
    lookAnimator = lookAnimator ? lookAnimator.Get() : Object().GetInChildren<LookAnimator>();
    npcCollider = npcCollider ? npcCollider.Get() : Object().Get<Collider>();

    hasInitialized = true;
    PlayAnimation(false);
}

// The first enabling can come before OnStart, when the ids and the animator are not ready, so
// OnStart plays that first pose. Later enablings, as when the house brings him back for another
// night, return him to idle from here.
void HouseNPC::OnEnable() {
    if (hasInitialized) {
        PlayAnimation(false);
    }
}

void HouseNPC::Interaction() {
    // The start of a conversation pauses the stalker, so without the second test a chase could be
    // halted by talking to a neighbour.
    if (conversationName.empty() || (stalkerAI && stalkerAI->IsChasing())) {
        return;
    }
    GameObject* player = PlayerOf(GameManager::Instance());
    if (auto* trigger = Object().Get<ConversationTrigger>()) {
        // The trigger's own conversation is overwritten, so the name set on this component decides
        // in both branches.
        trigger->conversation = conversationName;
        trigger->Fire(player);
    } else {
        Service<Dialogue>().StartConversation(conversationName, &Object(), player);
    }
}

void HouseNPC::OnConversationStart(GameObject* other) {
    Guarded("[HouseNPC] OnConversationStart error: ", [&] {
        // Off for as long as he talks; the end of the conversation switches it on again.
        SetEnabled(npcCollider, false);
        PauseNight(gameManager);
        if (stalkerAI) {
            stalkerAI->PauseEnemy();
        }
        auto* player = ComponentOf<Pacewright::Player>(PlayerOf(gameManager));
        SetEnabled(player, true);
        SetCanAct(player, false);

        // He looks at the main camera if there is one, otherwise at the other party, and at the
        // player if none was given.
        GameObject* eyes = ObjectOf(Camera::Main(GetScene()));
        GameObject* speaker = other ? other : PlayerOf(gameManager);
        Watch(eyes ? eyes : speaker);
        PlayAnimation(true);
    });
}

void HouseNPC::OnConversationEnd() {
    Guarded("[HouseNPC] OnConversationEnd error: ", [&] {
        SetEnabled(npcCollider, true);
        ResumeNight(gameManager);
        if (stalkerAI) {
            stalkerAI->ResumeEnemy();
        }
        SetCanAct(ComponentOf<Pacewright::Player>(PlayerOf(gameManager)), true);
        Watch(nullptr);
        PlayAnimation(false);
    });
}

// Position and attention together pick the state: LayingAgainstWall with attention gives
// layingAttentionHash, and without it layingIdleHash. With no animator, or an id that tests false,
// no fade is started.
void HouseNPC::PlayAnimation(bool isPayingAttention) {
    AnimatorId state;
    switch (startingPosition) {
    case HouseNPCPosition::Sitting:
        state = isPayingAttention ? sittingAttentionHash : sittingIdleHash;
        break;
    case HouseNPCPosition::LayingAgainstWall:
        state = isPayingAttention ? layingAttentionHash : layingIdleHash;
        break;
    }
    if (animator && state) {
        animator->CrossFade(state, PoseFade);
    }
}

void HouseNPC::Watch(GameObject* object) {
    if (lookAnimator) {
        lookAnimator->objectToFollow = object;
    }
}

} // namespace Hollenby

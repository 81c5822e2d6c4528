/*
 * Every frame this drops the target while the player is hidden, and otherwise looks ahead when its
 * timer runs out and then reads the two keys. One function decides both whether an object can be a
 * target and which message a use sends it, so the look and the use follow the same rule. The
 * target, the button and the crosshair change together in a single setter. While the player is
 * hidden the update returns early, so the flashlight key does nothing either.
 */
#include "game/player/simple_player_use.h"

#include "engine/input/input.h"
#include "game/house/simple_open_close.h"
#include "game/house/tweened_door.h"
#include "game/names.h"
#include "game/player/player.h"

namespace Lanecrest {

void SimplePlayerUse::OnStart() {
    ResolvePlayer();
    interactionLayer = Service<LayerNames>().IndexOf(Layer::InteractionName);
    ClearTarget();
}

void SimplePlayerUse::OnUpdate() {
    if (IsPlayerHidden()) {
        ClearTarget();
        return;
    }

    raycastTimer -= DeltaTime();
    if (raycastTimer <= 0) {
        raycastTimer = raycastInterval;
        RaycastCheck();
    }

    const Input& input = Service<Input>();
    if (input.WasKeyPressed(OpenClose)) {
        TryInteract();
    }
    if (input.WasKeyPressed(Flashlight)) {
        flashlight->SetActive(!flashlight->IsActive());
    }
}

void SimplePlayerUse::TryInteract() {
    // The message is worked out again here, since the target was found by an earlier look. No
    // target gives an empty message, which also keeps the null from being used.
    const std::string_view message = MessageFor(objectClicked);
    if (CanPlayerUseThings() && !message.empty()) {
        objectClicked->BroadcastMessage(message);
    }
    // Asked a second time because the message itself may have changed the answer: a hiding spot
    // hides the player while handling it, and the prompt then goes at once.
    if (!CanPlayerUseThings()) {
        ClearTarget();
    }
}

void SimplePlayerUse::ResolvePlayer() {
    if (!player) {
        player = Object().GetInParents<Pacewright::Player>();
    }
    FindIfUnset(player);
}

bool SimplePlayerUse::IsPlayerHidden() {
    ResolvePlayer();
    return player && player->isHidden;
}

/// Whatever holds the player counts on being the only one: a hiding spot would record his controls as off for good,
/// and a second chore would drop the first one's fill.
bool SimplePlayerUse::CanPlayerUseThings() {
    // With no player found at all, use is allowed.
    return !IsPlayerHidden() && (!player || (player->IsEnabled() && player->Controls.ControlsEnabled));
}

void SimplePlayerUse::RaycastCheck() {
    if (!mainCamera || !CanPlayerUseThings()) {
        ClearTarget();
        return;
    }
    const auto hit = Service<Physics>().SphereCast(mainCamera->Position(), sphereCastRadius, mainCamera->Forward(),
                                                   interactionRange);
    GameObject* object = hit ? &hit->collider->Object() : nullptr;
    // Only the first hit is judged, so something unusable in front hides a usable thing behind it.
    SetTarget(MessageFor(object).empty() ? nullptr : object);
}

std::string_view SimplePlayerUse::MessageFor(const GameObject* object) const {
    // The order matters for an object that fits several cases: `SimpleOpenClose` wins over the
    // door and the layer.
    if (ComponentOf<SimpleOpenClose>(object)) {
        return Message::ObjectClicked;
    }
    if (ComponentOf<TweenedDoor>(object)) {
        return Message::Interaction;
    }
    return object && object->layer == interactionLayer ? Message::Interaction : std::string_view();
}

void SimplePlayerUse::SetTarget(GameObject* target) {
    objectClicked = target;
    SetActive(interactButton, target != nullptr);
    SetCrosshairFound(target != nullptr);
}

void SimplePlayerUse::SetCrosshairFound(bool found) const {
    const Sprite& sprite = found ? foundSomething : crosshair;
    // An unset sprite leaves the picture as it was.
    if (crosshairImage && sprite) {
        crosshairImage->sprite = sprite;
    }
}

} // namespace Lanecrest

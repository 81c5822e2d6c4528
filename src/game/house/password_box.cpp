/*
 * Runs a keypad from opening to verdict. An interaction opens it and takes control from the
 * player; digits gather until the code's length is reached, when the input is judged and the
 * keypad shuts. Opening and shutting both go through `SetIsOpen`, so the keypad, the input and the
 * player's control change together.
 */
#include "game/house/password_box.h"

#include "engine/ui/text.h"
#include "game/night/game_manager.h"
#include "game/player/control_lock.h"
#include "game/player/player.h"
#include "game/stalker/stalker_ai.h"
#include "game/stalker/stalker_ai_resolver.h"

namespace Hollenby {

PasswordBoxInteractable::PasswordBoxInteractable() {
    Listen(Message::Interaction, &PasswordBoxInteractable::Interaction);
}

void PasswordBoxInteractable::OnStart() {
    // Taken once, so a code of another length set later would not be measured again.
    codeLength = correctCode.size();
    stalkerAI = StalkerAIResolver::Resolve(nullptr, stalkerAI);
    SetActive(keypadUI, false);
}

void PasswordBoxInteractable::OnUpdate() {
    if (IsChaseOn()) {
        // Runs in every update, so a chase that starts while he types gives him back his control.
        Close();
    }
}

bool PasswordBoxInteractable::IsChaseOn() const {
    return stalkerAI && stalkerAI->IsChasing();
}

void PasswordBoxInteractable::Interaction() {
    if (!wasGranted && !isOpen && !IsChaseOn()) {
        SetIsOpen(true);
    }
}

void PasswordBoxInteractable::OnDigitPressed(int digit) {
    if (!isOpen || currentInput.size() >= codeLength) {
        return;
    }
    // The clamp keeps each press to one character: 12 is entered as 9.
    Enter(currentInput + std::to_string(std::clamp(digit, 0, 9)));
    if (currentInput.size() == codeLength) {
        // Must be judged before `Close`, which empties the input.
        wasGranted = currentInput == correctCode;
        PlayOneShot(audioSource, wasGranted ? grantedBeep : wrongBeep);
        Close();
    }
}

void PasswordBoxInteractable::OnClearPressed() {
    if (isOpen) {
        Enter({});
    }
}

void PasswordBoxInteractable::Close() {
    // Without this check, a box that is not open would hand back control that something else may
    // have taken.
    if (isOpen) {
        SetIsOpen(false);
    }
}

void PasswordBoxInteractable::SetIsOpen(bool open) {
    isOpen = open;
    Enter({});
    SetActive(keypadUI, open);
    SetCanAct(ComponentOf<Pacewright::Player>(PlayerOf(GameManager::Instance())), !open);
}

void PasswordBoxInteractable::Enter(std::string input) {
    currentInput = std::move(input);
    // With a length of 6, "42" shows as "42****". The subtraction is unsigned and needs an input
    // no longer than the code, which `OnDigitPressed` ensures.
    SetText(codeDisplay, currentInput + std::string(codeLength - currentInput.size(), '*'));
}

} // namespace Hollenby

#pragma once

#include "engine/audio/audio_source.h"

class Text;

namespace Hollenby {

class StalkerAI;

/// A box with a keypad, which holds the player while he types. The right code only shuts it for good.
class PasswordBoxInteractable final : public Component {
public:
    Ref<GameObject> keypadUI;
    Ref<Text> codeDisplay;
    Ref<StalkerAI> stalkerAI;
    Ref<AudioSource> audioSource;
    ClipPtr grantedBeep;
    ClipPtr wrongBeep;
    std::string correctCode = "310529";

    PasswordBoxInteractable();

    bool IsOpen() const { return isOpen; }

    /// Opens the keypad, but not during a chase.
    void Interaction();
    void OnDigitPressed(int digit);
    void OnClearPressed();
    void OnGiveUp() { Close(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    bool IsChaseOn() const;
    void SetIsOpen(bool open);
    void Close();
    void Enter(std::string input);

    std::string currentInput;
    bool isOpen = false;
    bool wasGranted = false;
    std::size_t codeLength = 0;
};

} // namespace Hollenby

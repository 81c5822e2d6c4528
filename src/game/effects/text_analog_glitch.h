#pragma once

#include "engine/ui/text.h"
#include "game/effects/analog_glitch.h"

/// The glitch for a text, whose copies always say what it says.
class TMP_AnalogGlitch final : public AnalogGlitch { // NOLINT(readability-identifier-naming)
public:
    TMP_AnalogGlitch() : AnalogGlitch("Ghost") {}

    /// `SyncGhostText` for every one that is enabled.
    static void ForceSyncAll();
    /// The style, the words and the rectangle; not the colour.
    static void CopyTextSettings(const Text& source, Text& destination);

    void SyncGhostText();

private:
    struct Instances {
        std::vector<TMP_AnalogGlitch*> enabled;
    };

    void OnEnable() override;
    void OnDisable() override;
    /// A text's words tell when they change, but its style does not: its size or alignment is caught here.
    void OnLateUpdate() override;
    void Dress(GameObject& ghost, const Color& tint) override;
    void ON_TEXT_CHANGED(const Text& changed); // NOLINT(readability-identifier-naming)

    Ref<Text> mainText;
    TextStyle copiedStyle;
};

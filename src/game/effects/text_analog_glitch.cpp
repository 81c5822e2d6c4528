/*
 * Keeps the ghosts of a text in step with it. A change of words arrives through the text's
 * `changed` event and a change of style through a comparison in each late update; both lead to
 * `SyncGhostText`, which makes missing ghosts and dresses the pair again. Enabled instances are
 * listed in a shared service so that `ForceSyncAll` can reach them.
 */
#include "game/effects/text_analog_glitch.h"

void TMP_AnalogGlitch::ForceSyncAll() {
    for (TMP_AnalogGlitch* instance : Runtime::Current().Get<Instances>().enabled) {
        instance->SyncGhostText();
    }
}

void TMP_AnalogGlitch::CopyTextSettings(const Text& source, Text& destination) {
    destination.style = source.style;
    destination.SetText(source.GetText());
    CopyRectTransform(source.GetRect(), destination.GetRect());
}

void TMP_AnalogGlitch::SyncGhostText() {
    if (mainText && IsRunning()) {
        EnsureGhosts();
        RedressGhosts();
        // `Dress` records the style too, but it runs only when there are ghosts. Without this
        // line, a text with the effect off would sync again in every late update.
        copiedStyle = mainText->style;
    }
}

void TMP_AnalogGlitch::OnEnable() {
    // Must come before the base call, which creates the ghosts and so reaches `Dress`, where
    // `mainText` is read.
    mainText = Object().Get<Text>();
    AnalogGlitch::OnEnable();
    if (mainText) {
        mainText->changed.Add(*this, &TMP_AnalogGlitch::ON_TEXT_CHANGED);
    }
    Service<Instances>().enabled.push_back(this);
}

void TMP_AnalogGlitch::OnDisable() {
    AnalogGlitch::OnDisable();
    if (mainText) {
        mainText->changed.Remove(*this);
    }
    std::erase(Service<Instances>().enabled, this);
}

void TMP_AnalogGlitch::OnLateUpdate() {
    if (mainText && mainText->style != copiedStyle) {
        SyncGhostText();
    }
}

void TMP_AnalogGlitch::Dress(GameObject& ghost, const Color& tint) {
    if (mainText) {
        auto& copy = ghost.GetOrAdd<Text>();
        CopyTextSettings(*mainText, copy);
        copiedStyle = mainText->style;
        // `CopyTextSettings` leaves the colour alone, so the tint is set here.
        copy.color = tint;
    }
}

void TMP_AnalogGlitch::ON_TEXT_CHANGED(const Text& changed) {
    if (&changed == mainText) {
        SyncGhostText();
    }
}

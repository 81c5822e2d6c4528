#pragma once

#include "game/effects/analog_glitch.h"

class Text;

/// The glitch for an image or a raw image. Its children, such as a button's label, shake with it but are not copied.
class Button_AnalogGlitch final : public AnalogGlitch { // NOLINT(readability-identifier-naming)
public:
    Button_AnalogGlitch() : AnalogGlitch("ButtonGhost") {}

    static void CopyGraphics(const GameObject& source, GameObject& destination, const Color& tint);
    static Color MultiplyColor(const Color& a, const Color& b) { return a * b; }
    static void CopyTextSettings(const Text& source, Text& destination);

private:
    void Dress(GameObject& ghost, const Color& tint) override { CopyGraphics(Object(), ghost, tint); }
};

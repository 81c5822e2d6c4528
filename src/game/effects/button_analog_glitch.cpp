/*
 * Gives a ghost the picture of its source: `Dress` hands over the element's own object, and
 * whichever of the two image kinds it carries is added to the ghost in a tinted colour.
 */
#include "game/effects/button_analog_glitch.h"

#include "game/effects/text_analog_glitch.h"

// Components are added without looking for present ones, so the destination should not have them
// yet.
void Button_AnalogGlitch::CopyGraphics(const GameObject& source, GameObject& destination, const Color& tint) {
    if (const auto* image = source.Get<Image>()) {
        auto& copy = destination.Add<Image>();
        copy.sprite = image->sprite;
        // White at alpha 0.8 under a tint of (1, 0, 0, 0.5) becomes red at alpha 0.4.
        copy.color = MultiplyColor(image->color, tint);
        copy.outline = image->outline;
        copy.preserveAspect = image->preserveAspect;
    }
    if (const auto* image = source.Get<RawImage>()) {
        auto& copy = destination.Add<RawImage>();
        copy.texture = image->texture;
        copy.color = MultiplyColor(image->color, tint);
    }
}

void Button_AnalogGlitch::CopyTextSettings(const Text& source, Text& destination) {
    TMP_AnalogGlitch::CopyTextSettings(source, destination);
}

/*
 * Creates a texture at the start, shares it with the raw image, and rewrites its pixels in place
 * whenever the interval has passed.
 */
#include "game/effects/procedural_static.h"

void ProceduralStatic::GenerateNoise() {
    if (!texture) {
        return;
    }
    const std::uint8_t opacity = ToPixel(Color(noiseOpacity)).a;
    Random dice = DecorDice().Fork();
    for (Pixel& pixel : texture->Edit()) {
        // The cast keeps the low eight bits, one grey level from 0 to 255.
        const auto grey = static_cast<std::uint8_t>(dice.Bits());
        pixel = {grey, grey, grey, opacity};
    }
}

void ProceduralStatic::OnStart() {
    // A width or height of zero or less becomes 1.
    texture = std::make_shared<Texture>(std::max(width, 1), std::max(height, 1), Pixel(0));
    texture->filter = Texture::Filter::Nearest;
    Object().GetOrAdd<RawImage>().texture = texture;
}

void ProceduralStatic::OnUpdate() {
    timer += DeltaTime();
    if (timer >= updateInterval) {
        GenerateNoise();
        // Time beyond the interval is dropped, so a long frame brings one refresh, not several.
        timer = 0;
    }
}

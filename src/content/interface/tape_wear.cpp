/*
 * Adds the marks of a worn tape by building a box under the parent, or taking a label as it is,
 * and setting up the effect component that animates it.
 */
#include "content/interface/tape_wear.h"

#include "game/effects/procedural_static.h"
#include "game/effects/text_analog_glitch.h"
#include "game/effects/ui_image_animator.h"
#include "game/effects/vhs_scan_lines.h"

namespace Content {

RawImage& AddStatic(GameObject& parent, float opacity, const glm::ivec2& flakes) {
    GameObject& object = AddBox(parent, "Static");
    auto& image = object.Add<RawImage>();
    auto& noise = object.Add<ProceduralStatic>();
    noise.width = flakes.x;
    noise.height = flakes.y;
    noise.noiseOpacity = opacity;
    return image;
}

void AddScanLines(GameObject& parent, float darkness) {
    GameObject& object = AddBox(parent, "Scan lines");
    // Cuts off the parts of rolling lines that pass beyond the box.
    object.Add<ClipMask>();
    auto& lines = object.Add<VHSScanLines>();
    // Black throughout; `darkness` is its opacity.
    lines.lineColor = {0, 0, 0, darkness};
    lines.gap = 4;
    lines.speed = 14;
}

void AddGlitch(Text& label, float strength) {
    label.style.hasShadow = false;
    auto& glitch = label.Object().Add<TMP_AnalogGlitch>();
    glitch.jitterAmount = strength / 3;
    // The colours part by the full `strength`, three times the jitter, so one number scales both
    // together.
    glitch.chromaticOffset = strength;
    glitch.jitterSpeed = 0.07f;
}

void AddRunningCassette(GameObject& parent, const Anchoring& place, int framesPerStep) {
    GameObject& object = AddBox(parent, "Cassette", place);
    object.Add<Image>().color = Ink::White;
    auto& flipbook = object.Add<Hollenby::UI::UIImageAnimator>();
    flipbook.sprites = RunningCassette();
    flipbook.framesPerSprite = framesPerStep;
}

} // namespace Content

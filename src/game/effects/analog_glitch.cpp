/*
 * Jitters an interface element around a remembered rest position and keeps a tinted pair of ghosts
 * beside it. Enabling records that position, makes the ghosts and starts a loop that calls `Shake`
 * at a fixed interval; disabling undoes all three. Subclasses decide through `Dress` what a ghost
 * looks like, while this code owns the ghosts' creation, placement and removal.
 */
#include "game/effects/analog_glitch.h"

#include <fmt/format.h>

void AnalogGlitch::CopyRectTransform(const RectTransform& source, RectTransform& destination) {
    destination.SetAnchoring(source);
    destination.Object().SetRotation(source.Object().Rotation());
    destination.Object().SetLocalScale(source.Object().LocalScale());
}

void AnalogGlitch::OnEnable() {
    rectTransform = Object().GetOrAdd<RectTransform>();
    // Read before the loop starts, since every step is an offset from this value.
    initialAnchoredPosition = rectTransform->anchoredPosition;
    EnsureGhosts();
    // The wait is built once, so a new `jitterSpeed` counts from the next enabling.
    glitch = StartSequence(GlitchRoutine(UnscaledSeconds(jitterSpeed)));
}

void AnalogGlitch::OnDisable() {
    glitch.Stop();
    if (rectTransform) {
        // Without this, the next enabling would record a shaken position as the rest position.
        rectTransform->anchoredPosition = initialAnchoredPosition;
    }
    DestroyGhosts();
}

void AnalogGlitch::EnsureGhosts() {
    if (enableChromaticAberration && !(redGhost && blueGhost)) {
        CreateGhosts();
    }
}

void AnalogGlitch::RedressGhosts() {
    if (redGhost) {
        Dress(redGhost->Object(), RedTint);
    }
    if (blueGhost) {
        Dress(blueGhost->Object(), CyanTint);
    }
}

Sequence AnalogGlitch::GlitchRoutine(Wait wait) {
    while (true) {
        Shake();
        co_await wait;
    }
}

void AnalogGlitch::Shake() {
    Random& dice = DecorDice();
    rectTransform->anchoredPosition = initialAnchoredPosition + Vec2(0, dice.Signed() * jitterAmount);
    if (enableChromaticAberration) {
        // The effect may have been switched on since enabling, and the lines below need both
        // ghosts.
        EnsureGhosts();
        // The added 1 shifts red to the right as the subtracted 1 below shifts blue to the left.
        // With an offset of 2, red strays from 0 to 4 units right of rest.
        redGhost->anchoredPosition = initialAnchoredPosition + Vec2{dice.Signed() + 1, dice.Signed()} * chromaticOffset;
        blueGhost->anchoredPosition =
            initialAnchoredPosition + Vec2{dice.Signed() - 1, dice.Signed()} * chromaticOffset;
    }
}

void AnalogGlitch::CreateGhosts() {
    // The survivor of a broken pair would otherwise stay on the screen for good.
    DestroyGhosts();
    redGhost = CreateGhost("Red", RedTint);
    blueGhost = CreateGhost("Blue", CyanTint);
}

RectTransform& AnalogGlitch::CreateGhost(std::string_view colorName, const Color& tint) {
    GameObject& ghost = GetScene().Create(fmt::format("{}{}", colorName, ghostSuffix));
    ghost.SetParent(Object().Parent(), Keep::LocalPose);
    ghost.SetSiblingIndex(Object().SiblingIndex());
    auto& rect = ghost.Add<RectTransform>();
    // The ghost must have the element's rectangle before `Dress` runs, which relies on it.
    CopyRectTransform(*rectTransform, rect);
    Dress(ghost, tint);
    return rect;
}

void AnalogGlitch::DestroyGhosts() {
    Destroy(ObjectOf(std::exchange(redGhost, nullptr)));
    Destroy(ObjectOf(std::exchange(blueGhost, nullptr)));
}

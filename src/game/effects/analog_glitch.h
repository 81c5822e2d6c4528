#pragma once

#include "engine/ui/rect_transform.h"

/// Shakes an element of the interface, and trails a red and a cyan copy of it behind, on unscaled time.
class AnalogGlitch : public Component {
public:
    /// The furthest it goes up or down.
    float jitterAmount = 2;
    /// The seconds between two steps.
    float jitterSpeed = 0.05f;
    bool enableChromaticAberration = true;
    /// How far the copies lie to each side, and how far they stray from there.
    float chromaticOffset = 2;

    static void CopyRectTransform(const RectTransform& source, RectTransform& destination);

protected:
    static constexpr Color RedTint{1, 0, 0, 0.5f};
    static constexpr Color CyanTint{0, 1, 1, 0.5f};

    /// The copies are named "Red" and "Blue" followed by `ghostName`, which must outlive the component.
    explicit AnalogGlitch(std::string_view ghostName) : ghostSuffix(ghostName) {}

    void OnEnable() override;
    void OnDisable() override;

    /// Makes `ghost`, which is in the element's place, look like it.
    virtual void Dress(GameObject& ghost, const Color& tint) = 0;
    /// Makes a new pair if either copy is wanted and missing.
    void EnsureGhosts();
    void RedressGhosts();

private:
    Sequence GlitchRoutine(Wait wait);
    void Shake();
    void CreateGhosts();
    RectTransform& CreateGhost(std::string_view colorName, const Color& tint);
    void DestroyGhosts();

    std::string_view ghostSuffix;
    Ref<RectTransform> rectTransform;
    Ref<RectTransform> redGhost;
    Ref<RectTransform> blueGhost;
    Vec2 initialAnchoredPosition;
    SequenceHandle glitch;
};

/*
 * Builds what the player sees in a chase: a painted red border, a panel with the warning texts,
 * and the button for leaving a hiding place. The objects are handed to ChaseUIManager or to the
 * caller, which decide when they show.
 */
#include "content/interface/chase_screens.h"

#include "content/interface/tape_wear.h"
#include "content/interface/widgets.h"
#include "engine/core/random.h"
#include "game/stalker/chase_ui_manager.h"

namespace Content {
namespace {

Color PaintBorder(Vec2 uv) {
    const Vec2 out = glm::abs(uv * 2.0f - 1.0f);
    // Squaring each axis before taking the length makes the shape squarer than a circle: 1 at the
    // middle of an edge, about 1.41 in a corner. The noise changes far faster down the picture
    // than across it, which draws it out into level streaks. Without noise, the middle of an edge
    // gets a depth of about 0.72.
    const float edge = glm::length(out * out) + 0.22f * (PerlinNoise(uv.x * 4, uv.y * 47) - 0.5f);
    const float depth = SmoothStep(InverseLerp(0.35f, 1.35f, edge));
    return {Lerp(0.6f, 0.24f, depth), 0, 0.01f, 0.85f * depth};
}

} // namespace

Sprite ChaseBorder() {
    static const Sprite border = Texture::Painted("Chase Border", 160, 180, PaintBorder);
    return border;
}

void AddChaseWarning(GameObject& canvas, Hollenby::ChaseUIManager& warning) {
    warning.screenborderEffect = AddGroup(canvas, "Chase Border");
    AddBox(warning.screenborderEffect->Object(), "Red").Add<RawImage>().texture = ChaseBorder();

    GameObject& panel = AddBox(canvas, "Chase");
    warning.chasePanel = panel;

    warning.comingText = AddTerm(panel, "ChaseComing", At(Anchor::Centre, {0, -130}, {880, 64}), 64);
    warning.comingText->color = Ink::Red;
    AddGlitch(*warning.comingText, 1);

    // The manager is given no reference to this text, so it shows whenever the panel does.
    Text& reminder =
        AddTerm(panel, "ChaseGoesOn", At(Anchor::Top, {0, -ScreenMargin}, {260, Lettering::Heading}), Lettering::Large);
    reminder.color = Ink::Red;
    AddGlitch(reminder, 0.5f);
}

GameObject& AddLeaveHideButton(GameObject& canvas) {
    return AddButton(canvas, "LeaveHide", At(Anchor::Bottom, {0, ScreenMargin}, {300, TouchSize})).Object();
}

} // namespace Content

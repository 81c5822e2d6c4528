#pragma once

#include "content/interface/widgets.h"
#include "engine/graphics/roster.h"

namespace Content {

/// Marks the place of its object on the screen for as long as that is active: through walls, and at the edge of the
/// picture when the place is out of view.
class Marker final : public Rostered<Marker> {
public:
    Icon icon = Icon::Diamond;
    Color color = Ink::Amber;
};

/// A new, inactive child of `place` with a `Marker`. Switch that object on and off.
GameObject& AddMarker(GameObject& place, Icon icon = Icon::Diamond, const Color& color = Ink::Amber);

/// Shows the scene's markers on `canvas`. A scene needs it once. At the edge of the picture they keep clear of what is
/// shown on the canvases `keepClearOf`: the controls and the labels.
void AddMarkerDisplay(GameObject& canvas, std::vector<Ref<GameObject>> keepClearOf = {});

} // namespace Content

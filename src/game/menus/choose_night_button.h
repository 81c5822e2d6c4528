#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Hollenby::UI {

class ChooseNightManager;

/// One night in the chooser. It takes the button and the image on its own object.
class ChooseNightButton final : public Component {
public:
    Ref<Text> nightText;

    void Initialize(ChooseNightManager* chooseNightManager, int night, const Color& unselected, const Color& selected);
    /// The chosen night has another colour of lettering, on a brighter ground.
    void SetSelected(bool isSelected);

private:
    void OnCreate() override { EnsureReferences(); }
    void EnsureReferences();
    void OnButtonClicked() const;

    int nightNumber = 0;
    Ref<ChooseNightManager> manager;
    Ref<Button> button;
    Ref<Image> buttonImage;
    Color unselectedColor;
    Color selectedColor;
    Color originalButtonColor;
};

} // namespace Hollenby::UI

#pragma once

#include "engine/scene/component.h"

class Text;

namespace Hollenby {

class GameManager;

/// The night's number, and a clock that runs from midnight to dawn in steps of ten minutes.
class NightHUDController final : public Component {
public:
    Ref<GameManager> gameManager;
    Ref<Text> nightText;
    Ref<Text> timeText;
    bool onlyShowDuringNight = true;
    float nightHours = 6;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// After a change of language.
    void Rewrite();
    void ShowNight(int night);
    void ShowTime(float progress);

    // A text is written only when it changes.
    int lastNight = -1;
    int lastQuantizedMinutes = -1;
};

} // namespace Hollenby

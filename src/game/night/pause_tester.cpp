/*
 * Connects the button on its own object to a pause that sets the clock's time scale to zero.
 */
#include "game/night/pause_tester.h"

#include "engine/ui/button.h"

namespace Hollenby {

void PauseTester::OnCreate() {
    if (auto* button = Object().Get<Button>()) {
        button->clicked.Add(*this, &PauseTester::Pause);
    }
}

void PauseTester::SetTimeScale(float scale) {
    GetClock().SetTimeScale(scale);
    Log::Info("[PauseTester] Time.timeScale = {:.0f}", scale);
}

} // namespace Hollenby

/*
 * Compares two quality dropdowns: both change the display's quality at once, but only the one with
 * QualitySettingsController writes the choice to the store.
 */
#include "engine/graphics/display.h"
#include "game/menus/settings_dropdowns.h"
#include "game/names.h"
#include "services/store.h"
#include "support/scene_test.h"

namespace {

using QualityDropdowns = SceneTest;

TEST_F(QualityDropdowns, BothSwitchTheQualityButOnlyTheControllerStoresIt) {
    // The fallback of -1 tells a level never stored from a stored level 0, which the last check
    // needs.
    const auto storedLevel = [&] { return runtime.Get<Store>().GetInt(StoreKey::QualityLevel, -1); };
    const Display& display = runtime.Get<Display>();
    auto& plain = Spawn<Dropdown>();
    Spawn<QualityDropdown>().qualityDropdown = plain;
    auto& storing = Spawn<Dropdown>();
    storing.Object().Add<Hollenby::UI::QualitySettingsController>();
    Step();
    EXPECT_EQ(plain.Value(), Display::DefaultQuality);

    plain.SetValue(2);
    EXPECT_EQ(display.QualityLevel(), 2);
    EXPECT_EQ(storedLevel(), -1);

    storing.SetValue(0);
    EXPECT_EQ(display.QualityLevel(), 0);
    EXPECT_EQ(storedLevel(), 0);
}

} // namespace

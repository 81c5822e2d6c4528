/*
 * Fills a dropdown with the quality levels or the languages, selects the entry now in force and
 * passes a later pick on to the display or the localisation. Each setup fills and selects first
 * and subscribes last, so its own selection does not reach the handler as if the player had made
 * it.
 */
#include "game/menus/settings_dropdowns.h"

#include "engine/graphics/display.h"
#include "game/effects/text_analog_glitch.h"
#include "game/names.h"
#include "services/localisation.h"
#include "services/store.h"

namespace {

// An option's place in the list is the quality level itself, so the handlers can pass the
// dropdown's index on unchanged.
void ListQualityLevels(Dropdown& dropdown, const Display& display) {
    dropdown.SetOptions({Display::QualityNames.begin(), Display::QualityNames.end()});
    dropdown.SetValue(display.QualityLevel());
}

} // namespace

namespace Hollenby::UI {

void QualitySettingsController::SetQuality(int index) const {
    Service<Display>().SetQualityLevel(index);
    auto& store = Service<Store>();
    store.SetInt(StoreKey::QualityLevel, index);
    store.Save();
}

void QualitySettingsController::OnStart() {
    if (!qualityDropdown) {
        qualityDropdown = Object().Get<Dropdown>();
    }
    if (qualityDropdown) {
        ListQualityLevels(*qualityDropdown, Service<Display>());
        qualityDropdown->changed.Add(*this, &QualitySettingsController::SetQuality);
    }
}

} // namespace Hollenby::UI

void QualityDropdown::OnQualitySelected(int qualityIndex) const {
    Service<Display>().SetQualityLevel(qualityIndex);
}

void QualityDropdown::InitializeQualitySettingsDropdown() {
    ListQualityLevels(*qualityDropdown, Service<Display>());
    qualityDropdown->changed.Add(*this, &QualityDropdown::OnQualitySelected);
}

void LanguageDropdown::ChangeLanguage(int dropdownValue) const {
    // The options are the languages' names, so the picked index is turned back into the name that
    // the localisation is asked for.
    Service<Localisation>().SetCurrentLanguage(languageDropdown->Options().at(dropdownValue));
    TMP_AnalogGlitch::ForceSyncAll();
}

void LanguageDropdown::OnStart() {
    const auto& localisation = Service<Localisation>();
    std::vector<std::string> names;
    for (const Localisation::Language& language : localisation.Languages()) {
        names.push_back(language.name);
    }
    // Found before the names are moved into the dropdown, after which there would be nothing to
    // search. With three names and the second one current, this is 1.
    const auto current = std::ranges::find(names, localisation.CurrentLanguage().name) - names.begin();

    languageDropdown->SetOptions(std::move(names));
    languageDropdown->SetValue(static_cast<int>(current));
    languageDropdown->changed.Add(*this, &LanguageDropdown::ChangeLanguage);
}

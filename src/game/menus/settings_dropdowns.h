#pragma once

#include "engine/ui/dropdown.h"

namespace Hollenby::UI {

/// Offers the quality levels, switches between them and writes the choice to the store.
class QualitySettingsController final : public Component {
public:
    /// The dropdown on the same object, if unset.
    Ref<Dropdown> qualityDropdown;

    void SetQuality(int index) const;

private:
    void OnStart() override;
};

} // namespace Hollenby::UI

/// Offers the quality levels and switches between them, and writes nothing itself.
class QualityDropdown final : public Component {
public:
    /// Required.
    Ref<Dropdown> qualityDropdown;

    void OnQualitySelected(int qualityIndex) const;

private:
    void OnStart() override { InitializeQualitySettingsDropdown(); }
    void InitializeQualitySettingsDropdown();
};

/// Offers the languages, each under its own name, and switches between them.
class LanguageDropdown final : public Component {
public:
    /// Required.
    Ref<Dropdown> languageDropdown;
    /// Nothing reads it: the menu's texts always follow the language.
    bool updateMenuTexts = true;

    void ChangeLanguage(int dropdownValue) const;

private:
    void OnStart() override;
};

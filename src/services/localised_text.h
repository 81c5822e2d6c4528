#pragma once

#include "engine/scene/component.h"

/// Keeps the `Text` on its object saying a term in the current language.
class LocalisedText final : public Component {
public:
    explicit LocalisedText(std::string_view shownTerm = {}) : term(shownTerm) {}

    const std::string& Term() const { return term; }
    void SetTerm(std::string_view shownTerm);

private:
    void OnCreate() override;
    void Refresh();

    std::string term;
};

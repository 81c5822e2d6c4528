/*
 * Looks the term up again on creation, when the term is set and whenever `Localisation` raises
 * `changed`, and writes the result to the object's `Text`.
 */
#include "services/localised_text.h"

#include "engine/ui/text.h"
#include "services/localisation.h"

void LocalisedText::SetTerm(std::string_view shownTerm) {
    term = shownTerm;
    Refresh();
}

void LocalisedText::OnCreate() {
    Service<Localisation>().changed.Add(*this, &LocalisedText::Refresh);
    Refresh();
}

void LocalisedText::Refresh() {
    SetText(Object().Get<Text>(), Service<Localisation>().Translate(term));
}

/*
 * Builds one row for each option when the button is clicked, and destroys the rows again on a
 * choice, a way out or new options. Since rows last only while the list is open, they take their
 * words and the mark of the chosen one afresh each time.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"

void Dropdown::SetOptions(std::vector<std::string> names) {
    Close();
    options = std::move(names);
    // Back to the first option, without raising `changed`.
    value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    // The outer bound wins when there are no options: min(index, -1) gives -1, which becomes 0.
    // With three options, 7 becomes 2.
    const int held = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (std::exchange(value, held) != held) {
        RefreshShownValue();
        changed.Raise(value);
    }
}

void Dropdown::RefreshShownValue() {
    SetText(caption, options.empty() ? std::string() : WordsFor(value));
}

void Dropdown::OnCreate() {
    if (auto* button = Object().Get<Button>()) {
        button->clicked.Add(*this, &Dropdown::Open);
    }
    if (auto* modal = ComponentOf<Modal>(list)) {
        modal->backPressed.Add(*this, &Dropdown::Close);
        modal->pressedOutside.Add(*this, &Dropdown::Close);
    }
    Close();
}

void Dropdown::Open() {
    if (!list || !rowPrefab || options.empty()) {
        return;
    }
    for (int index = 0; index < std::ssize(options); ++index) {
        AddRow(index);
    }
    list->SetActive(true);
}

void Dropdown::AddRow(int index) {
    GameObject& row = GetScene().Instantiate(rowPrefab, {}, list);
    row.name = options.at(index);
    if (auto* label = row.GetInChildren<Text>()) {
        label->SetText(WordsFor(index));
        label->color = index == value ? chosenRowColor : label->color;
    }
    row.GetOrAdd<Button>().clicked.Add(*this, [this, index] {
        // The list is closed first, so handlers of `changed` run when it is already hidden.
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    if (list) {
        list->SetActive(false);
        for (GameObject* row : list->Children()) {
            row->SetActive(false);
            row->Destroy();
        }
    }
}

std::string Dropdown::WordsFor(int index) const {
    return wording ? wording(options.at(index)) : options.at(index);
}

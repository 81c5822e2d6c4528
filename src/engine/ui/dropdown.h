#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// One of a few options. The button on the same object opens the list.
class Dropdown final : public Component {
public:
    /// Shows the chosen option.
    Ref<Text> caption;
    /// Is shown while choosing, and is the parent of the rows. A `Modal` on it lets the player back out.
    Ref<GameObject> list;
    /// A `Button` with a `Text` inside.
    Prefab rowPrefab;
    Color chosenRowColor = Colors::White;
    /// Gives the words that stand for an option. Without it an option is shown as it is.
    std::function<std::string(const std::string&)> wording;
    Event<int> changed;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> names);

    int Value() const { return value; }
    /// Held within the options. Raises `changed` if it is a change.
    void SetValue(int index);
    void RefreshShownValue();

private:
    void OnCreate() override;
    void OnDisable() override { Close(); }
    void Open();
    void AddRow(int index);
    void Close();
    std::string WordsFor(int index) const;

    std::vector<std::string> options;
    int value = 0;
};

#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_style.h"

class Fonts;
struct TextLayout;

/// UTF-8 text in any mix of directions. `<color=#RRGGBB>`, `<color=#RRGGBBAA>` or a plain name such as `<color=red>`
/// colours it up to the next `</color>`.
class Text final : public Graphic {
public:
    TextStyle style;
    /// The words have changed.
    Event<Text&> changed;

    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    /// Costs nothing when the words are the same.
    void SetText(std::string_view words);

    /// Even at its smallest size it is wider or higher than its rectangle.
    bool Overflows();
    /// How many lines it is set in, its own breaks and those of wrapping together.
    int LineCount();

private:
    void Paint(QuadWriter& quads) override;
    /// Once for each text that is shown: words that cannot be read are a fault of the words or of the layout.
    void WarnIfUnreadable(const Fonts& fonts);
    const TextLayout& LayoutIn(const ScreenPlace& place);

    std::string text;
    /// Made when it is first needed, so a text that nobody sees is never shaped.
    std::unique_ptr<TextLayout> layout;
    bool isChecked = false;
};

/// Does nothing without a label.
inline void SetText(Text* label, std::string_view words) {
    if (label) {
        label->SetText(words);
    }
}

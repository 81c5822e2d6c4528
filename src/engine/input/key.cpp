/*
 * Matches a button's name, letter for letter, against a small constant table, so "jump" in lower
 * case finds no Binding and falls through to Key::None.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>

namespace {

struct Binding {
    std::string_view button;
    Key key;
};

constexpr std::array Bindings{
    Binding{"Jump", Key::Space},      Binding{"Sprint", Key::LeftShift}, Binding{"Crouch", Key::LeftControl},
    Binding{"Crouch Toggle", Key::C}, Binding{"Pick Up", Key::Q},
};

} // namespace

Key KeyOfButton(std::string_view name) {
    const auto* found = std::ranges::find(Bindings, name, &Binding::button);
    return found == Bindings.end() ? Key::None : found->key;
}

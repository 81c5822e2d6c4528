/*
 * Builds the caption shared by the menu and the night list: the translated word, then the number.
 */
#include "game/menus/menu_conventions.h"

#include "engine/scene/runtime.h"
#include "services/localisation.h"

#include <fmt/format.h>

namespace Hollenby::UI {

std::string NightCaption(Runtime& runtime, int night) {
    return fmt::format("{} {}", runtime.Get<Localisation>().Translate("Night"), night);
}

} // namespace Hollenby::UI

/*
 * Finds a place by its exact name; the first match wins, and the reference lasts only while
 * `named` is unchanged.
 */
#include "content/street/street_places.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Content {

const Place& StreetPlaces::Named(std::string_view name) const {
    const auto found = std::ranges::find(named, name, &Place::name);
    if (found == named.end()) {
        throw std::out_of_range(fmt::format("The street has no place called '{}'", name));
    }
    return *found;
}

} // namespace Content

#pragma once

#include "content/characters/characters.h"

#include <vector>

namespace Content {

/// In the order of `StreetPlaces::households`.
enum class Home : std::uint8_t { Bungalow, BrickHouse, YellowHouse, RanchHouse, EndHouse };

enum class Spot : std::uint8_t { AtTheDoor, Outside, Sitting, Lying, AtTheRuin };

/// Somebody, somewhere, with something to say. Whoever is indoors can be reached only once the door has been answered.
struct Appearance {
    Home home;
    Spot spot;
    Person person;
    /// A title in `dialogue.json`.
    std::string_view conversation;
};

/// From here on the street is deserted.
inline constexpr int LastNightWithNeighbours = 100;

/// Who answers this house's door, on every night.
Person HouseholderOf(Home home);

/// The first ten nights tell the street's story in order. Later ones tell it again, for whoever missed some of it.
std::vector<Appearance> AppearancesOn(int night, bool isEvil);

} // namespace Content

/*
 * Decides which neighbours are about on a given night, where, and with which conversation. `Story`
 * holds the nights that have scenes of their own, and `AppearancesOn` falls back on one of those
 * for the rest.
 */
#include "content/scenes/gameplay/neighbour_nights.h"

namespace Content {
namespace {

using enum Home;
using enum Spot;

struct Resident {
    Home home;
    Person person;

    // Lets the table read as somebody in a spot with a conversation, and takes the home from the
    // resident, so the two cannot disagree.
    constexpr Appearance operator()(Spot spot, std::string_view conversation) const {
        return {home, spot, person, conversation};
    }
};

constexpr Resident MrsPell{Bungalow, Person::OldWoman};
constexpr Resident MrDunn{BrickHouse, Person::Salesman};
constexpr Resident MrsLacey{YellowHouse, Person::Housewife};
constexpr Resident Ray{RanchHouse, Person::Workman};
constexpr Resident Danny{RanchHouse, Person::Teenager};
constexpr Resident MrAshby{EndHouse, Person::OldMan};
constexpr Resident Nora{EndHouse, Person::Girl};

struct Entry {
    int night = 0;
    Appearance appearance;
};

constexpr std::array Story{
    Entry{1, MrsLacey(AtTheDoor, "The Lasagne")},
    Entry{1, MrsLacey(Sitting, "Table for Four")},
    Entry{1, MrDunn(Outside, "A Quiet Street")},

    Entry{2, MrsPell(AtTheDoor, "Welcome")},
    Entry{2, MrsPell(Sitting, "Spare Bulbs")},
    Entry{2, Ray(Outside, "The Lamps")},

    Entry{3, Ray(AtTheDoor, "Six Digits")},
    Entry{3, Danny(Lying, "The Tape")},
    Entry{3, Nora(AtTheRuin, "Hide and Seek")},

    Entry{4, MrDunn(AtTheDoor, "The Advertisement")},
    Entry{4, MrDunn(Sitting, "Vacant Possession")},
    Entry{4, MrsPell(Outside, "Number Eight")},

    Entry{5, MrsLacey(AtTheDoor, "No Fog Tonight")},
    Entry{5, Nora(AtTheRuin, "Skipping Rhyme")},

    Entry{6, MrAshby(AtTheDoor, "The Lamplighter")},
    Entry{6, MrAshby(Sitting, "Three Nights")},

    Entry{7, MrsPell(AtTheDoor, "Your Visitor")},
    Entry{7, Ray(Outside, "The Slab")},

    Entry{8, MrsLacey(AtTheDoor, "The Postcard")},
    Entry{8, MrsLacey(Lying, "Practising")},

    Entry{9, MrAshby(AtTheDoor, "The Date")},
    Entry{9, Nora(Lying, "Candles")},

    Entry{10, MrDunn(AtTheDoor, "References")},
    Entry{10, MrDunn(Lying, "The Smile")},
    Entry{10, Danny(Outside, "The Code")},

    Entry{25, Ray(AtTheDoor, "Still October")},
    Entry{50, MrsPell(AtTheDoor, "One of Us")},
    Entry{LastNightWithNeighbours, MrAshby(AtTheDoor, "The Switch")},
};

constexpr int FirstEvilNight = 5;
/// The nights that come round again, in turn; on night 0 nobody is about.
constexpr std::array Reruns{3, 7, 0, 6, 8, 4, 9, 2, 0, 10, 1};

// Keeps the order of `Story`, and is empty for a night with no entries, such as 0.
std::vector<Appearance> ToldOn(int night) {
    std::vector<Appearance> appearances;
    for (const Entry& entry : Story) {
        if (entry.night == night) {
            appearances.push_back(entry.appearance);
        }
    }
    return appearances;
}

} // namespace

Person HouseholderOf(Home home) {
    // Two homes have a second resident, and this picks who answers there: Ray and not Danny,
    // MrAshby and not Nora. The result of the search is used unchecked, so a new `Home` needs an
    // entry here as well.
    constexpr std::array Householders{MrsPell, MrDunn, MrsLacey, Ray, MrAshby};
    return std::ranges::find(Householders, home, &Resident::home)->person;
}

std::vector<Appearance> AppearancesOn(int night, bool isEvil) {
    // A night's own entries win even when it is evil.
    if (std::vector<Appearance> own = ToldOn(night); !own.empty()) {
        return own;
    }
    // An evil night without entries repeats night 5. Others go round the eleven reruns: night 12
    // gives index 1 and so night 7, while night 13 gives index 2 and so nobody.
    return ToldOn(isEvil ? FirstEvilNight : Reruns.at(night % Reruns.size()));
}

} // namespace Content

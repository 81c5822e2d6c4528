#pragma once

#include <memory>

namespace Content {

class Characters;
class Street;
struct Sounds;

/// What the intro and the nights are both made from. Whichever comes second finds it all there.
struct StreetAssets {
    StreetAssets();

    std::shared_ptr<const Street> street;
    std::shared_ptr<const Sounds> sounds;
    std::shared_ptr<const Characters> characters;
};

} // namespace Content

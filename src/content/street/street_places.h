#pragma once

#include "content/street/kit/noisemaker.h"
#include "engine/core/bounds.h"

#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// Somewhere the player can stand, with something to look at from there.
struct Place {
    std::string name;
    /// On the floor.
    Vec3 position;
    Vec3 lookAt;
};

/// Somewhere the stalker may be found standing.
struct Haunt {
    /// On the floor.
    Vec3 position;
    /// In one of the houses.
    bool isIndoors = false;
};

/// Where the people of one of the other houses belong. Every pose is on the floor, and faces the way they do.
struct Household {
    std::string name;
    /// Indoors, beside the entrance and out of sight of the porch.
    Transform behindDoor;
    /// In the open entrance, facing out.
    Transform inDoorway;
    /// On the porch, facing the entrance.
    Transform caller;
    /// Out of doors, where they are seen from the road.
    Transform standing;
    /// Indoors, under the middle of a chair's seat, which is `SeatHeight` above it.
    Transform sitting;
    /// Indoors, 0.3 out from a bare wall and facing away from it, with 1.3 of clear floor ahead.
    Transform lying;
};

/// The places of the street that matter to the rules, in world space.
struct StreetPlaces {
    /// On the bedroom floor, facing its door.
    Transform spawn;
    /// The lantern by our front door.
    Vec3 porchLight;
    /// The ground inside the boundary fence, and the air above it.
    Bounds world;
    /// The air of each house, ours first. An attached garage has its own.
    std::vector<Bounds> interiors;
    /// The five other houses.
    std::vector<Household> households;
    /// On the floor, in and around our house.
    std::vector<Vec3> trash;
    /// Outside windows, at the ends of passages, under lamps, between trees, and evenly over all the rest.
    std::vector<Haunt> haunts;
    /// For a pair of eyes each, looking along +Z: in trees, in windows and in the sky. At a scale of 1 the pair is
    /// about 0.3 across.
    std::vector<Transform> eyes;
    std::vector<Noisemaker> noisemakers;
    /// The face of each clock: at its middle, facing out of it, scaled by its radius.
    std::vector<Transform> clockFaces;
    /// The middle of the top of each bed, table, counter, seat or bush that a player can climb onto.
    std::vector<Vec3> perches;
    /// Every room, and every part of the street and the gardens.
    std::vector<Place> named;

    /// Throws when there is no such place.
    const Place& Named(std::string_view name) const;
};

} // namespace Content

/*
 * Builds the street without the game around it and photographs every named place from eye height,
 * then a chosen few again by flashlight.
 */
#include "content/street/street.h"
#include "engine/core/job.h"
#include "playtest/tour/chapters.h"

namespace {

std::string FileNameOf(std::string place) {
    // With the comma dropped first, "road, looking east" becomes "road-looking-east".
    std::erase(place, ',');
    std::ranges::replace(place, ' ', '-');
    return place;
}

} // namespace

void StageStreet(Studio& studio) {
    const auto street = Shared<Content::Street>();
    street->Build(studio.GetScene());
    const auto snap = [&](const Content::Place& place, std::string_view suffix) {
        studio.camera.Place(place.position + Axis::Up * FreeCamera::EyeHeight, place.lookAt);
        studio.Snap(FileNameOf(place.name).append(suffix));
    };

    for (const Content::Place& place : street->Places().named) {
        snap(place, "");
    }
    // Stays on from here, so the unlit pictures have to be taken before it.
    studio.camera.SetFlashlight(true);
    for (const char* name : {"landing", "spare room", "our house", "woods", "ruin"}) {
        snap(street->Places().Named(name), "-by-flashlight");
    }
}

#pragma once

#include "playtest/tour/studio.h"

#include <array>

/// Some pictures that are staged together. Each chapter has a file of its own, and starts with an empty scene and an
/// empty store.
struct Chapter {
    std::string_view name;
    void (*stage)(Studio&);
};

void StageBoot(Studio& studio);
void StageMenu(Studio& studio);
void StageAdvert(Studio& studio);
void StageLight(Studio& studio);
void StageNight(Studio& studio);
void StageStreet(Studio& studio);
void StageHud(Studio& studio);
void StageChores(Studio& studio);
void StageNeighbours(Studio& studio);
void StageStalker(Studio& studio);
void StageIntro(Studio& studio);
void StageWords(Studio& studio);

/// The stalker catches the player face to face, and the death panel comes up.
void ShowDeath(Studio& studio);

inline constexpr auto Chapters = std::to_array<Chapter>({
    {"boot", StageBoot},
    {"menu", StageMenu},
    {"advert", StageAdvert},
    {"light", StageLight},
    {"night", StageNight},
    {"street", StageStreet},
    {"hud", StageHud},
    {"chores", StageChores},
    {"neighbours", StageNeighbours},
    {"stalker", StageStalker},
    {"intro", StageIntro},
    {"words", StageWords},
});

/*
 * Two desktop services reached through SDL: the player's folder, whose absence throws, and the
 * browser, whose absence is only logged.
 */
#include "engine/window/desktop.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

std::filesystem::path PreferenceFolder(const std::string& company, const std::string& product) {
    // SDL allocates the path, so `SDL_free` has to release it, after the return value is built.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(company.c_str(), product.c_str()), SDL_free);
    if (!path) {
        throw std::runtime_error(fmt::format("There is no folder for the player's files ({})", SDL_GetError()));
    }
    return path.get();
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
    }
}

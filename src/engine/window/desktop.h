#pragma once

#include <filesystem>
#include <string>

/// Where the system wants an application to keep the player's files. It is made if need be. Throws when it cannot be.
std::filesystem::path PreferenceFolder(const std::string& company, const std::string& product);

/// A warning when there is no browser.
void OpenInBrowser(const std::string& url);

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class Runtime;

/// The player's progress and settings: `prefs.json`, one flat object.
///
/// A value of the wrong type, or one that does not fit its type, reads as the default. Keys that nobody asks for are
/// kept. A damaged file is set aside and the last good save takes its place.
class Store {
public:
    explicit Store(const Runtime& runtime);
    explicit Store(const std::filesystem::path& folder);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// All or nothing. When it returns, the save outlives the process; it reaches the disk soon after, without keeping
    /// the frame waiting. Writes nothing when nothing has changed. If the disk refuses, there is one warning and the
    /// game goes on from memory.
    void Save();

private:
    struct Contents;

    std::unique_ptr<Contents> contents;
};

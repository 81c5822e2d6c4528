#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Nothing when the file is missing or cannot be read, and then `error` says why.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error);

enum class Durability {
    /// The new contents outlive the process at once, and the power once `SyncFile` has returned.
    InTheSystem,
    OnTheDisk,
};

/// All or nothing: whenever the process dies, the file holds either its old contents or `contents`; with
/// `Durability::OnTheDisk` also whenever the power dies, and they are on the disk when this returns without an error.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                                          Durability durability = Durability::OnTheDisk);

/// Waits until the file's contents and its name are on the disk.
[[nodiscard]] std::error_code SyncFile(const std::filesystem::path& path);

/// Adds `text` in one write, so that it never mingles with another thread's, and creates the file if it has to.
/// Safe in a signal handler.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& path, std::string_view text);

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// All or nothing: whenever the process or the power dies, the file holds either its old contents or `contents`.
/// When this returns without an error they are on the disk.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// Adds `text` in one write, so that it never mingles with another thread's, and creates the file if it has to.
/// Safe in a signal handler.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& path, std::string_view text);

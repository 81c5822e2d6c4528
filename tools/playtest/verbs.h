#pragma once

#include "playtest/session.h"

#include <string>

// Each verb prints its result last, and returns whether the run held.

/// Writes a picture of everything into `folder`, or of what has `only` in its name.
bool Tour(const SessionOptions& options, const std::filesystem::path& folder, const std::string& only);

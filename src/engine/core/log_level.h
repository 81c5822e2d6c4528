/*
 * Ranks log entries; thresholds compare this order and `NameOf` indexes by it.
 */
#pragma once

#include <cstdint>

enum class LogLevel : std::uint8_t { Info, Warning, Error, Assert, Exception };

#pragma once

#include "services/analytics.h"

// An event's parameters, within the limits of the analytics service. Lengths count characters.

namespace Hollenby {

inline constexpr std::size_t MaxStringParameterLength = 100;
inline constexpr std::size_t MaxEventNameLength = 40;
inline constexpr std::size_t MaxUserPropertyLength = 36;

/// "none" for an empty value. Any other is trimmed and then cut.
std::string LimitString(std::string_view value, std::size_t maxLength = MaxStringParameterLength);
/// "unknown_event" for an empty name.
std::string LimitEventName(std::string_view value);

AnalyticsParameter StringParam(std::string name, std::string_view value);
AnalyticsParameter IntParam(std::string name, int value);
/// Goes out as 1 or 0.
AnalyticsParameter BoolParam(std::string name, bool value);
AnalyticsParameter FloatParam(std::string name, float value);
AnalyticsParameter DoubleParam(std::string name, double value);

} // namespace Hollenby

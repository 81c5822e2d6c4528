/*
 * Builds analytics parameters, passing text through LimitString so that it is never sent over
 * length.
 */
#include "game/telemetry/parameters.h"

#include "services/characters.h"

namespace Hollenby {

std::string LimitString(std::string_view value, std::size_t maxLength) {
    // Trimming comes first, so that outer spaces use up none of the limit: "  door" cut to 4 gives
    // "door".
    return value.empty() ? "none" : FirstCharacters(Trimmed(value), maxLength);
}

std::string LimitEventName(std::string_view value) {
    // The name is replaced before LimitString, which would turn an empty one into "none".
    return LimitString(value.empty() ? "unknown_event" : value, MaxEventNameLength);
}

AnalyticsParameter StringParam(std::string name, std::string_view value) {
    return {std::move(name), LimitString(value)};
}

AnalyticsParameter IntParam(std::string name, int value) {
    return {std::move(name), std::int64_t{value}};
}

AnalyticsParameter BoolParam(std::string name, bool value) {
    return IntParam(std::move(name), value ? 1 : 0);
}

AnalyticsParameter FloatParam(std::string name, float value) {
    return DoubleParam(std::move(name), value);
}

AnalyticsParameter DoubleParam(std::string name, double value) {
    return {std::move(name), value};
}

} // namespace Hollenby

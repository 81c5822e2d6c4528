/*
 * Finds the two keys around a time and blends their values and slopes, after folding the time into
 * the keys' range if the curve loops.
 */
#include "engine/core/curve.h"

#include "engine/core/maths.h"

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const float start = keys.front().time;
    if (const float length = keys.back().time - start; wrap == Wrap::Loop && length > 0) {
        time = start + Repeat(time - start, length);
    }

    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }

    const Key& from = *std::prev(next);
    const Key& to = *next;
    // Above 0 even where keys share a time, because `to` lies strictly after `time` and `from`
    // does not.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float bend = span * t * (1 - t) * ((1 - t) * from.slope - t * to.slope);
    return Lerp(from.value, to.value, SmoothStep(t)) + bend;
}

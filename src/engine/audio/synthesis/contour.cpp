/*
 * Builds curves from points in ascending time and reads them back along straight lines. Reading
 * needs at least one point, so both builders begin with a corner at time 0.
 */
#include "engine/audio/synthesis/contour.h"

#include "engine/audio/synthesis/signal.h"
#include "engine/core/maths.h"

namespace {

constexpr float TracesPerSecond = 200;

} // namespace

Contour Contour::Traced(float seconds, const std::function<float(float)>& value) {
    std::vector<Point> corners;
    // The empty test lets the first corner in even for a length of 0. A length of 0.01 gives
    // corners at 0, 0.005 and 0.01.
    for (int i = 0; corners.empty() || corners.back().seconds < seconds; ++i) {
        const float time = static_cast<float>(i) / TracesPerSecond;
        corners.push_back({time, value(time)});
    }
    return Contour(std::move(corners));
}

Contour Contour::Wandering(Random& dice, float seconds, float rate, float low, float high) {
    std::vector<Point> corners{{0, dice.Range(low, high)}};
    while (corners.back().seconds < seconds) {
        // At a `rate` of 2 the gaps run from 0.25 to 0.75 seconds. `rate` must be above 0, or time
        // never moves forward.
        corners.push_back({corners.back().seconds + dice.Range(0.5f, 1.5f) / rate, dice.Range(low, high)});
    }
    return Contour(std::move(corners));
}

float Contour::At(float seconds) const {
    // The first point strictly later than `seconds`, so where points share a time the last of them
    // counts.
    const auto next = std::ranges::upper_bound(points, seconds, {}, &Point::seconds);
    if (next == points.begin() || next == points.end()) {
        return next == points.begin() ? points.front().value : points.back().value;
    }
    const Point& last = *(next - 1);
    return Lerp(last.value, next->value, InverseLerp(last.seconds, next->seconds, seconds));
}

std::vector<float> Contour::Sampled(std::size_t count) const {
    std::vector<float> values(count);
    Trace(count, [&values](std::size_t i, float value) { values[i] = value; });
    return values;
}

std::size_t Contour::SampleOf(float seconds) {
    return SamplesIn(seconds);
}

Contour operator*(const Contour& a, const Contour& b) {
    std::vector<Contour::Point> corners;
    std::ranges::merge(a.points, b.points, std::back_inserter(corners), {}, &Contour::Point::seconds,
                       &Contour::Point::seconds);
    for (Contour::Point& corner : corners) {
        // Exact at the corners of both curves; between them the true product would bend, and this
        // stays straight.
        corner.value = a.At(corner.seconds) * b.At(corner.seconds);
    }
    return Contour(std::move(corners));
}

#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

/// A pitch, a level or a rate as it moves through a sound: straight lines between points, level beyond the ends.
class Contour {
public:
    struct Point {
        float seconds = 0;
        float value = 0;
    };

    Contour(float steady) : points{{0, steady}} {}
    /// In ascending time.
    Contour(std::initializer_list<Point> corners) : points(corners) {}
    explicit Contour(std::vector<Point> corners) : points(std::move(corners)) {}

    /// Follows `value`, a function of the time, closely enough for any vibrato.
    static Contour Traced(float seconds, const std::function<float(float)>& value);
    /// Makes for a new value between `low` and `high` about `rate` times a second.
    static Contour Wandering(Random& dice, float seconds, float rate, float low, float high);

    float At(float seconds) const;
    /// The value at each of a sound's first `count` samples.
    std::vector<float> Sampled(std::size_t count) const;
    /// Gives `use` each of a sound's first `count` samples in turn, with the value there, as `Sampled` has it, without
    /// holding them all at once.
    template <typename Use> void Trace(std::size_t count, Use use) const;

    friend Contour operator*(const Contour& a, const Contour& b);

private:
    /// The sample at which a point lies.
    static std::size_t SampleOf(float seconds);

    std::vector<Point> points;
};

template <typename Use> void Contour::Trace(std::size_t count, Use use) const {
    std::size_t start = 0;
    float from = points.front().value;
    for (const Point& point : points) {
        const std::size_t end = std::max(start, SampleOf(point.seconds));
        const float step = end > start ? (point.value - from) / static_cast<float>(end - start) : 0;
        for (std::size_t i = start; i < std::min(end, count); ++i) {
            use(i, from + step * static_cast<float>(i - start));
        }
        start = end;
        from = point.value;
    }
    for (std::size_t i = start; i < count; ++i) {
        use(i, points.back().value);
    }
}

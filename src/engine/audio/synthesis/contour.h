#pragma once

#include "engine/core/random.h"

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

    friend Contour operator*(const Contour& a, const Contour& b);

private:
    std::vector<Point> points;
};

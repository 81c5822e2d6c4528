#include "playtest/listen/spectrogram.h"

#include "engine/graphics/texture.h"
#include "playtest/listen/figures.h"

#include <numbers>

namespace {

constexpr double ColumnSeconds = 0.1;
constexpr int WindowLength = 4096;
constexpr int SpectrumRows = 320;
constexpr int LoudnessRows = 100;
constexpr int BandRows = 14;
constexpr int TickRows = 12;
constexpr double LowestHz = 30;
constexpr double HighestHz = 20000;
constexpr double LoudnessFloor = -80;

/// From black through blue, red and yellow to white, as `x` goes from 0 to 1.
Pixel Heat(double x) {
    const auto part = [&](double from) { return static_cast<float>(std::clamp(4 * x - from, 0.0, 1.0)); };
    const float blue = std::clamp(part(0) - part(1), 0.0f, 1.0f) + part(3);
    return ToPixel(Color(part(1), part(2), blue, 1));
}

Pixel ColourOf(std::string_view event, std::string_view where) {
    if (event == "still_start") {
        return where == "house" ? Pixel(0, 220, 220, 255) : Pixel(40, 200, 40, 255);
    }
    if (event == "chase_start") {
        return {230, 30, 30, 255};
    }
    if (event == "hide") {
        return {60, 90, 255, 255};
    }
    if (event == "death") {
        return {230, 40, 230, 255};
    }
    if (event == "jumpscare") {
        return {255, 240, 0, 255};
    }
    return {255, 255, 255, 255};
}

std::string_view EndOf(std::string_view event) {
    if (event == "still_start") {
        return "still_end";
    }
    if (event == "chase_start") {
        return "chase_end";
    }
    if (event == "hide") {
        return "come_out";
    }
    return event == "death" ? "revive" : "";
}

} // namespace

bool WriteSpectrogram(const Recording& recording, const std::filesystem::path& path) {
    const std::vector<float> mono = Figures::Mono(recording.mix);
    const int columns = std::max(1, static_cast<int>(recording.Seconds() / ColumnSeconds));
    const int height = TickRows + LoudnessRows + SpectrumRows + BandRows;
    Texture picture(columns, height, Pixel(0, 0, 0, 255));
    const auto column = [&](double t) { return std::clamp(static_cast<int>(t / ColumnSeconds), 0, columns - 1); };

    std::vector<double> hann(WindowLength);
    for (int i = 0; i < WindowLength; ++i) {
        hann[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / WindowLength);
    }
    // A sine of full scale reads 0 dB.
    const double scale = 2.0 / (WindowLength * 0.5);
    std::vector<std::complex<double>> bins(WindowLength);
    std::vector<double> decibels(static_cast<std::size_t>(columns) * SpectrumRows);
    for (int x = 0; x < columns; ++x) {
        const auto centre = static_cast<std::ptrdiff_t>((x + 0.5) * ColumnSeconds * Recording::Rate);
        for (int i = 0; i < WindowLength; ++i) {
            const std::ptrdiff_t at = centre - WindowLength / 2 + i;
            const bool isIn = at >= 0 && at < static_cast<std::ptrdiff_t>(mono.size());
            bins[i] = isIn ? hann[i] * mono[static_cast<std::size_t>(at)] : 0;
        }
        Figures::Fourier(bins);
        for (int row = 0; row < SpectrumRows; ++row) {
            const double low = LowestHz * std::pow(HighestHz / LowestHz, static_cast<double>(row) / SpectrumRows);
            const double high = LowestHz * std::pow(HighestHz / LowestHz, static_cast<double>(row + 1) / SpectrumRows);
            const auto first = static_cast<int>(low * WindowLength / Recording::Rate);
            const int last = std::max(first, static_cast<int>(high * WindowLength / Recording::Rate));
            double power = 0;
            for (int bin = first; bin <= last; ++bin) {
                power += std::norm(bins[bin] * scale);
            }
            decibels[static_cast<std::size_t>(x) * SpectrumRows + row] =
                10 * std::log10(power / (last - first + 1) + 1e-20);
        }

        const auto from = static_cast<std::size_t>(x * ColumnSeconds * Recording::Rate);
        const std::size_t length = std::min(mono.size() - std::min(from, mono.size()),
                                            static_cast<std::size_t>(ColumnSeconds * Recording::Rate));
        const double loudness = Figures::Loudness(std::span(mono).subspan(std::min(from, mono.size()), length));
        const auto level =
            static_cast<int>(std::clamp((loudness - LoudnessFloor) / -LoudnessFloor, 0.0, 1.0) * (LoudnessRows - 1));
        for (int row = 0; row <= level; ++row) {
            picture.Set(x, TickRows + row, Pixel(150, 150, 150, 255));
        }
        for (int decibels = -60; decibels < 0; decibels += 20) {
            const auto row = static_cast<int>((decibels - LoudnessFloor) / -LoudnessFloor * (LoudnessRows - 1));
            picture.Set(x, TickRows + row, Pixel(90, 60, 60, 255));
        }
    }
    // The colours span what this mix holds, from the quiet of its bed to its loudest moments.
    const double quietest = Figures::Percentile(decibels, 0.05);
    const double loudest = Figures::Percentile(decibels, 0.999);
    for (int x = 0; x < columns; ++x) {
        for (int row = 0; row < SpectrumRows; ++row) {
            const double level = decibels[static_cast<std::size_t>(x) * SpectrumRows + row];
            picture.Set(x, TickRows + LoudnessRows + row, Heat((level - quietest) / (loudest - quietest)));
        }
    }
    for (int x = 0; x < columns; ++x) {
        const bool isMinute = x % 600 == 0;
        if (x % 100 == 0) {
            for (int row = 0; row < (isMinute ? TickRows : TickRows / 2); ++row) {
                picture.Set(x, row, Pixel(255, 255, 255, 255));
            }
        }
    }

    for (const Recording::Moment& moment : recording.timeline) {
        const Pixel colour = ColourOf(moment.event, moment.Detail("where"));
        if (const std::string_view end = EndOf(moment.event); !end.empty()) {
            const auto closing = std::ranges::find_if(recording.timeline, [&](const Recording::Moment& later) {
                return later.t >= moment.t && later.event == end;
            });
            const double until = closing == recording.timeline.end() ? recording.Seconds() : closing->t;
            for (int x = column(moment.t); x <= column(until); ++x) {
                for (int row = 0; row < BandRows; ++row) {
                    picture.Set(x, height - 1 - row, colour);
                }
            }
        } else if (moment.event == "scene" || moment.event == "jumpscare") {
            for (int row = TickRows; row < height - BandRows; ++row) {
                picture.Set(column(moment.t), row, colour);
            }
        }
    }
    return picture.WritePng(path);
}

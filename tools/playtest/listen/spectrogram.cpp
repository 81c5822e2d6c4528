/*
 * Turns a recorded mix into a PNG in which each column stands for a tenth of a second. The
 * constructor reduces the mix to mono and sizes the picture from the recording's length, and Write
 * then fills it band by band. The spectrum needs two passes, because its colours depend on the
 * levels of the whole mix, while the loudness is done one column at a time. The timeline is drawn
 * last, so that its lines lie over the finished spectrum and loudness. Rows count from the bottom,
 * and a band starts at the sum of the row constants below it.
 */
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
    // Each part rises from 0 to 1 over its own quarter of the range. At 0.25 only blue is full, at
    // 0.5 only red, at 0.75 red and green make yellow, and at 1 blue has come back to make white.
    // The clamp also takes care of an `x` outside 0 to 1.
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

// The event that closes the window which `event` opens. DrawMoment draws a band only where this
// answer is not empty, so a new kind of window needs an entry here as well as a colour.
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

/// The picture, in its bands from the bottom up: ticks, loudness, spectrum, windows.
class Spectrogram {
public:
    explicit Spectrogram(const Recording& heard)
        : recording(heard), mono(Figures::Mono(heard.mix)),
          columns(std::max(1, static_cast<int>(heard.Seconds() / ColumnSeconds))),
          picture(columns, Height, Pixel(0, 0, 0, 255)) {}

    bool Write(const std::filesystem::path& path) {
        DrawSpectrum();
        for (int x = 0; x < columns; ++x) {
            DrawLoudness(x);
        }
        DrawTicks();
        for (const Recording::Moment& moment : recording.timeline) {
            DrawMoment(moment);
        }
        return picture.WritePng(path);
    }

private:
    static constexpr int Height = TickRows + LoudnessRows + SpectrumRows + BandRows;

    // The clamp keeps a moment at the very end of the recording, or past it, in the last column.
    int Column(double t) const { return std::clamp(static_cast<int>(t / ColumnSeconds), 0, columns - 1); }

    /// The power in each row of one column, in dB of full scale: a sine of full scale reads 0.
    void Analyse(int x, std::span<double> rows) const {
        std::vector<std::complex<double>> bins(WindowLength);
        // The window is centred on the middle of the column. Near either end of the mix it can
        // reach past the samples, and what lies outside counts as silence.
        const auto centre = static_cast<std::ptrdiff_t>((x + 0.5) * ColumnSeconds * Recording::Rate);
        for (int i = 0; i < WindowLength; ++i) {
            const std::ptrdiff_t at = centre - WindowLength / 2 + i;
            const bool isIn = at >= 0 && at < static_cast<std::ptrdiff_t>(mono.size());
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / WindowLength);
            bins[i] = isIn ? hann * mono[static_cast<std::size_t>(at)] : 0;
        }
        Figures::Fourier(bins);
        // A Hann window sums to half its length, and a sine shares its amplitude between a
        // positive and a negative frequency. Dividing by that sum and doubling undoes both.
        const double scale = 2.0 / (WindowLength * 0.5);
        for (int row = 0; row < SpectrumRows; ++row) {
            // The lower edge of a row in hertz, with equal ratios between rows: row 0 starts at
            // 30, row 160 at about 775, and the edge above row 319 is 20000.
            const auto hertz = [](int edge) {
                return LowestHz * std::pow(HighestHz / LowestHz, static_cast<double>(edge) / SpectrumRows);
            };
            const auto first = static_cast<int>(hertz(row) * WindowLength / Recording::Rate);
            // Low rows are narrower than a bin, so several of them can read the same one. High
            // rows take the mean over all the bins they touch.
            const int last = std::max(first, static_cast<int>(hertz(row + 1) * WindowLength / Recording::Rate));
            double power = 0;
            for (int bin = first; bin <= last; ++bin) {
                power += std::norm(bins[bin] * scale);
            }
            // The tiny addend keeps the logarithm finite: complete silence reads -200 dB.
            rows[row] = 10 * std::log10(power / (last - first + 1) + 1e-20);
        }
    }

    void DrawSpectrum() {
        // Column after column, each with its rows together, so that Analyse can write straight
        // into its own slice. Every level has to be known before the first colour can be chosen.
        std::vector<double> decibels(static_cast<std::size_t>(columns) * SpectrumRows);
        const auto rowsOf = [&](int x) {
            return std::span(decibels).subspan(static_cast<std::size_t>(x) * SpectrumRows, SpectrumRows);
        };
        for (int x = 0; x < columns; ++x) {
            Analyse(x, rowsOf(x));
        }
        // The colours span what this mix holds, from the quiet of its bed to its loudest moments.
        const double quietest = Figures::Percentile(decibels, 0.05);
        const double loudest = Figures::Percentile(decibels, 0.999);
        for (int x = 0; x < columns; ++x) {
            for (int row = 0; row < SpectrumRows; ++row) {
                const double level = rowsOf(x)[row];
                picture.Set(x, TickRows + LoudnessRows + row, Heat((level - quietest) / (loudest - quietest)));
            }
        }
    }

    /// A bar as high as the column is loud, over lines at -60, -40 and -20 dB.
    void DrawLoudness(int x) {
        // Maps -80 dB to row 0 and 0 dB to row 99, and clamps what lies beyond. The line at -60 is
        // at 20 / 80 * 99 = 24.75, so in row 24.
        const auto rowOf = [](double decibels) {
            return static_cast<int>(std::clamp((decibels - LoudnessFloor) / -LoudnessFloor, 0.0, 1.0) *
                                    (LoudnessRows - 1));
        };
        // Limited to the size of the mix, so that the subtraction below cannot wrap around. A last
        // column with too few samples gets a shorter slice.
        const std::size_t from = std::min(mono.size(), static_cast<std::size_t>(x * ColumnSeconds * Recording::Rate));
        const std::size_t length =
            std::min(mono.size() - from, static_cast<std::size_t>(ColumnSeconds * Recording::Rate));
        const int level = rowOf(Figures::Loudness(std::span(mono).subspan(from, length)));
        for (int row = 0; row <= level; ++row) {
            picture.Set(x, TickRows + row, Pixel(150, 150, 150, 255));
        }
        // Drawn after the bar, or a loud column would hide the lines.
        for (int decibels = -60; decibels < 0; decibels += 20) {
            picture.Set(x, TickRows + rowOf(decibels), Pixel(90, 60, 60, 255));
        }
    }

    void DrawTicks() {
        // Both are counts of columns, so they have to change along with ColumnSeconds.
        constexpr int TenSeconds = 100;
        constexpr int Minute = 600;
        for (int x = 0; x < columns; x += TenSeconds) {
            for (int row = 0; row < (x % Minute == 0 ? TickRows : TickRows / 2); ++row) {
                picture.Set(x, row, Pixel(255, 255, 255, 255));
            }
        }
    }

    /// A window along the top, or a line down through the spectrum.
    void DrawMoment(const Recording::Moment& moment) {
        const Pixel colour = ColourOf(moment.event, moment.Detail("where"));
        if (const std::string_view end = EndOf(moment.event); !end.empty()) {
            // The first match in the timeline closes the window. A new scene closes it too, since
            // the end event may then not come, and without either the band runs to the end of the
            // recording.
            const auto closing = std::ranges::find_if(recording.timeline, [&](const Recording::Moment& later) {
                return later.t >= moment.t && (later.event == end || later.event == "scene");
            });
            const double until = closing == recording.timeline.end() ? recording.Seconds() : closing->t;
            for (int x = Column(moment.t); x <= Column(until); ++x) {
                for (int row = 0; row < BandRows; ++row) {
                    picture.Set(x, Height - 1 - row, colour);
                }
            }
        } else if (moment.event == "scene" || moment.event == "jumpscare") {
            for (int row = TickRows; row < Height - BandRows; ++row) {
                picture.Set(Column(moment.t), row, colour);
            }
        }
    }

    // Only a reference, so the recording has to outlive this object. The order of the members
    // matters: `picture` is built from `columns`.
    const Recording& recording;
    std::vector<float> mono;
    int columns;
    Texture picture;
};

} // namespace

bool WriteSpectrogram(const Recording& recording, const std::filesystem::path& path) {
    return Spectrogram(recording).Write(path);
}

/*
 * Reduces sound to single numbers: loudness, repeats, sudden changes, stereo likeness and
 * spectrum. Most measures first build a curve of block loudness with LoudnessCurve and then
 * compare its values. The two repeat measures share StrongestRepeat, which finds the correlation
 * at all lags at once by way of Fourier; one hands it the samples, the other an envelope at 100
 * values a second. No state is kept between calls, and sounds too short to measure give zero,
 * Silence or an empty curve.
 */
#include "playtest/listen/figures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Figures {
namespace {

constexpr double EnvelopeSeconds = 0.01;
constexpr double EnvelopeWindowSeconds = 0.04;
/// The envelope is heard against its own level over this, so that a sound that grows louder or quieter is no loop.
constexpr double EnvelopeLevelSeconds = 5;
constexpr double StirBlockSeconds = 0.1;
constexpr double StirHistorySeconds = 5;
constexpr double StirDecibels = 6;
constexpr double FallBlockSeconds = 0.1;
constexpr double FallStepSeconds = 0.01;

double ToDecibels(double meanSquare) {
    // The tiny addend keeps the logarithm finite for a mean square of 0, which comes to -300 and
    // is then raised to Silence. A mean square of 0.01 gives -20 dB.
    return std::max(Silence, 10 * std::log10(meanSquare + 1e-30));
}

std::size_t SamplesIn(double seconds, int rate) {
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

/// How widely the spectrum is smoothed to take the colour out of a sound, in Hz.
constexpr double WhiteningWidth = 40;

/// The correlation of `values`, sampled at `rate`, with themselves at every lag from `shortest` to `longest`, over
/// the parts that overlap. `isWhitened` first evens out the spectrum, so that each band weighs as much as any other:
/// then a steady tone, which repeats at any multiple of its period, is one narrow band among thousands.
Repeat StrongestRepeat(std::vector<double> values, double rate, double shortest, double longest, bool isWhitened) {
    // Without this a constant offset would correlate with itself at every lag. The envelope, which
    // is never negative, depends on it.
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / std::max<std::size_t>(values.size(), 1);
    for (double& value : values) {
        value -= mean;
    }
    const std::size_t count = values.size();
    const auto first = static_cast<std::size_t>(std::ceil(shortest * rate));
    // At least a third overlaps, or a short stretch would pass for a loop.
    const std::size_t last = std::min(static_cast<std::size_t>(longest * rate), count * 2 / 3);
    // The sound is too short for even the shortest lag. With a shortest lag of 1 s at 100 values a
    // second, it takes 150 values to get past this.
    if (first > last) {
        return {};
    }

    // The zeros after the values keep the end from wrapping round onto the start at any lag up to
    // `last`, and Fourier needs a power of two. 300 values and a last lag of 200 need 501, so 512
    // are taken.
    std::vector<std::complex<double>> spectrum(std::bit_ceil(count + last + 1));
    std::ranges::copy(values, spectrum.begin());
    Fourier(spectrum);
    std::vector<double> power(spectrum.size());
    std::ranges::transform(spectrum, power.begin(), [](const auto& bin) { return std::norm(bin); });
    if (isWhitened) {
        const std::size_t size = power.size();
        // Half the width on either side, in bins. At 48000 Hz and 1048576 bins, 20 Hz is 436 whole
        // bins, and the one added keeps the reach above zero.
        const auto reach = static_cast<std::size_t>(WhiteningWidth / 2 / rate * static_cast<double>(size)) + 1;
        // Running sums: the total of any stretch is the difference of two entries, so the
        // smoothing costs the same however wide it is.
        std::vector<double> below(size + 1);
        for (std::size_t i = 0; i < size; ++i) {
            below[i + 1] = below[i] + power[i];
        }
        std::vector<double> white(size);
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t from = i > reach ? i - reach : 0;
            const std::size_t to = std::min(size, i + reach + 1);
            // Near the ends the stretch is cut short, so it is divided by the bins it really
            // holds.
            const double smooth = (below[to] - below[from]) / static_cast<double>(to - from);
            white[i] = smooth > 0 ? power[i] / smooth : 0;
        }
        power = std::move(white);
    }
    // The inverse transform of the power is the correlation of the sound with itself, one entry
    // per lag.
    std::ranges::transform(power, spectrum.begin(), [](double bin) { return std::complex<double>(bin); });
    Fourier(spectrum, true);

    // Scaled to the length that overlaps, as if the sound went on as it is.
    Repeat strongest;
    // Lag 0 holds the total power. Dividing by it also cancels the scale that the inverse leaves
    // in. For silence it is 0, the loop does not run, and the result stays at zero.
    const double whole = spectrum[0].real();
    for (std::size_t lag = first; lag <= last && whole > 0; ++lag) {
        // With 300 values and a lag of 100, two thirds overlap, so a raw ratio of 0.6 counts as
        // 0.9.
        const double overlap = static_cast<double>(count - lag) / static_cast<double>(count);
        double correlation = spectrum[lag].real() / whole / overlap;
        if (isWhitened) {
            // A waveform that comes back upside down sounds the same.
            correlation = std::abs(correlation);
        }
        // Of equal correlations the shortest lag wins, and one that is not above zero is never
        // reported.
        if (correlation > strongest.correlation) {
            strongest = {correlation, static_cast<double>(lag) / rate};
        }
    }
    return strongest;
}

} // namespace

std::vector<float> Mono(std::span<const float> stereo) {
    std::vector<float> mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    }
    return mono;
}

double Loudness(std::span<const float> sound) {
    if (sound.empty()) {
        return Silence;
    }
    double sum = 0;
    for (const float sample : sound) {
        sum += static_cast<double>(sample) * sample;
    }
    return ToDecibels(sum / static_cast<double>(sound.size()));
}

std::vector<double> LoudnessCurve(std::span<const float> mono, int rate, double blockSeconds, double hopSeconds) {
    // At least one sample each, or a tiny hop would round to 0 and the loop would never end.
    const std::size_t block = std::max<std::size_t>(SamplesIn(blockSeconds, rate), 1);
    const std::size_t hop = std::max<std::size_t>(SamplesIn(hopSeconds, rate), 1);
    std::vector<double> curve;
    // Whole blocks only: 2.5 s in blocks of 1 s, one every second, give two values, and a sound
    // shorter than a block gives none.
    for (std::size_t start = 0; start + block <= mono.size(); start += hop) {
        curve.push_back(Loudness(mono.subspan(start, block)));
    }
    return curve;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return Silence;
    }
    // The nearest rank, with nothing interpolated; `fraction` must lie from 0 to 1. Of five
    // values, 0.95 gives rank 3.8, rounded to 4, the largest, and 0.1 gives 0.4, rounded to 0, the
    // smallest.
    const auto rank = static_cast<std::ptrdiff_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    // This reorders the values, which is why they are taken by copy.
    std::nth_element(values.begin(), values.begin() + rank, values.end());
    return values[static_cast<std::size_t>(rank)];
}

Repeat WaveformRepeat(std::span<const float> mono, int rate, double shortest, double longest) {
    return StrongestRepeat({mono.begin(), mono.end()}, rate, shortest, longest, true);
}

Repeat EnvelopeRepeat(std::span<const float> mono, int rate, double shortest, double longest) {
    // A smooth window, so that a steady tone leaves no ripple that would repeat.
    const std::size_t hop = SamplesIn(EnvelopeSeconds, rate);
    const std::size_t width = SamplesIn(EnvelopeWindowSeconds, rate);
    std::vector<double> window(width);
    for (std::size_t i = 0; i < width; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (static_cast<double>(i) + 0.5) / width);
    }
    std::vector<double> envelope;
    for (std::size_t start = 0; start + width <= mono.size(); start += hop) {
        double sum = 0;
        for (std::size_t i = 0; i < width; ++i) {
            sum += window[i] * mono[start + i] * mono[start + i];
        }
        // The sum is not divided by the weight of the window: that factor is the same for every
        // value and drops out in the levelling below.
        envelope.push_back(std::sqrt(sum));
    }
    // A fall from a chase to the quiet of a hiding place is not a rhythm: without this it would correlate with itself
    // at every short lag.
    std::vector<double> below(envelope.size() + 1);
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        below[i + 1] = below[i] + envelope[i];
    }
    // 250 values, so each one is set against the 2.5 s before it and the 2.5 s after it.
    const auto reach = static_cast<std::size_t>(EnvelopeLevelSeconds / EnvelopeSeconds / 2);
    std::vector<double> levelled(envelope.size());
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        const std::size_t from = i > reach ? i - reach : 0;
        const std::size_t to = std::min(envelope.size(), i + reach + 1);
        const double level = (below[to] - below[from]) / static_cast<double>(to - from);
        levelled[i] = level > 0 ? envelope[i] / level : 0;
    }
    // The rate is now that of the envelope, 100 a second, while the lags stay in seconds. Not
    // being whitened, it keeps its sign, so a rhythm against its own opposite does not count as a
    // repeat.
    return StrongestRepeat(std::move(levelled), 1 / EnvelopeSeconds, shortest, longest, false);
}

double StirsPerMinute(std::span<const float> mono, int rate) {
    const double hop = StirBlockSeconds / 2;
    const std::vector<double> curve = LoudnessCurve(mono, rate, StirBlockSeconds, hop);
    const auto history = static_cast<std::size_t>(std::lround(StirHistorySeconds / hop));
    // No block has a full history before it, so none can be judged.
    if (curve.size() <= history) {
        return 0;
    }
    int stirs = 0;
    bool wasStirring = false;
    for (std::size_t i = history; i < curve.size(); ++i) {
        // The blocks of the 5 s that end before this one begins: its neighbour overlaps it.
        const auto from = curve.begin() + static_cast<std::ptrdiff_t>(i - history);
        // With a history of 100 values, block 100 starts at 5 s and is compared with blocks 0 to
        // 98, the last of which ends at 5 s.
        const double median = Median({from, curve.begin() + static_cast<std::ptrdiff_t>(i - 1)});
        const bool isStirring = curve[i] > median + StirDecibels;
        stirs += isStirring && !wasStirring ? 1 : 0;
        wasStirring = isStirring;
    }
    // Only the time that was judged counts: 1300 blocks less 100 of history, at 0.05 s each, make
    // one minute.
    const double minutes = static_cast<double>(curve.size() - history) * hop / 60;
    return stirs / minutes;
}

double LoudnessRange(std::span<const float> mono, int rate) {
    const std::vector<double> seconds = LoudnessCurve(mono, rate, 1, 1);
    // Under a second of sound the curve is empty, both percentiles are Silence, and the range is
    // 0.
    return Percentile(seconds, 0.95) - Percentile(seconds, 0.1);
}

double LeftRightCorrelation(std::span<const float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    double meanLeft = 0;
    double meanRight = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        meanLeft += stereo[2 * i];
        meanRight += stereo[2 * i + 1];
    }
    meanLeft /= std::max<std::size_t>(frames, 1);
    meanRight /= std::max<std::size_t>(frames, 1);
    double both = 0;
    double left = 0;
    double right = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double l = stereo[2 * i] - meanLeft;
        const double r = stereo[2 * i + 1] - meanRight;
        both += l * r;
        left += l * l;
        right += r * r;
    }
    // When one ear is constant or silent the product is 0, and the floor makes the result 0
    // instead of a division by zero.
    return both / std::sqrt(std::max(left * right, 1e-300));
}

double LargestFallBelowLead(std::span<const float> mono, int rate, double leadSeconds) {
    // A sound no longer than the lead leaves no seconds to compare, and the fall is then 0.
    const std::size_t lead = std::min(SamplesIn(leadSeconds, rate), mono.size());
    const double reference = Loudness(mono.first(lead));
    const std::vector<double> seconds = LoudnessCurve(mono.subspan(lead), rate, 1, 1);
    double fall = 0;
    for (const double second : seconds) {
        fall = std::max(fall, reference - second);
    }
    return fall;
}

double LargestSuddenFall(std::span<const float> mono, int rate) {
    const std::vector<double> curve = LoudnessCurve(mono, rate, FallBlockSeconds, FallStepSeconds);
    // Ten steps, so the two blocks compared touch but do not overlap.
    const auto apart = static_cast<std::size_t>(std::lround(FallBlockSeconds / FallStepSeconds));
    double fall = 0;
    for (std::size_t i = 0; i + apart < curve.size(); ++i) {
        // A drop from -20 to -80 dB counts as 40, since -80 is raised to -60, and one from -65 to
        // -90 counts as nothing.
        fall = std::max(fall, std::max(curve[i], FallFloor) - std::max(curve[i + apart], FallFloor));
    }
    return fall;
}

double LargestSuddenRise(std::span<const float> mono, int rate, double blockSeconds, double apartSeconds) {
    const std::vector<double> curve = LoudnessCurve(mono, rate, blockSeconds, blockSeconds / 10);
    // The curve has ten steps to a block: blocks of 0.01 s that are 0.05 s apart lie 50 steps from
    // each other.
    const auto apart = static_cast<std::size_t>(std::lround(apartSeconds / (blockSeconds / 10)));
    double rise = 0;
    for (std::size_t i = 0; i + apart < curve.size(); ++i) {
        rise = std::max(rise, std::max(curve[i + apart], FallFloor) - std::max(curve[i], FallFloor));
    }
    return rise;
}

std::vector<double> PowerSpectrum(std::span<const float> mono, std::size_t size) {
    // The upper half of the bins mirrors the lower for real input, so it is left out.
    std::vector<double> power(size / 2);
    std::vector<std::complex<double>> bins(size);
    int windows = 0;
    for (std::size_t start = 0; start + size <= mono.size(); start += size / 2, ++windows) {
        for (std::size_t i = 0; i < size; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / size);
            bins[i] = hann * mono[start + i];
        }
        Fourier(bins);
        for (std::size_t bin = 0; bin < power.size(); ++bin) {
            power[bin] += std::norm(bins[bin]);
        }
    }
    for (double& bin : power) {
        // A sound shorter than one window leaves `windows` at 0, and the result is then all zeros.
        bin /= std::max(windows, 1);
    }
    return power;
}

double CentreOver(const std::vector<double>& spectrum, const std::vector<double>& bed, int rate) {
    double weight = 0;
    double moment = 0;
    for (std::size_t bin = 0; bin < spectrum.size(); ++bin) {
        // A band quieter than the bed counts as 0, or it would pull the centre away with a
        // negative weight. Bands beyond the end of the bed are taken whole.
        const double over = std::max(0.0, spectrum[bin] - (bin < bed.size() ? bed[bin] : 0));
        weight += over;
        // The spectrum holds half the window, so twice its length is the window size: of 2048
        // bands at 48000 Hz, band 100 lies at about 1172 Hz.
        moment += over * static_cast<double>(bin) * rate / (2.0 * static_cast<double>(spectrum.size()));
    }
    return weight > 0 ? moment / weight : 0;
}

void Fourier(std::vector<std::complex<double>>& values, bool inverse) {
    const std::size_t count = values.size();
    // Puts the values in bit-reversed order, with `j` counting up from the top bit. Of eight
    // values, 1 (001) changes places with 4 (100); `i < j` lets each pair swap once, not back
    // again.
    for (std::size_t i = 1, j = 0; i < count; ++i) {
        std::size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(values[i], values[j]);
        }
    }
    // Joins neighbouring transforms of half the length into one, from pairs up to the whole. Each
    // pass relies on the order set above and on the pass before it.
    for (std::size_t length = 2; length <= count; length <<= 1) {
        const double angle = 2 * std::numbers::pi / static_cast<double>(length) * (inverse ? 1 : -1);
        // Each worked out afresh: multiplying by one turn after another drifts.
        std::vector<std::complex<double>> twiddles(length / 2);
        for (std::size_t k = 0; k < length / 2; ++k) {
            twiddles[k] = std::polar(1.0, angle * static_cast<double>(k));
        }
        for (std::size_t start = 0; start < count; start += length) {
            for (std::size_t k = 0; k < length / 2; ++k) {
                // Both inputs are read before either is overwritten, which is what lets the
                // transform work in place.
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * twiddles[k];
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

} // namespace Figures

#pragma once

#include <complex>
#include <span>
#include <vector>

/// Measures of a recording, as a listener would judge it. Sound is in floats of full scale 1; stereo takes turns,
/// left first. Loudness is in dB of full scale, from the mean square of both ears, and never below `Silence`.
namespace Figures {

inline constexpr double Silence = -90;
/// Quieter than this counts as silence when a fall is measured: a fade that ends here has not been cut off.
inline constexpr double FallFloor = -60;

/// Both ears mixed down, so that their sum is heard.
std::vector<float> Mono(std::span<const float> stereo);

/// Of a whole sound, mono or stereo.
double Loudness(std::span<const float> sound);

/// The loudness of blocks of `blockSeconds`, one every `hopSeconds`.
std::vector<double> LoudnessCurve(std::span<const float> mono, int rate, double blockSeconds, double hopSeconds);

double Percentile(std::vector<double> values, double fraction);
inline double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

/// A normalised correlation and the lag in seconds at which it was found.
struct Repeat {
    double correlation = 0;
    double lag = 0;
};

/// The strongest correlation of the sound with itself, over the parts that overlap (a third or more), at any lag from
/// `shortest` to `longest` seconds, with every band of the spectrum weighed alike so that a steady hum does not pass
/// for a loop. A clip that loops sample for sample gives nearly 1, upside down too, and fresh noise nearly 0.
Repeat WaveformRepeat(std::span<const float> mono, int rate, double shortest, double longest);
/// The same, of the loudness every 10 ms against the level of the seconds around it: a loop whose samples drift, or a
/// regular beat, shows here, and a sound that only grows louder or quieter does not.
Repeat EnvelopeRepeat(std::span<const float> mono, int rate, double shortest, double longest);

/// How often a 100 ms block stands 6 dB over the median of the 5 s before it, per minute; a run of such blocks counts
/// once.
double StirsPerMinute(std::span<const float> mono, int rate);
/// How far the loudness of whole seconds ranges: the 95th percentile less the 10th.
double LoudnessRange(std::span<const float> mono, int rate);
/// Of the two ears, from -1 to 1, 1 when they hear the same.
double LeftRightCorrelation(std::span<const float> stereo);
/// How far any second falls below the first `leadSeconds`.
double LargestFallBelowLead(std::span<const float> mono, int rate, double leadSeconds);
/// The largest drop from a 100 ms block to the next, in steps of 10 ms, with `FallFloor` for silence.
double LargestSuddenFall(std::span<const float> mono, int rate);
/// The largest rise from a block of `blockSeconds` to the one `apartSeconds` after it, in steps of a tenth of a block:
/// a sound that comes in as a click rises far within a few blocks.
double LargestSuddenRise(std::span<const float> mono, int rate, double blockSeconds, double apartSeconds);

/// The mean power in each of `size / 2` bands from 0 to half the rate, over Hann windows of `size` samples that overlap
/// by half. `size` is a power of two.
std::vector<double> PowerSpectrum(std::span<const float> mono, std::size_t size);
/// Where the power of `spectrum`, less that of `bed`, is centred, in Hz: the middle of what stands out over the bed.
double CentreOver(const std::vector<double>& spectrum, const std::vector<double>& bed, int rate);

/// In place, of a length that is a power of two; the inverse is not scaled.
void Fourier(std::vector<std::complex<double>>& values, bool inverse = false);

} // namespace Figures

#include "engine/audio/synthesis/storage.h"

#include "engine/core/maths.h"

#include <limits>
#include <numeric>

namespace {

/// Full scale is taken to be this loud, in dB of sound pressure: loud headphones. Under the threshold of hearing
/// there, a sound is not heard at any level at which the game is played.
constexpr double LoudestHeard = 100;
/// A noise this far under a sound in the same third of an octave changes its level by less than anyone can tell.
constexpr double MaskedDecibels = 6;
/// Shorter clips take too little room to be worth the trouble.
constexpr float ShortestCompacted = 1.0f;
/// A loop shorter than this comes round while someone stands and listens, and its mu-law steps come round with it:
/// where its own sound is faint they would make the repeat plainer, so it keeps 16 bits.
constexpr float ShortestMuLawLoop = 65;

constexpr std::size_t WindowLength = 1024;
/// A long clip is judged from this many windows of each channel, spread evenly over it, so that judging the longest
/// loops takes no longer than a few seconds' worth: that is what their making waits on.
constexpr std::size_t MostWindows = 128;
/// The lowest edge of the bands, above which each is a third of an octave.
constexpr double LowestBandHertz = 100;
constexpr double BandRatio = 1.26;

/// What a lower rate keeps whole: the filter that takes the rest away falls from here to the new rate's edge, and
/// nothing above here may be heard.
constexpr double KeptShareOfEdge = 0.8;
constexpr int TapsPerFactor = 32;
/// A clip is kept at a whole number of these shares of the rate at which it is made, 125 Hz each: fine enough that a
/// sound heard just past one of the bands' edges keeps little more than it needs.
constexpr int RateSteps = 256;
static_assert(AudioClip::SampleRate % RateSteps == 0);

constexpr float FullScale = std::numeric_limits<std::int16_t>::max();

std::int16_t Quantised(float sample) {
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * FullScale);
}

/// The quietest sound that is heard at this pitch, in dB of full scale.
double ThresholdOfHearing(double hertz) {
    const double kilohertz = hertz / 1000;
    const double pressure = 3.64 * std::pow(kilohertz, -0.8) - 6.5 * std::exp(-0.6 * std::pow(kilohertz - 3.3, 2)) +
                            1e-3 * std::pow(kilohertz, 4);
    return pressure - LoudestHeard;
}

/// A transform of `WindowLength` complex values, in place, their real and imaginary parts apart so that each stage
/// runs in vector registers.
class Fourier {
public:
    using Part = std::array<float, WindowLength>;

    Fourier() {
        for (std::size_t k = 0; k < WindowLength / 2; ++k) {
            const float angle = -2 * Pi * static_cast<float>(k) / WindowLength;
            cosines.at(k) = std::cos(angle);
            sines.at(k) = std::sin(angle);
        }
        for (std::size_t i = 0, j = 0; i < WindowLength; ++i) {
            if (i < j) {
                swaps.emplace_back(i, j);
            }
            std::size_t bit = WindowLength >> 1;
            for (; (j & bit) != 0; bit >>= 1) {
                j ^= bit;
            }
            j ^= bit;
        }
    }

    void operator()(Part& real, Part& imaginary) const {
        for (const auto& [i, j] : swaps) {
            std::swap(real[i], real[j]);
            std::swap(imaginary[i], imaginary[j]);
        }
        for (std::size_t length = 2; length <= WindowLength; length <<= 1) {
            const std::size_t half = length / 2;
            const std::size_t step = WindowLength / length;
            for (std::size_t start = 0; start < WindowLength; start += length) {
                for (std::size_t k = 0; k < half; ++k) {
                    const float cosine = cosines[k * step];
                    const float sine = sines[k * step];
                    const std::size_t even = start + k;
                    const std::size_t odd = even + half;
                    const float turnedReal = real[odd] * cosine - imaginary[odd] * sine;
                    const float turnedImaginary = real[odd] * sine + imaginary[odd] * cosine;
                    real[odd] = real[even] - turnedReal;
                    imaginary[odd] = imaginary[even] - turnedImaginary;
                    real[even] += turnedReal;
                    imaginary[even] += turnedImaginary;
                }
            }
        }
    }

private:
    std::array<float, WindowLength / 2> cosines{};
    std::array<float, WindowLength / 2> sines{};
    std::vector<std::pair<std::size_t, std::size_t>> swaps;
};

/// The loudness of a sound in bands of a third of an octave, in dB of full scale, over windows of `WindowLength`.
class Bands {
public:
    explicit Bands(int rate) : hertzPerBin(static_cast<double>(rate) / WindowLength) {
        edges.push_back(0);
        for (double hertz = LowestBandHertz; hertz < rate / 2.0; hertz *= BandRatio) {
            edges.push_back(std::max(edges.back() + 1, static_cast<std::size_t>(hertz / hertzPerBin)));
        }
        edges.back() = WindowLength / 2;
        window.resize(WindowLength);
        for (std::size_t i = 0; i < WindowLength; ++i) {
            window[i] = 0.5f - 0.5f * std::cos(2 * Pi * static_cast<float>(i) / WindowLength);
        }
    }

    std::size_t Count() const { return edges.size() - 1; }
    double LowestHertzOf(std::size_t band) const { return static_cast<double>(edges[band]) * hertzPerBin; }
    /// Below this, nothing in the band is heard.
    double UnheardIn(std::size_t band) const {
        const double middle = std::sqrt(std::max(LowestHertzOf(band), LowestBandHertz / 2) * LowestHertzOf(band + 1));
        return ThresholdOfHearing(middle);
    }

    /// Of `WindowLength` samples.
    std::vector<double> Of(std::span<const float> sound) {
        for (std::size_t i = 0; i < WindowLength; ++i) {
            real[i] = sound[i] * window[i];
        }
        imaginary.fill(0);
        fourier(real, imaginary);
        // The mean square that each band adds to the window, as Parseval has it, with a Hann window's power.
        constexpr double scale = 2.0 / (static_cast<double>(WindowLength) * WindowLength * 0.375);
        std::vector<double> decibels(Count());
        for (std::size_t band = 0; band < Count(); ++band) {
            double power = 0;
            for (std::size_t bin = edges[band]; bin < edges[band + 1]; ++bin) {
                power += real[bin] * real[bin] + imaginary[bin] * imaginary[bin];
            }
            decibels[band] = 10 * std::log10(power * scale + 1e-30);
        }
        return decibels;
    }

private:
    double hertzPerBin = 0;
    std::vector<std::size_t> edges;
    std::vector<float> window;
    Fourier fourier;
    Fourier::Part real{};
    Fourier::Part imaginary{};
};

/// Where the windows that judge a sound of `length` samples begin.
std::vector<std::size_t> WindowStarts(std::size_t length) {
    const std::size_t windows = length / WindowLength;
    const std::size_t stride = std::max<std::size_t>(1, windows / MostWindows);
    std::vector<std::size_t> starts;
    for (std::size_t window = 0; window < windows; window += stride) {
        starts.push_back(window * WindowLength);
    }
    return starts;
}

/// A windowed sine's lowpass, for a rate `factor` times lower.
std::vector<float> Lowpass(int factor) {
    const int taps = TapsPerFactor * factor + 1;
    const int middle = taps / 2;
    std::vector<float> kernel(taps);
    float sum = 0;
    for (int i = 0; i < taps; ++i) {
        const float x = static_cast<float>(i - middle) / static_cast<float>(factor);
        const float sinc = i == middle ? 1 : std::sin(Pi * x) / (Pi * x);
        const float phase = 2 * Pi * static_cast<float>(i) / static_cast<float>(taps - 1);
        const float blackman = 0.42f - 0.5f * std::cos(phase) + 0.08f * std::cos(2 * phase);
        kernel[i] = sinc * blackman;
        sum += kernel[i];
    }
    for (float& tap : kernel) {
        tap /= sum;
    }
    return kernel;
}

/// Past either end, a loop goes round and a one-shot is silent.
float SampleAt(std::span<const float> sound, std::ptrdiff_t i, bool loops) {
    const auto length = static_cast<std::ptrdiff_t>(sound.size());
    if (loops) {
        return sound[static_cast<std::size_t>(((i % length) + length) % length)];
    }
    return i >= 0 && i < length ? sound[static_cast<std::size_t>(i)] : 0;
}

std::ptrdiff_t FloorDivided(std::ptrdiff_t dividend, std::ptrdiff_t divisor) {
    return dividend / divisor - static_cast<std::ptrdiff_t>(dividend % divisor < 0);
}

/// `sound`, made at `from` samples a second, at another rate `to`: as if each sample were followed by silent ones, up
/// to a rate that is a whole multiple of both, filtered to the lower rate's edge, and as many kept as make `to`.
std::vector<float> Resampled(std::span<const float> sound, int from, int to, bool loops) {
    const int common = std::gcd(from, to);
    const int up = to / common;
    const int down = from / common;
    const std::vector<float> kernel = Lowpass(std::max(up, down));
    const auto middle = static_cast<std::ptrdiff_t>(kernel.size() / 2);
    const auto last = static_cast<std::ptrdiff_t>(kernel.size()) - 1;
    std::vector<float> resampled(sound.size() * static_cast<std::size_t>(up) / static_cast<std::size_t>(down));
    for (std::size_t out = 0; out < resampled.size(); ++out) {
        // Where the filter's first tap lies among the spread samples, and the first of the sound's within its reach.
        const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(out) * down - middle;
        float sum = 0;
        for (std::ptrdiff_t in = -FloorDivided(-first, up); in * up - first <= last; ++in) {
            sum += kernel[static_cast<std::size_t>(in * up - first)] * SampleAt(sound, in, loops);
        }
        resampled[out] = sum * static_cast<float>(up);
    }
    return resampled;
}

/// The top of the highest band heard in any window judged, in hertz.
double HighestHeard(std::span<const Signal> channels) {
    Bands bands(AudioClip::SampleRate);
    const double top = bands.LowestHertzOf(bands.Count());
    double highest = 0;
    for (const Signal& channel : channels) {
        const std::span<const float> sound = channel.samples;
        for (const std::size_t start : WindowStarts(sound.size())) {
            const std::vector<double> loudness = bands.Of(sound.subspan(start, WindowLength));
            for (std::size_t band = bands.Count(); band-- > 0 && bands.LowestHertzOf(band + 1) > highest;) {
                if (loudness[band] > bands.UnheardIn(band)) {
                    highest = bands.LowestHertzOf(band + 1);
                }
            }
            if (highest >= top) {
                return highest;
            }
        }
    }
    return highest;
}

/// How many `RateSteps` of the full rate keep all that is heard of a sound `frames` long. A loop's length has to come
/// out whole at its rate, or it would no longer come round where it should.
int StepsKeeping(double highestHeard, std::size_t frames, bool loops) {
    constexpr double stepHertz = static_cast<double>(AudioClip::SampleRate) / RateSteps;
    const int fewest = std::max(1, static_cast<int>(std::ceil(highestHeard / KeptShareOfEdge * 2 / stepHertz)));
    for (int steps = fewest; steps < RateSteps; ++steps) {
        if (!loops || frames * static_cast<std::size_t>(steps) % RateSteps == 0) {
            return steps;
        }
    }
    return RateSteps;
}

/// Whether the mu-law steps of one of the channels of `samples` lie under its sound in every band, or under hearing,
/// in every window judged: a clip is kept in mu-law only where nobody could hear them.
bool HidesItsSteps(std::span<const std::int16_t> samples, std::span<const std::uint8_t> codes, std::size_t channel,
                   std::size_t channels, int rate) {
    Bands bands(rate);
    std::vector<double> unheard(bands.Count());
    for (std::size_t band = 0; band < bands.Count(); ++band) {
        unheard[band] = bands.UnheardIn(band);
    }
    const std::vector<std::size_t> starts = WindowStarts(samples.size() / channels);
    std::vector<float> sound(WindowLength);
    std::vector<float> error(WindowLength);
    for (const std::size_t start : starts) {
        for (std::size_t i = 0; i < WindowLength; ++i) {
            const std::size_t at = (start + i) * channels + channel;
            sound[i] = static_cast<float>(samples[at]) / FullScale;
            error[i] = static_cast<float>(MuLaw::Decode(codes[at]) - samples[at]) / FullScale;
        }
        const std::vector<double> loudness = bands.Of(sound);
        const std::vector<double> steps = bands.Of(error);
        for (std::size_t band = 0; band < bands.Count(); ++band) {
            if (steps[band] > unheard[band] && steps[band] > loudness[band] - MaskedDecibels) {
                return false;
            }
        }
    }
    return !starts.empty();
}

} // namespace

ClipPtr StoreClip(std::string name, std::vector<Signal> channels, Storage storage, bool loops) {
    const std::size_t channelCount = channels.size();
    const std::size_t made = channels.front().samples.size();
    const bool isCompacted = storage == Storage::Compact && channels.front().Seconds() >= ShortestCompacted;
    const int steps = isCompacted ? StepsKeeping(HighestHeard(channels), made, loops) : RateSteps;
    const int rate = AudioClip::SampleRate / RateSteps * steps;
    const std::size_t frames = made * static_cast<std::size_t>(steps) / RateSteps;
    const bool isLongLoop = loops && channels.front().Seconds() >= ShortestMuLawLoop;
    std::vector<std::int16_t> samples(channelCount * frames);
    for (std::size_t channel = 0; channel < channelCount; ++channel) {
        std::vector<float>& wave = channels[channel].samples;
        if (rate != AudioClip::SampleRate) {
            wave = Resampled(wave, AudioClip::SampleRate, rate, loops);
        }
        for (std::size_t i = 0; i < frames; ++i) {
            samples[i * channelCount + channel] = Quantised(wave[i]);
        }
        std::vector<float>().swap(wave);
    }

    std::vector<std::uint8_t> codes(isCompacted ? samples.size() : 0);
    std::ranges::transform(std::span(samples).first(codes.size()), codes.begin(), MuLaw::Encode);
    bool isMuLaw = isCompacted && (!loops || isLongLoop);
    for (std::size_t channel = 0; isMuLaw && channel < channelCount; ++channel) {
        isMuLaw = HidesItsSteps(samples, codes, channel, channelCount, rate);
    }
    const auto count = static_cast<int>(channelCount);
    if (isMuLaw) {
        std::vector<std::int16_t>().swap(samples);
        return std::make_shared<const AudioClip>(std::move(name), count, rate, std::move(codes));
    }
    std::vector<std::uint8_t>().swap(codes);
    return std::make_shared<const AudioClip>(std::move(name), count, rate, std::move(samples));
}

Signal ChannelOf(const AudioClip& clip, int channel, float endlessSeconds, std::uint64_t seed) {
    std::vector<std::int16_t> samples;
    if (clip.IsEndless()) {
        const std::unique_ptr<ClipStream> stream = clip.Stream(seed);
        const std::size_t wanted = SamplesIn(endlessSeconds) * static_cast<std::size_t>(clip.Channels());
        while (samples.size() < wanted) {
            const std::vector<std::int16_t> block = stream->Next();
            samples.insert(samples.end(), block.begin(), block.end());
        }
        samples.resize(wanted);
    } else {
        samples = clip.Samples();
    }
    const auto channels = static_cast<std::size_t>(clip.Channels());
    std::vector<float> wave(samples.size() / channels);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = static_cast<float>(samples[i * channels + static_cast<std::size_t>(channel)]) / (FullScale + 1);
    }
    Signal signal;
    signal.samples = clip.Rate() == AudioClip::SampleRate ? std::move(wave)
                                                          : Resampled(wave, clip.Rate(), AudioClip::SampleRate, false);
    return signal;
}

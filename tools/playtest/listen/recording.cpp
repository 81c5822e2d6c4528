/*
 * Turns a recording into figures and a digest as JSON, and writes its mix and timeline to disk.
 * Judge cuts the mix into windows by the events of the timeline, measures each with Figures, and
 * writes the results in order. The still windows are measured first, because their loudness and
 * spectrum are the bed against which jumpscares and steps are judged. Along the way the worst
 * value of a figure is kept by name, and these make up the digest at the end. A figure that cannot
 * be had is NaN throughout: it becomes null in the figures and is left out of the digest.
 */
#include "playtest/listen/recording.h"

#include "playtest/listen/figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

// Carries through subtraction, so a level compared with a missing bed is itself missing and needs
// no check of its own.
constexpr double NoFigure = std::numeric_limits<double>::quiet_NaN();
constexpr double ShortestLag = 2;
/// A still window that a chase cut shorter than this is listed, but left out of the digest and of the beds.
constexpr double WholeStill = 85;
constexpr double LongestLag = 45;
/// Past the longest loop of an ambience, so that one that comes round only once in a window is found too.
constexpr double LongestLongLag = 65;
/// A long lag is tried only where this much of the window overlaps itself.
constexpr double ShortestOverlap = 30;
/// The death screen comes up once the jumpscare is over.
constexpr double JumpscareSeconds = 3;
/// Around a scene's load, where a cut would be.
constexpr double SceneReach = 2;
/// A step is at its loudest within this.
constexpr double StepSeconds = 0.25;
/// Of a step's spectrum, in samples: fine enough to tell a hiss from a thud.
constexpr std::size_t StepSpectrumSize = 2048;

// JSON has no way to write NaN or infinity, hence null. 1.23456 is written as 1.235.
std::string Number(double value) {
    return std::isfinite(value) ? fmt::format("{:.3f}", value) : "null";
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            quoted += '\\';
        }
        quoted += letter;
    }
    return quoted + '"';
}

/// Members written in order, as `"name":value`.
class Object {
public:
    Object& Add(std::string_view name, double value) { return Raw(name, Number(value)); }
    Object& Add(std::string_view name, std::string_view text) { return Raw(name, Quoted(text)); }
    // Takes JSON that is ready as it is, such as a nested array, and puts it in unquoted. Text has
    // to go through Add, which quotes it.
    Object& Raw(std::string_view name, std::string_view json) {
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", Quoted(name), json);
        return *this;
    }
    std::string Text() const { return "{" + text + "}"; }

private:
    std::string text;
};

// The items must be JSON already; they are joined as they stand.
std::string Array(const std::vector<std::string>& items) {
    return "[" + fmt::format("{}", fmt::join(items, ",")) + "]";
}

/// From an event to the next that ends it, or to the end of the mix.
struct Window {
    // Points into the recording's timeline, and so holds only as long as nothing is added there.
    const Recording::Moment* opening = nullptr;
    double start = 0;
    double end = 0;
    double Seconds() const { return end - start; }
};

// Pairs openings with closings in timeline order. An opening inside an open window is ignored, and
// so is a closing with none open: chase_start at 10 s, chase_start at 12 s and chase_end at 20 s
// give one window from 10 to 20 s.
std::vector<Window> Windows(const Recording& recording, std::string_view opens,
                            const std::vector<std::string_view>& closes) {
    std::vector<Window> windows;
    for (const Recording::Moment& moment : recording.timeline) {
        if (moment.event == opens && (windows.empty() || windows.back().end >= 0)) {
            // An end of -1 stands for a window still open; real times start at 0, so the two
            // cannot be confused.
            windows.push_back({&moment, moment.t, -1});
        } else if (std::ranges::find(closes, moment.event) != closes.end() && !windows.empty() &&
                   windows.back().end < 0) {
            windows.back().end = moment.t;
        }
    }
    if (!windows.empty() && windows.back().end < 0) {
        windows.back().end = recording.Seconds();
    }
    return windows;
}

// Measures one recording. The methods share beds, bedSpectra and worsts, so the order in which
// Judge calls them matters.
class Judgement {
public:
    explicit Judgement(const Recording& heard) : recording(heard), mono(Figures::Mono(heard.mix)) {}

    Verdict Judge() {
        Object figures;
        figures.Add("seconds", recording.Seconds());
        // Has to run before Jumpscares and Steps: it fills the beds, without which the former has
        // nothing to compare with and the latter skips all steps.
        figures.Raw("still", Array(Still()));
        figures.Raw("chases", Array(Chases()));
        figures.Raw("jumpscares", Array(Jumpscares()));
        figures.Raw("hiding", Array(Repeats(Windows(recording, "hide", {"come_out"}), 0, "hiding")));
        figures.Raw("death_screens",
                    Array(Repeats(Windows(recording, "death", {"revive", "scene"}), JumpscareSeconds, "death")));
        figures.Raw("scene_changes", Array(SceneChanges()));
        figures.Raw("steps", Steps());

        Object digest;
        // Read last, when every measure has added its own. The map puts the names in alphabetical
        // order.
        for (const auto& [name, worst] : worsts) {
            digest.Add(name, worst);
        }
        return {figures.Text(), digest.Text()};
    }

private:
    // Cuts by time and clamps to the mix, so callers may reach past either end: from -0.2 to 0.6 s
    // gives the first 0.6 s. A span wholly past the end, or one that ends before it starts, comes
    // out empty.
    std::span<const float> Mono(double start, double end) const {
        const auto first = std::min(mono.size(), static_cast<std::size_t>(std::max(start, 0.0) * Recording::Rate));
        const auto last = std::min(mono.size(), static_cast<std::size_t>(std::max(end, 0.0) * Recording::Rate));
        return std::span(mono).subspan(first, last - std::min(first, last));
    }
    // Takes its bounds from Mono, so that both views cover the same stretch. One mono sample
    // stands for two floats of the mix: seconds 1 to 2 start at mono sample 48000, and at 96000 in
    // the mix.
    std::span<const float> Stereo(double start, double end) const {
        const std::span<const float> part = Mono(start, end);
        const auto first = static_cast<std::size_t>(part.data() - mono.data());
        return std::span(recording.mix).subspan(2 * first, 2 * part.size());
    }

    /// Keeps the highest, or with `isLowWorse` the lowest, of each figure for the digest.
    void Worst(const std::string& name, double value, bool isLowWorse = false) {
        // A NaN let in here could stay, since comparisons with it are false and min and max would
        // then hold on to one side.
        if (!std::isfinite(value)) {
            return;
        }
        // The first value goes in as it is. With `isLowWorse`, 4 followed by 2.5 leaves 2.5;
        // without it, 4 stays.
        const auto [found, isNew] = worsts.try_emplace(name, value);
        if (!isNew) {
            found->second = isLowWorse ? std::min(found->second, value) : std::max(found->second, value);
        }
    }

    /// The repeat at lags up to 45 s, and as `long_repeat` from there on as far as the window allows. An empty `kind`
    /// is left out of the digest.
    Object Repeat(std::span<const float> part, Object window, const std::string& kind) {
        const double seconds = static_cast<double>(part.size()) / Recording::Rate;
        // At most half the part, so that at least half of it overlaps itself at any lag tried: 45
        // s for a window of 95 s, 35 s for one of 70 s.
        const double longest = std::min(LongestLag, seconds / 2);
        const Figures::Repeat waveform = Figures::WaveformRepeat(part, Recording::Rate, ShortestLag, longest);
        const Figures::Repeat envelope = Figures::EnvelopeRepeat(part, Recording::Rate, ShortestLag, longest);
        const double strongest = std::max(waveform.correlation, envelope.correlation);

        // Takes up where the short lags stop. A window of 95 s is searched from 45 to 65 s, and
        // one of 70 s from 35 to 40 s. At 60 s both bounds are 30 s, and below that the upper one
        // falls under the lower, so there is no long lag to try.
        const double longestLong = std::min(LongestLongLag, seconds - ShortestOverlap);
        const Figures::Repeat longWaveform = Figures::WaveformRepeat(part, Recording::Rate, longest, longestLong);
        const Figures::Repeat longEnvelope = Figures::EnvelopeRepeat(part, Recording::Rate, longest, longestLong);
        // Chosen as a whole, so that the lag written belongs to the correlation written beside it.
        const Figures::Repeat& longStrongest =
            longWaveform.correlation >= longEnvelope.correlation ? longWaveform : longEnvelope;
        if (!kind.empty()) {
            Worst(kind + "_repeat", strongest);
            Worst(kind + "_long_repeat", longStrongest.correlation);
        }
        // `window` came by value with members of its own, which therefore stand before these.
        return window.Add("repeat", strongest)
            .Add("waveform_repeat", waveform.correlation)
            .Add("waveform_lag", waveform.lag)
            .Add("envelope_repeat", envelope.correlation)
            .Add("envelope_lag", envelope.lag)
            .Add("long_repeat", longStrongest.correlation)
            .Add("long_repeat_lag", longStrongest.lag);
    }

    std::vector<std::string> Still() {
        std::vector<std::string> all;
        for (const Window& window : Windows(recording, "still_start", {"still_end"})) {
            const std::string where = window.opening->Detail("where");
            const std::span<const float> part = Mono(window.start, window.end);
            // Of loudness in blocks of one second. A median keeps a few loud moments from raising
            // the bed.
            const double median = Figures::Median(Figures::LoudnessCurve(part, Recording::Rate, 1, 1));
            const bool isWhole = window.Seconds() >= WholeStill;
            const double stirs = Figures::StirsPerMinute(part, Recording::Rate);
            const double range = Figures::LoudnessRange(part, Recording::Rate);
            // The first whole window in a place becomes its bed and gives the stirs and the range
            // for the digest. Later ones in the same place are listed, and add just their repeats
            // to the digest.
            if (isWhole && !beds.contains(where)) {
                beds.emplace(where, median);
                bedSpectra.emplace(where, Figures::PowerSpectrum(part, StepSpectrumSize));
                // Few stirs and a narrow range are the worse here, as they mean a sound that
                // hardly changes.
                Worst("still_stirs_per_minute", stirs, true);
                Worst("still_loudness_range_db", range, true);
            }
            Object figures;
            figures.Add("where", where).Add("start", window.start).Add("seconds", window.Seconds());
            // An empty kind keeps the repeats of a window that was cut short out of the digest.
            all.push_back(Repeat(part, figures, isWhole ? "still" : "")
                              .Add("stirs_per_minute", stirs)
                              .Add("loudness_range_db", range)
                              .Add("median_db", median)
                              .Text());
        }
        return all;
    }

    std::vector<std::string> Chases() {
        constexpr double Lead = 2;
        // Where its sting comes in, in blocks short enough to hear a click.
        constexpr double OnsetBefore = 0.3;
        // With the lead before it, a chase that starts at 100 s is searched for its onset from
        // 99.7 to 100.6 s.
        constexpr double OnsetAfter = 0.6;
        constexpr double OnsetBlock = 0.01;
        constexpr double OnsetApart = 0.02;
        std::vector<std::string> all;
        // A catch ends what the player hears of it.
        for (const Window& window : Windows(recording, "chase_start", {"chase_end", "death"})) {
            // Needs both ears, unlike the other measures. The highest counts as worst: the closer
            // to 1, the more alike left and right are.
            const double correlation = Figures::LeftRightCorrelation(Stereo(window.start, window.end));
            const double fall = Figures::LargestFallBelowLead(Mono(window.start, window.end), Recording::Rate, Lead);
            const double rise = Figures::LargestSuddenRise(Mono(window.start - OnsetBefore, window.start + OnsetAfter),
                                                           Recording::Rate, OnsetBlock, OnsetApart);
            Worst("chase_left_right_correlation", correlation);
            Worst("chase_fall_db", fall);
            Worst("chase_onset_rise_db", rise);
            Object figures;
            figures.Add("start", window.start)
                .Add("seconds", window.Seconds())
                .Add("left_right_correlation", correlation)
                .Add("largest_fall_db", fall)
                .Add("onset_rise_db", rise);
            // These changes are listed with the chase, but do not enter the digest.
            all.push_back(LeadUp(window.start, figures).Text());
        }
        return all;
    }

    /// How the night has changed from its start to the moment a chase begins: the median loudness of whole seconds,
    /// and where the spectrum is centred.
    Object LeadUp(double chase, Object figures) const {
        // The night's title card has gone by then.
        constexpr double Settled = 10;
        constexpr double Span = 20;
        // The latest night begun at or before the chase. The loop runs over the whole timeline,
        // and later nights fail the comparison of times.
        const Recording::Moment* night = nullptr;
        for (const Recording::Moment& moment : recording.timeline) {
            night = moment.t <= chase && moment.event == "night" ? &moment : night;
        }
        // The two spans must not overlap, so the chase has to come at least 50 s after the night:
        // 10 to settle and 20 for each span. For a night at 12 s, the first span is 22 to 42 s and
        // the earliest chase is at 62 s. Otherwise the figures go back without the lead-up
        // members.
        if (!night || night->t + Settled + Span > chase - Span) {
            return figures;
        }
        // Both ends of the lead-up are measured alike, so the differences below come from the
        // sound alone. No bed spectrum is given here, while Steps passes one.
        const auto sound = [&](double start) {
            const std::span<const float> part = Mono(start, start + Span);
            return std::pair(Figures::Median(Figures::LoudnessCurve(part, Recording::Rate, 1, 1)),
                             Figures::CentreOver(Figures::PowerSpectrum(part, StepSpectrumSize), {}, Recording::Rate));
        };
        const auto [startLevel, startCentre] = sound(night->t + Settled);
        const auto [lastLevel, lastCentre] = sound(chase - Span);
        // Last less first: from -40 to -34 dB is a lead-up of 6, louder by the time of the chase.
        return figures.Add("lead_up_db", lastLevel - startLevel).Add("lead_up_centre_hz", lastCentre - startCentre);
    }

    // Without a whole still window in that place there is no bed, and the answer is NaN.
    double Bed(const std::string& where) const {
        const auto found = beds.find(where);
        return found == beds.end() ? NoFigure : found->second;
    }

    std::vector<std::string> Jumpscares() {
        constexpr double Block = 0.1;
        // The loudest tenth of a second in the stretch, or NaN where the mix has nothing there.
        const auto loudest = [&](double start, double end) {
            const std::vector<double> curve = Figures::LoudnessCurve(Mono(start, end), Recording::Rate, Block, Block);
            return curve.empty() ? NoFigure : *std::ranges::max_element(curve);
        };
        std::vector<std::string> all;
        bool isChased = false;
        for (const Recording::Moment& moment : recording.timeline) {
            // Brought up to date before the jumpscare is looked at. A death does not clear it, so
            // a jumpscare marked just after the catch is still compared with the chase:
            // chase_start at 100 s, death and jumpscare at 130 s leave it true.
            isChased =
                moment.event == "chase_start" || (isChased && moment.event != "chase_end" && moment.event != "scene");
            if (moment.event == "jumpscare") {
                const double peak = loudest(moment.t, moment.t + JumpscareSeconds);
                // The least margin is the worst. A peak of -12 dB over a house bed of -45 dB
                // stands out by 33.
                Worst("jumpscare_over_house_db", peak - Bed("house"), true);
                Object figures;
                figures.Add("t", moment.t).Add("peak_db", peak).Add("over_house_db", peak - Bed("house"));
                // A catch at the end of a chase has to stand out of the chase itself.
                if (isChased) {
                    // Against the loudest of the last second before it, not the average: a peak of
                    // -12 dB after a chase at -18 dB leaves 6.
                    const double overChase = peak - loudest(moment.t - 1, moment.t);
                    Worst("jumpscare_over_chase_db", overChase, true);
                    figures.Add("over_chase_db", overChase);
                }
                all.push_back(figures.Text());
            }
        }
        return all;
    }

    std::vector<std::string> Repeats(const std::vector<Window>& windows, double skip, const std::string& kind) {
        std::vector<std::string> all;
        for (const Window& window : windows) {
            // Moves the start past what is to be left out, at most to the window's end, where
            // nothing remains. A death from 120 to 210 s with 3 s skipped is listed as starting at
            // 123 s and lasting 87 s.
            const double start = std::min(window.start + skip, window.end);
            Object figures;
            figures.Add("start", start).Add("seconds", window.end - start);
            all.push_back(Repeat(Mono(start, window.end), figures, kind).Text());
        }
        return all;
    }

    std::vector<std::string> SceneChanges() {
        std::vector<std::string> all;
        // The first load changes from nothing.
        bool isFirst = true;
        for (const Recording::Moment& moment : recording.timeline) {
            // The exchange is reached only for a scene event, so other moments before the first
            // load do not use up the exception.
            if (moment.event == "scene" && !std::exchange(isFirst, false)) {
                // Two seconds on either side: for a load at 50 s, from 48 to 52 s.
                const double fall =
                    Figures::LargestSuddenFall(Mono(moment.t - SceneReach, moment.t + SceneReach), Recording::Rate);
                Worst("scene_fall_db", fall);
                all.push_back(Object()
                                  .Add("t", moment.t)
                                  .Add("scene", moment.Detail("scene"))
                                  .Add("largest_fall_db", fall)
                                  .Text());
            }
        }
        return all;
    }

    std::string Steps() {
        constexpr double Block = 0.05;
        // Shorter than a block, so the blocks overlap and a short step is not split between two of
        // them and measured too quiet.
        constexpr double Hop = 0.01;
        struct Surface {
            std::vector<double> rises;
            std::vector<double> centres;
        };
        // Kept apart by place as well as by surface, because the same surface is measured against
        // a different bed in the house and in the street.
        std::map<std::pair<std::string, std::string>, Surface> surfaces;
        for (const Recording::Moment& moment : recording.timeline) {
            const std::string where = moment.Detail("where");
            // Steps in a place without a bed are skipped altogether and do not show up in the
            // count.
            if (moment.event != "step" || !std::isfinite(Bed(where))) {
                continue;
            }
            const std::span<const float> step = Mono(moment.t, moment.t + StepSeconds);
            const std::vector<double> curve = Figures::LoudnessCurve(step, Recording::Rate, Block, Hop);
            // A step at the very end of the mix may have too little sound for a block.
            if (!curve.empty()) {
                Surface& surface = surfaces[{where, moment.Detail("surface")}];
                // The height of the step's loudest block over the bed: -30 dB on a bed of -42 dB
                // gives 12.
                surface.rises.push_back(*std::ranges::max_element(curve) - Bed(where));
                // Still adds a place to beds and bedSpectra together, so a place with a bed has a
                // spectrum to be found here.
                surface.centres.push_back(Figures::CentreOver(Figures::PowerSpectrum(step, StepSpectrumSize),
                                                              bedSpectra.at(where), Recording::Rate));
            }
        }
        std::vector<std::string> all;
        for (const auto& [kind, surface] : surfaces) {
            // Medians over all steps of a kind, so that one odd step does not decide.
            const double median = Figures::Median(surface.rises);
            const double centre = Figures::Median(surface.centres);
            // The faintest kind of step is the worst.
            Worst("steps_over_bed_db", median, true);
            // Grass alone enters the digest by its centre, where a higher one is worse. The
            // comparison is exact, so it depends on how the clips are named.
            if (kind.second == "Grass") {
                Worst("grass_step_centre_hz", centre);
            }
            all.push_back(Object()
                              .Add("where", kind.first)
                              .Add("surface", kind.second)
                              .Add("count", static_cast<double>(surface.rises.size()))
                              .Add("over_bed_db", median)
                              .Add("centre_hz", centre)
                              .Text());
        }
        // A finished array, unlike the lists that the other measures return for Judge to join.
        return Array(all);
    }

    const Recording& recording;
    std::vector<float> mono;
    /// The median loudness of the first still window in each place.
    std::map<std::string, double> beds;
    // Holds the same places as beds, each with the spectrum of the same window.
    std::map<std::string, std::vector<double>> bedSpectra;
    std::map<std::string, double> worsts;
};

void WriteWave(const std::filesystem::path& path, std::span<const float> samples) {
    std::ofstream file(path, std::ios::binary);
    // Writes the bytes of a value as they lie in memory. WAVE is little-endian, so this relies on
    // a little-endian machine, and the type of the argument sets the width of the field: hence the
    // casts below.
    const auto put = [&](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof(value)); };
    constexpr std::uint16_t FloatFormat = 3;
    constexpr std::uint16_t Ears = 2;
    constexpr std::uint16_t Bits = 32;
    // The format holds sizes in 32 bits. At 384000 bytes a second, the longest run of 40 minutes
    // comes to about 922 million, well within them.
    const auto bytes = static_cast<std::uint32_t>(samples.size_bytes());
    file.write("RIFF", 4);
    // What follows this field: 4 bytes for WAVE, 24 for the format chunk with its header, 8 for
    // the header of the data, and the samples.
    put(static_cast<std::uint32_t>(36 + bytes));
    file.write("WAVEfmt ", 8);
    // The length of the format chunk, from the format number to the bits per sample.
    put(std::uint32_t{16});
    put(FloatFormat);
    put(Ears);
    put(static_cast<std::uint32_t>(Recording::Rate));
    // Bytes a second: 48000 * 2 * 32 / 8 = 384000.
    put(static_cast<std::uint32_t>(Recording::Rate * Ears * Bits / 8));
    // Bytes for one sample of both ears: 8.
    put(static_cast<std::uint16_t>(Ears * Bits / 8));
    put(Bits);
    file.write("data", 4);
    put(bytes);
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(bytes));
    // One check is enough for all the writes, since a stream that has failed to open or to write
    // stays failed.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

// The first of that name, or an empty string if there is none. Steps relies on this when it asks
// moments of any kind for their place.
std::string Recording::Moment::Detail(std::string_view name) const {
    const auto found = std::ranges::find(details, name, &std::pair<std::string, std::string>::first);
    return found == details.end() ? std::string() : found->second;
}

void Recording::Write(const std::filesystem::path& folder) const {
    // Makes missing parent folders too, and accepts a folder that is already there.
    std::filesystem::create_directories(folder);
    WriteWave(folder / "mix.wav", mix);
    std::ofstream lines(folder / "timeline.jsonl");
    for (const Moment& moment : timeline) {
        Object line;
        // The time and the event lead the line, and the details follow as text, numbers included:
        // a night is written as "night":"1".
        line.Add("t", moment.t).Add("event", moment.event);
        for (const auto& [name, value] : moment.details) {
            line.Add(name, value);
        }
        lines << line.Text() << '\n';
    }
}

Verdict Judge(const Recording& recording) {
    // The Judgement refers to the recording and lives for this call alone; the verdict holds
    // strings of its own and may outlast both.
    return Judgement(recording).Judge();
}

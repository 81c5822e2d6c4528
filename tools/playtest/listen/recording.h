#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What a run sounded like, and when what happened in it.
struct Recording {
    static constexpr int Rate = 48000;

    struct Moment {
        /// Seconds from the start of the mix.
        double t = 0;
        std::string event;
        /// More members of its line, each written `"name":"value"` and kept in this order.
        std::vector<std::pair<std::string, std::string>> details;

        std::string Detail(std::string_view name) const;
    };

    /// Stereo: left and right take turns.
    std::vector<float> mix;
    std::vector<Moment> timeline;

    double Seconds() const { return static_cast<double>(mix.size()) / 2 / Rate; }
    void Mark(std::string event, std::vector<std::pair<std::string, std::string>> details = {}) {
        timeline.push_back({Seconds(), std::move(event), std::move(details)});
    }

    /// `mix.wav`, in floats, and `timeline.jsonl`, one moment a line.
    void Write(const std::filesystem::path& folder) const;
};

struct Verdict {
    /// JSON, by what they were measured in: still windows, chases, jumpscares, hiding, the death screen, scene changes
    /// and the player's steps.
    std::string figures;
    /// JSON on one line: the worst of each kind.
    std::string digest;
};

Verdict Judge(const Recording& recording);

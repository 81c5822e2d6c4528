#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/job.h"
#include "engine/scene/singleton.h"

#include <memory>
#include <optional>

/// A kind of sound that is heard now and then, from its own kind of place around the listener.
struct AmbienceIncident {
    /// Dealt in turn (`Shuffle`). None is kept: each is made on another thread in the lull before it is heard, and let
    /// go of once it has been.
    std::vector<ClipMaker> takes;
    /// Degrees above the listener's ears at which it is placed, or below them when negative.
    float elevation = 0;
    /// Degrees clockwise from the world's forward, for what always lies the same way, give or take a little. Without
    /// it, the bearing is drawn afresh each time.
    std::optional<float> bearing;
};

/// What a place sounds like when nothing happens there.
struct AmbienceProfile {
    /// Loop together without a break. Lengths that do not divide each other take long to come round together.
    std::vector<ClipPtr> layers;
    /// One kind at a time is heard, dealt in turn (`Shuffle`): a kind comes again only once all the others have.
    std::vector<AmbienceIncident> incidents;
    float shortestLull = 8;
    float longestLull = 20;
};

using AmbiencePtr = std::shared_ptr<const AmbienceProfile>;

/// Plays one ambience at a time, and fades from each to the next by itself.
class AmbiencePlayer final : public Singleton<AmbiencePlayer> {
public:
    float fadeSeconds = 1.5f;

    const AmbiencePtr& ActiveProfile() const { return activeProfile; }
    /// None fades to silence.
    void SetActiveProfile(AmbiencePtr profile) { activeProfile = std::move(profile); }

private:
    /// The incident that ends the lull, being made.
    struct Coming {
        std::size_t kind = 0;
        std::unique_ptr<Job<ClipPtr>> take;
    };

    /// A profile that has been active.
    struct Deck {
        AmbiencePtr profile;
        std::vector<Ref<AudioSource>> layers;
        /// Taken in turn, so that an incident that still rings stays where it was when the next one comes.
        std::vector<Ref<AudioSource>> incidents;
        std::size_t nextVoice = 0;
        /// From 0, silent, to 1.
        float level = 0;
        float lullLeft = 0;
        Coming coming;
        Shuffle kinds;
        /// Of each kind's takes.
        std::vector<Shuffle> takes;
    };

    void OnCreate() override { ClaimInstance(); }
    void OnUpdate() override;

    void AddDeck();
    void Fade(Deck& deck, float delta) const;
    void BeginLull(Deck& deck) const;
    /// Once the lull is over and the incident is made: until then, the lull goes on.
    bool PlayIncident(Deck& deck) const;

    AmbiencePtr activeProfile;
    std::vector<Deck> decks;
};

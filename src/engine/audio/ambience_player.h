#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"

/// What a place sounds like when nothing happens there.
struct AmbienceProfile {
    /// Loops without a break.
    ClipPtr bed;
    /// One of these is heard now and then, from some direction, and never the same twice running.
    std::vector<ClipPtr> incidents;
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
    /// A profile that has been active.
    struct Deck {
        AmbiencePtr profile;
        Ref<AudioSource> bed;
        Ref<AudioSource> incidents;
        /// From 0, silent, to 1.
        float level = 0;
        float lullLeft = 0;
        std::size_t lastIncident = 0;
    };

    void OnCreate() override { ClaimInstance(); }
    void OnUpdate() override;

    void AddDeck();
    void Fade(Deck& deck, float delta) const;
    void BeginLull(Deck& deck) const;
    void PlayIncident(Deck& deck) const;

    AmbiencePtr activeProfile;
    std::vector<Deck> decks;
};

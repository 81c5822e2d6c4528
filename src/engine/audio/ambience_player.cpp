#include "engine/audio/ambience_player.h"

#include "engine/audio/audio_mixer.h"

namespace {

constexpr float IncidentDistance = 6;

} // namespace

void AmbiencePlayer::OnUpdate() {
    if (activeProfile && std::ranges::count(decks, activeProfile, &Deck::profile) == 0) {
        AddDeck();
    }
    for (Deck& deck : decks) {
        Fade(deck, GetClock().UnscaledDelta());
        if (deck.profile == activeProfile && !activeProfile->incidents.empty()) {
            deck.lullLeft -= DeltaTime();
            if (deck.lullLeft <= 0) {
                PlayIncident(deck);
                BeginLull(deck);
            }
        }
    }
}

void AmbiencePlayer::AddDeck() {
    Deck deck{.profile = activeProfile,
              .bed = Object().AddChild("Bed").Add<AudioSource>(),
              .incidents = Object().AddChild("Incidents").Add<AudioSource>()};
    deck.incidents->spatialBlend = 1;
    deck.incidents->minDistance = IncidentDistance;
    BeginLull(deck);
    decks.push_back(std::move(deck));
}

void AmbiencePlayer::Fade(Deck& deck, float delta) const {
    const float step = fadeSeconds > 0 ? delta / fadeSeconds : 1;
    deck.level = Clamp01(deck.level + (deck.profile == activeProfile ? step : -step));
    // Along a quarter sine, two unrelated sounds together stay as loud as one.
    deck.bed->volume = deck.incidents->volume = std::sin(deck.level * Pi / 2);

    if (deck.level == 0) {
        deck.bed->Stop();
    } else if (!deck.bed->IsPlaying()) {
        PlayLoop(deck.bed, deck.profile->bed);
    }
}

void AmbiencePlayer::BeginLull(Deck& deck) const {
    deck.lullLeft = DecorDice().Range(deck.profile->shortestLull, deck.profile->longestLull);
}

void AmbiencePlayer::PlayIncident(Deck& deck) const {
    const std::vector<ClipPtr>& clips = deck.profile->incidents;
    deck.lastIncident = (deck.lastIncident + DecorDice().Range(1, static_cast<int>(clips.size()))) % clips.size();

    const Vec3 direction = Euler(0, DecorDice().Range(0.0f, 360.0f), 0) * Axis::Forward;
    deck.incidents->Object().SetPosition(Service<AudioMixer>().Listener().position + direction * IncidentDistance);
    deck.incidents->PlayOneShot(clips[deck.lastIncident]);
}

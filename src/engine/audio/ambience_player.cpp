/*
 * Keeps one deck of audio sources for each profile that has been active, and in every update fades
 * the active one up and the others down. Only the active deck counts down its lull; the take of
 * its next incident is made in the background meanwhile, and PlayIncident then collects and places
 * it. A deck stays after it has faded out, so a profile that comes back finds its own again.
 */
#include "engine/audio/ambience_player.h"

#include "engine/audio/audio_mixer.h"
#include "engine/scene/runtime.h"

#include <utility>

namespace {

constexpr float IncidentDistance = 6;
/// How far, in degrees, an incident with a bearing strays from it.
constexpr float BearingSpread = 15;
/// How many incidents may ring at once.
constexpr int IncidentVoices = 3;

} // namespace

void AmbiencePlayer::OnUpdate() {
    if (activeProfile && std::ranges::count(decks, activeProfile, &Deck::profile) == 0) {
        AddDeck();
    }
    for (Deck& deck : decks) {
        Fade(deck, GetClock().UnscaledDelta());
        if (deck.profile == activeProfile && !activeProfile->incidents.empty()) {
            deck.lullLeft -= DeltaTime();
            // Until the take is ready this fails and is tried again in the next frame, with the
            // lull already used up.
            if (deck.lullLeft <= 0 && PlayIncident(deck)) {
                BeginLull(deck);
            }
        }
    }
}

void AmbiencePlayer::AddDeck() {
    Deck deck{.profile = activeProfile, .takes = std::vector<Shuffle>(activeProfile->incidents.size())};
    for (std::size_t i = 0; i < activeProfile->layers.size(); ++i) {
        deck.layers.emplace_back(Object().AddChild("Layer").Add<AudioSource>());
    }
    for (int i = 0; i < IncidentVoices; ++i) {
        auto& voice = Object().AddChild("Incident").Add<AudioSource>();
        voice.spatialBlend = 1;
        voice.minDistance = IncidentDistance;
        deck.incidents.emplace_back(voice);
    }
    BeginLull(deck);
    decks.push_back(std::move(deck));
}

void AmbiencePlayer::Fade(Deck& deck, float delta) const {
    // With fadeSeconds at 1.5, a delta of 0.15 moves the level by 0.1. A fade of 0 seconds is over
    // in one frame.
    const float step = fadeSeconds > 0 ? delta / fadeSeconds : 1;
    deck.level = Clamp01(deck.level + (deck.profile == activeProfile ? step : -step));
    // Along a quarter sine, two unrelated sounds together stay as loud as one.
    const float volume = std::sin(deck.level * Pi / 2);
    for (const Ref<AudioSource>& voice : deck.incidents) {
        voice->volume = volume;
    }
    for (std::size_t i = 0; i < deck.layers.size(); ++i) {
        AudioSource& layer = *deck.layers[i];
        layer.volume = volume;
        // Clamp01 ends at exactly 0, so this test for equality is met.
        if (deck.level == 0) {
            layer.Stop();
        } else if (!layer.IsPlaying()) {
            PlayLoop(&layer, deck.profile->layers[i]);
        }
    }
}

void AmbiencePlayer::BeginLull(Deck& deck) const {
    deck.lullLeft = DecorDice().Range(deck.profile->shortestLull, deck.profile->longestLull);
    const std::vector<AmbienceIncident>& kinds = deck.profile->incidents;
    if (kinds.empty()) {
        return;
    }
    // The kind is drawn now, not when it is heard, so that its take can be made during the lull.
    deck.coming.kind = static_cast<std::size_t>(deck.kinds.Deal(static_cast<int>(kinds.size()), DecorDice()));
    const std::vector<ClipMaker>& takes = kinds[deck.coming.kind].takes;
    if (!takes.empty()) {
        const int take = deck.takes[deck.coming.kind].Deal(static_cast<int>(takes.size()), DecorDice());
        deck.coming.take = InBackground(takes[static_cast<std::size_t>(take)]);
    }
}

bool AmbiencePlayer::PlayIncident(Deck& deck) const {
    Coming& coming = deck.coming;
    // A kind without takes passes its turn in silence, and a new lull begins.
    if (!coming.take) {
        return true;
    }
    if (!GetRuntime().IsReady(*coming.take)) {
        return false;
    }
    const ClipPtr take = std::exchange(coming.take, nullptr)->Collect();

    const AmbienceIncident& incident = deck.profile->incidents[coming.kind];
    const float bearing = incident.bearing ? *incident.bearing + DecorDice().Range(-BearingSpread, BearingSpread)
                                           : DecorDice().Range(0.0f, 360.0f);
    // Elevation counts upwards but pitch downwards, hence the sign.
    const Vec3 direction = Euler(-incident.elevation, bearing, 0) * Axis::Forward;
    AudioSource& voice = *deck.incidents[deck.nextVoice];
    // With 3 voices, the fourth incident goes back to voice 0 and moves it.
    deck.nextVoice = (deck.nextVoice + 1) % deck.incidents.size();
    voice.Object().SetPosition(Service<AudioMixer>().Listener().position + direction * IncidentDistance);
    voice.PlayOneShot(take);
    return true;
}

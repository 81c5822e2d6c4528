/*
 * Creates a temporary object with an audio source for each sound, starts the clip and schedules
 * the object's removal. The public Play functions differ only in the placement they hand to
 * PlayPlaced. The mixer group lives in the current Runtime and is read as each source is set up,
 * so it has to be set before the sound is played.
 */
#include "game/player/one_shot_audio.h"

#include "engine/audio/audio_mixer.h"

namespace Pacewright::Audio {

namespace {

struct Routing {
    std::shared_ptr<const AudioMixerGroup> group;
};

struct Placement {
    bool is3D = false;
    GameObject* parent = nullptr;
    Vec3 position;
    float range = 0;
};

AudioSource* PlayPlaced(const ClipPtr& clip, const Placement& placement, float volume, float pitch) {
    if (!clip) {
        return nullptr;
    }
    GameObject& object = Runtime::Current().GetScene().Create("AudioClip: " + clip->name, {placement.position});
    // With a parent, the default position puts the sound at the parent's origin. Without one, the
    // position is that of the world.
    object.SetParent(placement.parent, Keep::LocalPose);

    auto& source = object.Add<AudioSource>();
    source.outputAudioMixerGroup = OutputAudioMixerGroup();
    source.spatialBlend = placement.is3D ? 1 : 0;
    source.volume = volume;
    source.pitch = pitch;
    if (placement.range > 0) {
        source.rolloff = Rolloff::Linear;
        source.maxDistance = placement.range;
    }
    ::Play(&source, clip);

    // Pitch changes the playing time: a clip of 3 seconds at pitch 1.5 lasts 2. The output buffer
    // is added so that the end isn't cut off. Pitch must be above 0 for this to hold.
    object.DestroyAfter(clip->Length() / pitch + DSPBufferDuration());
    return &source;
}

} // namespace

AudioSource* Play(const ClipPtr& clip, float volume, float pitch) {
    return PlayPlaced(clip, {}, volume, pitch);
}

AudioSource* Play3D(const ClipPtr& clip, GameObject& parent, float volume, float pitch, float range) {
    return PlayPlaced(clip, {.is3D = true, .parent = &parent, .range = range}, volume, pitch);
}

AudioSource* Play3D(const ClipPtr& clip, const Vec3& position, float volume, float pitch, float range) {
    return PlayPlaced(clip, {.is3D = true, .position = position, .range = range}, volume, pitch);
}

void SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group) {
    Runtime::Current().Get<Routing>().group = std::move(group);
}

const std::shared_ptr<const AudioMixerGroup>& OutputAudioMixerGroup() {
    return Runtime::Current().Get<Routing>().group;
}

float DSPBufferDuration() {
    return AudioMixer::BufferSeconds;
}

} // namespace Pacewright::Audio

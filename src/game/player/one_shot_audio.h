#pragma once

#include "engine/audio/audio_source.h"

/// Plays a clip once from an object of its own, which removes itself afterwards. Each function returns the new source,
/// or none without a clip. A `range` above 0 fades the sound evenly to nothing over that distance.
namespace Pacewright::Audio {

AudioSource* Play(const ClipPtr& clip, float volume = 1, float pitch = 1);
/// The sound follows `parent`.
AudioSource* Play3D(const ClipPtr& clip, GameObject& parent, float volume = 1, float pitch = 1, float range = 0);
AudioSource* Play3D(const ClipPtr& clip, const Vec3& position, float volume = 1, float pitch = 1, float range = 0);

/// Every sound from now on goes through it.
void SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group);
const std::shared_ptr<const AudioMixerGroup>& OutputAudioMixerGroup();
/// The seconds of sound that the output takes at a time.
float DSPBufferDuration();

} // namespace Pacewright::Audio

#pragma once

#include "engine/audio/audio_clip.h"

/// For where only a clip's name and length matter.
inline ClipPtr SilentClip(std::string name, float seconds) {
    const auto count = static_cast<std::size_t>(seconds * AudioClip::SampleRate);
    return std::make_shared<const AudioClip>(std::move(name), 1, std::vector<std::int16_t>(count));
}

/// The same, made afresh each time it is called for.
inline ClipMaker SilentClipMaker(std::string name, float seconds) {
    return [name = std::move(name), seconds] { return SilentClip(name, seconds); };
}

#pragma once

#include "engine/audio/synthesis/signal.h"

/// How a clip is kept: whole, or as small as it can be without a listener hearing the difference.
enum class Storage : std::uint8_t { Exact, Compact };

/// One channel for a mono clip, left and right for a stereo one, all of one length. Full scale is 1. A compact loop
/// is made smaller as a loop, so that its end still leads into its start. Each channel is let go as soon as it is kept.
ClipPtr StoreClip(std::string name, std::vector<Signal> channels, Storage storage, bool loops = false);

/// One of a clip's channels, as a device plays it, at `SamplesPerSecond`: of an endless clip, the first
/// `endlessSeconds` of a voice of it.
Signal ChannelOf(const AudioClip& clip, int channel, float endlessSeconds = 30, std::uint64_t seed = 1);

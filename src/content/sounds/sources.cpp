/*
 * Builds placed sources in layers: a loop is a burst set to repeat, and a burst is a placed source
 * given its clip.
 */
#include "content/sounds/sources.h"

namespace Content {

AudioSource& AddPlacedSource(GameObject& object, Reach reach) {
    auto& source = object.Add<AudioSource>();
    source.spatialBlend = 1;
    source.minDistance = reach.near;
    source.maxDistance = reach.far;
    return source;
}

AudioSource& AddLoop(GameObject& object, ClipPtr clip, Reach reach) {
    AudioSource& source = AddBurst(object, std::move(clip), reach);
    // What starts the loop is `playOnEnable`, set by `AddBurst`, so a change there changes loops
    // too.
    source.loop = true;
    return source;
}

AudioSource& AddBurst(GameObject& object, ClipPtr clip, Reach reach) {
    AudioSource& source = AddPlacedSource(object, reach);
    source.clip = std::move(clip);
    source.playOnEnable = true;
    return source;
}

} // namespace Content

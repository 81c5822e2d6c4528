#pragma once

#include "engine/audio/audio_source.h"

class Camera;
class LocalisedText;
class TapeVolume;

namespace Content {

/// Plays a list of takes with the camera on its own object, as if that were held in a hand.
class IntroDirector final : public Component {
public:
    struct View {
        Vec3 position;
        Vec3 lookAt;
        float fieldOfView = 60;
    };

    struct Take {
        float seconds = 0;
        View from;
        View to;
        /// A term; empty for no words.
        std::string caption;
        /// How badly the tape is torn as the take begins.
        float tear = 0;
        /// Active for just this take.
        Ref<GameObject> extra;
        /// Begins with the take.
        ClipPtr sound;
    };

    std::vector<Take> takes;
    Ref<Camera> camera;
    Ref<TapeVolume> tape;
    Ref<LocalisedText> caption;
    Ref<AudioSource> audioSource;
    std::vector<ClipPtr> steps;
    float stepVolume = 1;
    /// Switched on after the last take.
    Ref<GameObject> ending;

private:
    void OnStart() override { StartSequence(PlayTakes()); }

    Sequence PlayTakes();
    Sequence PlayTake(Take take);
    void Walk(float metres);
    void Hold(const View& view);

    float paces = 0;
};

} // namespace Content

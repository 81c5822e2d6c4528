#include "services/house_advert.h"

#include "engine/scene/runtime.h"
#include "services/build_settings.h"
#include "services/links.h"

HouseAdvert::HouseAdvert(Runtime& owner) : runtime(owner) {
    // After the frame's input has been dealt with, so that the press that falls on its last frame is still its own.
    runtime.On(Phase::Animation).Add(*this, &HouseAdvert::Advance);
}

void HouseAdvert::Play() {
    if (std::exchange(isPlaying, true)) {
        return;
    }
    secondsLeft = Seconds;
    if (pausesGame) {
        timeScaleBefore = runtime.GetClock().TimeScale();
        runtime.GetClock().SetTimeScale(0);
    }
    began.Raise();
}

void HouseAdvert::Click() {
    if (isPlaying) {
        runtime.Get<Links>().Open(ThisBuild().otherGameUrl);
        clicked.Raise();
    }
}

void HouseAdvert::Advance() {
    secondsLeft = std::max(secondsLeft - runtime.GetClock().UnscaledDelta(), 0.0f);
    if (secondsLeft == 0) {
        End(true);
    }
}

void HouseAdvert::End(bool wasWatched) {
    if (!std::exchange(isPlaying, false)) {
        return;
    }
    if (const std::optional<float> scale = std::exchange(timeScaleBefore, std::nullopt)) {
        runtime.GetClock().SetTimeScale(*scale);
    }
    ended.Raise(wasWatched);
}

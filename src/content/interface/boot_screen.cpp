/*
 * Builds the boot screen and plays it once as a timed sequence. The Add functions lay out the
 * layers and hand the parts that move to TapeTracking, which must have them all before it starts.
 * Its coroutine then hides the blue, lets one falling error value drive roll, jitter and snow
 * together, holds the picture, and fades the whole group.
 */
#include "content/interface/boot_screen.h"

#include "content/interface/tape_wear.h"
#include "game/effects/vhs_jitter.h"

namespace Content {

namespace {

constexpr Color RecorderBlue{0.03f, 0.07f, 0.55f, 1};
// The four stages follow one another, so the screen lasts 0.7 + 1.9 + 1.8 + 0.55 = 4.95 seconds.
constexpr float BlueSeconds = 0.7f;
constexpr float TrackingSeconds = 1.9f;
constexpr float SteadySeconds = 1.8f;
constexpr float FadeSeconds = 0.55f;
/// The picture rolls over this many times before it holds.
constexpr float Rolls = 3;
constexpr float RollHeight = 900;
constexpr float WorstJitter = 22;
constexpr float LeastSnow = 0.07f;

/// Plays the boot screen: the recorder's blue, a rolling picture in the snow, the name held steady, and black.
class TapeTracking final : public Component {
public:
    Ref<GameObject> blueScreen;
    Ref<RectTransform> picture;
    Ref<VHSJitter> jitter;
    Ref<RawImage> snow;
    Ref<Image> trackingBar;
    Ref<GameObject> trackingDisplay;
    Ref<Group> everything;

private:
    void OnStart() override { StartSequence(Play()); }

    Sequence Play() {
        co_await Seconds(BlueSeconds);
        blueScreen->SetActive(false);
        trackingDisplay->SetActive(true);
        for (Ramp tracking(TrackingSeconds); tracking.Advance(DeltaTime());) {
            Track(tracking.Progress());
            co_await NextFrame();
        }
        trackingDisplay->SetActive(false);

        co_await Seconds(SteadySeconds);
        for (Ramp fade(FadeSeconds); fade.Advance(DeltaTime());) {
            everything->alpha = 1 - fade.Progress();
            co_await NextFrame();
        }
    }

    void Track(float progress) const {
        // Squaring makes the picture improve fast and then settle gently: halfway through, only a
        // quarter of the error is left.
        const float error = (1 - progress) * (1 - progress);
        // Adding a half before wrapping and taking it off afterwards keeps the offset within half
        // a RollHeight of the centre. Error 1 gives 3.5, which wraps to 0.5 and so to 0; error
        // 0.25 gives -225; error 0 is centred again. Rolls must be whole, or the picture would not
        // start centred.
        picture->anchoredPosition.y = (Repeat(error * Rolls + 0.5f, 1) - 0.5f) * RollHeight;
        jitter->jitterAmount = Lerp(0.6f, WorstJitter, error);
        snow->color.a = Lerp(LeastSnow, 0.75f, error);
        trackingBar->fillAmount = progress;
    }
};

void AddMakersName(GameObject& screen, TapeTracking& tracking) {
    GameObject& picture = AddBox(screen, "Picture");
    GameObject& card = AddBox(picture, "Card");
    AddGlitch(AddLabel(card, "HOLLENBY", At(Anchor::Centre, {0, 24}, {800, 128}), 128), 3);
    AddTerm(card, "presents", At(Anchor::Centre, {0, -70}, {600, 44}), Lettering::Large).color = Ink::Dim;

    tracking.picture = picture.Get<RectTransform>();
    // The jitter goes on the card inside the picture, while the roll moves the picture itself, so
    // neither overwrites the other's position.
    tracking.jitter = card.Add<VHSJitter>();
    tracking.jitter->jitterSpeed = 0.04f;
}

void AddRecorderDisplay(GameObject& screen, TapeTracking& tracking) {
    AddIcon(screen, Icon::Play, At(Anchor::TopLeft, {56, -52}, {40, 40}));
    AddTerm(screen, "TapePlaying", At(Anchor::TopLeft, {112, -48}, {480, 48}), Lettering::Heading, Align::Left);

    GameObject& display = AddBox(screen, "Tracking", At(Anchor::Bottom, {0, 64}, {480, 72}));
    display.SetActive(false);
    AddTerm(display, "TapeTracking", At(Anchor::Top, {}, {480, 36}), Lettering::Large);
    tracking.trackingBar = AddBar(display, "Bar", At(Anchor::Bottom, {}, {480, 26}));
    tracking.trackingDisplay = display;
}

} // namespace

void AddBootScreen(Scene& scene) {
    GameObject& screen = AddCanvas(scene, "Boot screen");
    auto& tracking = screen.Add<TapeTracking>();
    tracking.everything = screen.Add<Group>();

    // The order of these calls is the order of the layers. The blue hides the name and the snow
    // until it is switched off, while the recorder's display stays readable above it, and the scan
    // lines cover everything.
    AddMakersName(screen, tracking);
    tracking.snow = AddStatic(screen, 1);
    tracking.blueScreen = AddFill(screen, RecorderBlue).Object();
    AddRecorderDisplay(screen, tracking);
    AddScanLines(screen, 0.28f);
}

} // namespace Content

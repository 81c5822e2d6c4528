/*
 * Shows the house advert as a modal panel that follows the HouseAdvert service. The service's
 * events switch the panel on and off, and its remaining time drives the bar. In the other
 * direction, the buttons and the back key only call the service, so the panel closes when the
 * service reports the end and not on the press itself.
 */
#include "content/interface/advert_screen.h"

#include "content/interface/quillmere.h"
#include "content/interface/widgets.h"
#include "content/sounds/sounds.h"
#include "engine/core/job.h"
#include "services/house_advert.h"

namespace Content {
namespace {

/// Wide enough to cover the widest screen, and placed so that the church is on the narrowest.
constexpr Vec2 PosterSize{1760, 990};
// Measured from the panel's centre, this leaves the poster's right edge at 845 and its top at 365,
// the two nearest edges. It therefore covers a screen of up to 1690 by 730 units.
constexpr Vec2 PosterOffset{-35, -130};
constexpr float WordsX = -190;
constexpr float WordsWidth = 520;

/// Keeps the screen in step with the advert.
class AdvertScreen final : public Component {
public:
    Ref<GameObject> panel;
    Ref<Image> timeBar;

private:
    void OnCreate() override {
        auto& advert = Service<HouseAdvert>();
        advert.began.Add(*this, [this] { panel->SetActive(true); });
        advert.ended.Add(*this, [this](bool /*wasWatched*/) { panel->SetActive(false); });
    }

    void OnLateUpdate() override {
        // The bar fills as the advert runs: empty with all the seconds left, full with none.
        timeBar->fillAmount = 1 - Service<HouseAdvert>().SecondsLeft() / HouseAdvert::Seconds;
    }
};

void AddPitch(GameObject& panel, HouseAdvert& advert) {
    Image& poster = AddFill(panel, Colors::White, At(Anchor::Centre, PosterOffset, PosterSize));
    poster.sprite = QuillmerePoster();
    AddLabel(panel, "QUILLMERE", At(Anchor::Centre, {WordsX, 170}, {WordsWidth, 110}), Lettering::Title);
    KeepLines(AddTerm(panel, "AdvertTagline", At(Anchor::Centre, {WordsX, 60}, {WordsWidth, 90}), Lettering::Large))
        .color = Ink::Amber;
    AddButton(panel, "AdvertVisit", At(Anchor::Centre, {WordsX, -190}, {400, TouchSize}))
        .clicked.Add(advert, &HouseAdvert::Click);
}

} // namespace

void AddAdvertScreen(GameObject& canvas) {
    auto& advert = canvas.GetRuntime().Get<HouseAdvert>();
    GameObject& panel = AddModal(canvas, "Advert", 0);
    panel.SetActive(false);
    panel.Get<Modal>()->backPressed.Add(advert, &HouseAdvert::Close);
    // The poster goes in before the notice, the cross and the bar, so that they lie over it.
    AddPitch(panel, advert);
    auto& bell = panel.Add<AudioSource>();
    bell.clip = Shared<InterfaceSounds>()->advert;
    // The panel is already inactive here, so the bell waits for the advert to begin instead of
    // ringing while the screen is built.
    bell.playOnEnable = true;
    // Closing the advert lets its bell ring out rather than cutting it.
    bell.stopSeconds = 1;

    AddTerm(panel, "AdvertNotice", At(Anchor::TopLeft, {ScreenMargin, -ScreenMargin}, {760, 36}), Lettering::Body,
            Align::Left);
    AddIconButton(panel, "CloseAdvert", Icon::Close, At(Anchor::TopRight, Vec2(-ScreenMargin), Vec2(TouchSize)))
        .clicked.Add(advert, &HouseAdvert::Close);

    // This sits on the canvas and not on the panel, which it switches off itself and must be able
    // to switch on again.
    auto& screen = canvas.Add<AdvertScreen>();
    screen.panel = panel;
    screen.timeBar = AddBar(panel, "Time", At(Anchor::Bottom, {0, ScreenMargin}, {880, 20}));
}

} // namespace Content

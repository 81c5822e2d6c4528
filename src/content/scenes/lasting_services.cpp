/*
 * Builds the crash log, the telemetry and the adverts as objects of the scene that is current when
 * it is called. The providers are set up first, so that they are in place before the components
 * that may ask for them. The two canvases have fixed orders, which decide what covers what.
 */
#include "content/scenes/lasting_services.h"

#include "content/interface/advert_screen.h"
#include "content/interface/widgets.h"
#include "game/telemetry/ads_system.h"
#include "game/telemetry/crash_logger.h"
#include "game/telemetry/telemetry.h"
#include "services/local_providers.h"

namespace Content {
namespace {

// Above everything that a scene shows.
constexpr int AdvertOrder = 1000;
// One above the adverts, so that an error can still be read while an advert is up.
constexpr int ErrorBoxOrder = 1001;

void AddCrashLog(Scene& scene) {
    GameObject& canvas = AddCanvas(scene, "Crash log", ErrorBoxOrder);
    GameObject& box = AddBox(canvas, "Errors", At(Anchor::TopLeft, {10, -10}, {400, 80}));
    box.SetActive(false);
    AddFill(box, Ink::Shade);
    Text& text = AddLabel(box, "", {}, Lettering::Small, Align::Left);
    text.style.verticalAlign = VerticalAlign::Top;
    text.color = Colors::White;

    // On the canvas and not on the box, so that the logger stays active while the box it has to
    // show is hidden.
    auto& logger = canvas.Add<Hollenby::CrashLogger>();
    logger.debugBox = box;
    logger.debugText = text;
}

void AddTelemetry(Scene& scene) {
    GameObject& object = scene.Create("Telemetry");
    object.Add<Hollenby::FirebaseTelemetry>();
    object.Add<Hollenby::Managers::AppTrackingManager>();
}

void AddAds(Scene& scene) {
    GameObject& canvas = AddCanvas(scene, "Ads", AdvertOrder);
    canvas.Add<AdsSystem>();
    AddAdvertScreen(canvas);
}

} // namespace

void AddLastingServices(Runtime& runtime) {
    UseLocalProviders(runtime);
    AddCrashLog(runtime.GetScene());
    AddTelemetry(runtime.GetScene());
    AddAds(runtime.GetScene());
}

} // namespace Content

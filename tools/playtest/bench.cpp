#include "content/street/street.h"
#include "engine/core/job.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "game/names.h"
#include "playtest/free_camera.h"
#include "playtest/verbs.h"

#include <sys/resource.h>

#include <numeric>

namespace {

constexpr int FrameCount = 1200;
/// Enough for every shader to be ready, and for the title card to have gone.
constexpr int WarmUpFrames = 20;
constexpr std::chrono::seconds TitleCard{8};
/// The camera looks at where it will be this many metres on.
constexpr float LookAhead = 2.5f;

constexpr std::array Stops{"bedroom", "landing", "hall",  "living room",        "kitchen",           "pool",
                           "yard",    "mailbox", "porch", "road, looking west", "road, looking east"};

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Steady::now() - start).count(); }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point start = Steady::now();
};

/// The way from stop to stop, straight through any shut door.
class Walk {
public:
    explicit Walk(Session& session) {
        for (NavObstacle* door : session.GetScene().FindAll<NavObstacle>()) {
            door->SetIsEnabled(false);
        }
        session.Step();

        const auto street = Shared<Content::Street>();
        corners = {street->Places().Named(Stops.front()).position};
        for (const char* stop : Stops) {
            const Vec3 goal = street->Places().Named(stop).position;
            for (const Vec3& corner : session.Service<Navigation>().FindPath(corners.back(), goal).corners) {
                length += Distance(corners.back(), corner);
                corners.push_back(corner);
            }
        }
    }

    void Lead(FreeCamera& camera, float progress) const {
        const float metres = progress * (length - LookAhead);
        camera.Place(EyeAt(metres), EyeAt(metres + LookAhead));
    }

private:
    Vec3 EyeAt(float metres) const {
        std::size_t next = 1;
        for (; next + 1 < corners.size() && metres > Distance(corners[next - 1], corners[next]); ++next) {
            metres -= Distance(corners[next - 1], corners[next]);
        }
        return corners[next - 1] + Normalized(corners[next] - corners[next - 1]) * metres +
               Axis::Up * FreeCamera::EyeHeight;
    }

    std::vector<Vec3> corners;
    float length = 0;
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

} // namespace

bool Bench(const SessionOptions& options, int quality) {
    if (!HasDisplay()) {
        Log::Warning("There is no display, so the frames are drawn off screen");
    }
    Window window("Bench", Display().size, HasDisplay() ? Window::Kind::Resizable : Window::Kind::OffScreen);
    Session session(options);
    session.Service<Display>().SetQualityLevel(quality);
    Renderer renderer(session.GetRuntime());

    const Stopwatch loading;
    session.Load(SceneName::Gameplay);
    renderer.DrawToWindow();
    window.Present();
    const double loadTime = loading.Milliseconds();

    session.Run(TitleCard);
    const Walk walk(session);
    FreeCamera camera(session.GetScene());
    camera.SetFlashlight(true);

    std::vector<double> frames;
    double simulationTime = 0;
    std::size_t mostTriangles = 0;
    std::size_t mostObjects = 0;
    for (int frame = -WarmUpFrames; frame < FrameCount; ++frame) {
        const Stopwatch stopwatch;
        walk.Lead(camera, static_cast<float>(std::max(frame, 0)) / FrameCount);
        session.Step();
        const double simulated = stopwatch.Milliseconds();
        renderer.DrawToWindow();
        window.Present();
        if (frame >= 0) {
            frames.push_back(stopwatch.Milliseconds());
            simulationTime += simulated;
            mostTriangles = std::max(mostTriangles, renderer.TriangleCount());
            mostObjects = std::max(mostObjects, session.GetScene().ObjectCount());
        }
    }

    std::ranges::sort(frames);
    fmt::print("{} frames at {} quality, of up to {} triangles, in a scene of up to {} objects\n", FrameCount,
               Display::QualityNames.at(quality), mostTriangles, mostObjects);
    fmt::print(
        R"({{"fps": {:.1f}, "frame_ms_p99": {:.2f}, "simulation_ms": {:.3f}, "load_ms": {:.0f}, "rss_mb": {:.0f}}})"
        "\n",
        1000 * FrameCount / std::reduce(frames.begin(), frames.end()), frames[FrameCount * 99 / 100],
        simulationTime / FrameCount, loadTime, PeakMegabytes());
    return session.ErrorCount() == 0;
}

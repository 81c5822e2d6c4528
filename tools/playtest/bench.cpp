/*
 * Measures how long the game's loads and frames take, in a window or off screen. Bench first plays
 * from the menu into a night, a death and a retry to time the loading, then leads a free camera
 * along a path from stop to stop and times each frame of it. The loads must come first, because
 * the walk uses the scene that they leave active and turns off its door obstacles. The results are
 * printed as a sentence and a line of JSON, and on request each frame also goes to a CSV file.
 */
#include "content/street/street.h"
#include "engine/core/job.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/window/window.h"
#include "game/names.h"
#include "playtest/bot/cast.h"
#include "playtest/bot/thumbs.h"
#include "playtest/free_camera.h"
#include "playtest/verbs.h"
#include "services/store.h"

#include <sys/resource.h>

#include <ctime>
#include <fstream>
#include <numeric>

namespace {

// The walk is spread over the measured frames, so a larger number slows the camera down and does
// not lengthen the way.
constexpr int FrameCount = 1200;
/// Enough for every shader to be ready.
constexpr int WarmUpFrames = 20;
/// The camera looks at where it will be this many metres on.
constexpr float LookAhead = 2.5f;

// Walked in this order, and each must be a place that the street knows by name. The first is where
// the path starts.
constexpr std::array Stops{"bedroom", "landing", "hall",  "living room",        "kitchen",           "pool",
                           "yard",    "mailbox", "porch", "road, looking west", "road, looking east"};

// Runs from the moment it is made and reads wall time, waits included, unlike the processor clocks
// below.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Steady::now() - start).count(); }

private:
    using Steady = std::chrono::steady_clock;

    // A steady clock is never set back, so a change of the system's time cannot spoil a reading.
    Steady::time_point start = Steady::now();
};

/// The way from stop to stop, straight through any shut door.
class Walk {
public:
    // Joins the paths between neighbouring stops into one line of corners and sums its length, by
    // which Lead turns progress into metres.
    explicit Walk(Session& session) {
        for (NavObstacle* door : session.GetScene().FindAll<NavObstacle>()) {
            door->SetIsEnabled(false);
        }
        // Gives the game a frame with the obstacles off before the first path is asked for.
        session.Step();

        const auto street = Shared<Content::Street>();
        // Each search starts from corners.back(), so the list needs a point before the first leg.
        corners = {street->Places().Named(Stops.front()).position};
        for (const char* stop : Stops) {
            const Vec3 goal = street->Places().Named(stop).position;
            for (const Vec3& corner : session.Service<Navigation>().FindPath(corners.back(), goal).corners) {
                length += Distance(corners.back(), corner);
                corners.push_back(corner);
            }
        }
    }

    // Progress goes from 0 to just under 1. The walk ends LookAhead short of the last corner, so
    // that the point looked at is still on the path: on a way of 100 m, progress 0.5 puts the eye
    // at 48.75 m and its target at 51.25 m.
    void Lead(FreeCamera& camera, float progress) const {
        const float metres = progress * (length - LookAhead);
        camera.Place(EyeAt(metres), EyeAt(metres + LookAhead));
    }

private:
    // Takes the length of each leg off `metres` until the rest fits into the current one. With
    // legs of 3 m and 4 m, 5 m ends 2 m along the second. There must be at least two corners.
    Vec3 EyeAt(float metres) const {
        std::size_t next = 1;
        // The last leg is never passed, so a distance rounded beyond the end runs on a little in
        // its direction and does not read outside the list.
        for (; next + 1 < corners.size() && metres > Distance(corners[next - 1], corners[next]); ++next) {
            metres -= Distance(corners[next - 1], corners[next]);
        }
        return corners[next - 1] + Normalized(corners[next] - corners[next - 1]) * metres +
               Axis::Up * FreeCamera::EyeHeight;
    }

    std::vector<Vec3> corners;
    float length = 0;
};

// Joins whole seconds and nanoseconds: 2 s and 500,000 ns give 2000.5.
double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The processor time that this thread has had, which other work on the machine does not lengthen.
double ThreadMilliseconds() {
    // Counts the calling thread, so both readings of a difference must be taken on the same one.
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// That of all the program's threads, the rasteriser's among them: what a frame costs a machine that has other work.
double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

// Linux gives ru_maxrss in kilobytes of 1024 bytes. It is the peak since the process began, so
// loading counts too.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// One frame as the player sees it, in milliseconds.
double TimedFrame(Session& session, Renderer& renderer, Window& window) {
    const Stopwatch stopwatch;
    session.Step();
    renderer.DrawToWindow([&window] { window.Present(); });
    return stopwatch.Milliseconds();
}

/// The longest frame until `isDone`, which must come true within a minute of game time.
double LongestFrameUntil(Session& session, Renderer& renderer, Window& window, const std::function<bool()>& isDone) {
    constexpr int MostFrames = 3600;
    double longest = 0;
    // The condition is asked before each frame, so one that already holds gives 0 and plays none.
    // It may also act: a tap passed in here is tried again each frame until it succeeds.
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == MostFrames) {
            throw std::runtime_error("the bench's way through the game is blocked");
        }
        longest = std::max(longest, TimedFrame(session, renderer, window));
    }
    return longest;
}

struct Loads {
    /// From Play on the menu to the night's first frame.
    double playToNight = 0;
    /// From Play on the menu to the night's clock running, and from "Try again" to it.
    double longestFrame = 0;
};

/// Goes from the menu into a night, dies, and tries again, as a player would.
Loads Load(Session& session, Renderer& renderer, Window& window) {
    // So that Play goes straight to the night.
    session.Service<Store>().SetInt(StoreKey::HasPlayed, 1);
    session.Load(SceneName::Menu);
    const Cast& cast = session.Service<Cast>();
    Thumbs thumbs(session.GetRuntime());
    int scenes = 0;
    const Lifetime lifetime;
    session.GetRuntime().GetLoader().loaded.Add(lifetime, [&](const std::string&) { ++scenes; });
    const auto isClockRunning = [&] { return scenes > 0 && cast.night && cast.night->IsNightRunning(); };

    // The result is dropped and the stopwatch starts only after the tap, so the wait for the menu
    // is not measured.
    LongestFrameUntil(session, renderer, window, [&] { return thumbs.Tap("Play"); });
    const Stopwatch fromPlay;
    Loads loads{.longestFrame = LongestFrameUntil(session, renderer, window, [&] { return scenes > 0; })};
    // The wait above ends once a scene is counted. This further frame is the night's first, and
    // playToNight includes it.
    loads.longestFrame = std::max(loads.longestFrame, TimedFrame(session, renderer, window));
    loads.playToNight = fromPlay.Milliseconds();
    loads.longestFrame = std::max(loads.longestFrame, LongestFrameUntil(session, renderer, window, isClockRunning));

    session.Find<Hollenby::DeathManager>().HandlePlayerDeath(nullptr);
    const Button& tryAgain = *cast.death->tryAgainButton;
    LongestFrameUntil(session, renderer, window, [&] { return tryAgain.Object().IsActiveInHierarchy(); });
    session.Run(std::chrono::seconds(1));
    thumbs.Tap(tryAgain.Object());
    // Counting starts again, so that isClockRunning holds only after another scene has loaded and
    // does not accept the night that was just lost.
    scenes = 0;
    loads.longestFrame = std::max(loads.longestFrame, LongestFrameUntil(session, renderer, window, isClockRunning));
    return loads;
}

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

} // namespace

// Returns true if the session logged no error; slow frames do not fail it. An empty `framesFile`
// means no CSV, and `quality` must be one that QualityNames holds.
bool Bench(SessionOptions options, int quality, const std::filesystem::path& framesFile) {
    if (!HasDisplay()) {
        Log::Warning("There is no display, so the frames are drawn off screen");
    }
    Window window("Bench", Display().size, HasDisplay() ? Window::Kind::Resizable : Window::Kind::OffScreen);
    // Overrides what the caller chose, and has to come before the session is made from the
    // options.
    options.waitForJobs = false;
    Session session(options);
    session.Service<Display>().SetQualityLevel(quality);
    Renderer renderer(session.GetRuntime());

    const Loads loads = Load(session, renderer, window);

    const Walk walk(session);
    FreeCamera camera(session.GetScene());
    camera.SetFlashlight(true);

    std::vector<double> frames;
    std::ofstream framesOut;
    if (!framesFile.empty()) {
        // If the file cannot be opened the stream is in a failed state, so the rows below are
        // skipped and the bench goes on.
        framesOut.open(framesFile);
        framesOut << "frame,ms,simulation_ms,main_thread_ms,triangles\n";
    }
    double simulationTime = 0;
    std::size_t mostTriangles = 0;
    std::size_t allTriangles = 0;
    std::size_t mostObjects = 0;
    double threadTime = 0;
    double processTime = 0;
    // Frames -20 to -1 are the warm-up: the camera stands at the start of the path and nothing is
    // recorded.
    for (int frame = -WarmUpFrames; frame < FrameCount; ++frame) {
        if (frame == 0) {
            threadTime = ThreadMilliseconds();
            processTime = ProcessMilliseconds();
        }
        const Stopwatch stopwatch;
        const double threadAtStart = ThreadMilliseconds();
        walk.Lead(camera, static_cast<float>(std::max(frame, 0)) / FrameCount);
        session.Step();
        // Read between the step and the drawing, on the same stopwatch as the whole frame, so it
        // is a part of that time.
        const double simulated = stopwatch.Milliseconds();
        renderer.DrawToWindow([&window] { window.Present(); });
        if (frame >= 0) {
            frames.push_back(stopwatch.Milliseconds());
            simulationTime += simulated;
            mostTriangles = std::max(mostTriangles, renderer.TriangleCount());
            allTriangles += renderer.TriangleCount();
            mostObjects = std::max(mostObjects, session.GetScene().ObjectCount());
            if (framesOut) {
                framesOut << fmt::format("{},{:.2f},{:.2f},{:.2f},{}\n", frame, frames.back(), simulated,
                                         ThreadMilliseconds() - threadAtStart, renderer.TriangleCount());
            }
        }
    }

    // Up to here both held their reading at frame 0. The difference leaves out loading and
    // warm-up.
    threadTime = ThreadMilliseconds() - threadTime;
    processTime = ProcessMilliseconds() - processTime;

    std::ranges::sort(frames);
    fmt::print("{} frames at {} quality, of {} triangles on average and up to {}, in a scene of up to {} objects\n",
               FrameCount, Display::QualityNames.at(quality), allTriangles / FrameCount, mostTriangles, mostObjects);
    // The frames have to be sorted for the 99th percentile: of 1200 it is frames[1188], with 11
    // longer ones after it. The fps are a mean over the walk, so 12,000 ms in all give 100.
    fmt::print(R"({{"fps": {:.1f}, "frame_ms_p99": {:.2f}, "simulation_ms": {:.3f}, "main_thread_ms": {:.2f}, )"
               R"("all_threads_ms": {:.1f}, "load_ms": {:.0f}, "load_frame_ms_max": {:.0f}, "rss_mb": {:.0f}}})"
               "\n",
               1000 * FrameCount / std::reduce(frames.begin(), frames.end()), frames[FrameCount * 99 / 100],
               simulationTime / FrameCount, threadTime / FrameCount, processTime / FrameCount, loads.playToNight,
               loads.longestFrame, PeakMegabytes());
    return session.ErrorCount() == 0;
}

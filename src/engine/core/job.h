#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

/// Tells of a job that threw and was dropped without being collected, on the thread that dropped it.
Event<const std::exception_ptr&>& UnobservedJobFailures();

/// Work on a thread of its own. It must not touch the scene. Dropping a job waits for its end. What it logs is heard
/// on the thread that made it, by the next `Log::DeliverRelayed` there, or at once when it is collected.
template <class Result> class Job {
public:
    explicit Job(std::function<Result()> work)
        : future(std::async(std::launch::async, [relay = Log::RelayOfThisThread(), work = std::move(work)] {
              const Log::RelayTo relayed(relay);
              return work();
          })) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() {
        if (future.valid()) {
            Attempt([this] { future.get(); }, [] { UnobservedJobFailures().Raise(std::current_exception()); });
            Log::DeliverRelayed();
        }
    }

    bool IsDone() const { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    /// Waits for the result, or throws what the work threw. Only once.
    Result Collect() {
        const Delivery delivery;
        return future.get();
    }

private:
    /// Hands over what the work logged once its result has been taken, even when it threw.
    struct Delivery {
        Delivery() = default;
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
        ~Delivery() { Log::DeliverRelayed(); }
    };

    std::future<Result> future;
};

/// Lets the pictures and the sound of the game go first on every core while this thread, and every thread that it
/// starts from now on, works. For work in the background that is allowed to take longer, such as making the next scene.
void GiveWayToTheGame();

/// Work that is allowed to take longer, on a thread that gives way to the game.
template <class Result> std::unique_ptr<Job<Result>> InBackground(std::function<Result()> work) {
    return std::make_unique<Job<Result>>([work = std::move(work)] {
        GiveWayToTheGame();
        return work();
    });
}

/// Calls `work` with every index from 0 up to `count`, on all cores, and returns when all are done.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// The one `Asset` that all its holders share, on any thread. It is made when nobody holds it, and freed with its last
/// holder.
template <class Asset> std::shared_ptr<const Asset> Shared() {
    static std::mutex mutex;
    static std::weak_ptr<const Asset> held;

    const std::scoped_lock lock(mutex);
    std::shared_ptr<const Asset> asset = held.lock();
    if (!asset) {
        held = asset = std::make_shared<const Asset>();
    }
    return asset;
}

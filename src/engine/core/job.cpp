#include "engine/core/job.h"

#include <sys/resource.h>

#include <atomic>
#include <list>
#include <thread>

Event<const std::exception_ptr&>& UnobservedJobFailures() {
    thread_local Event<const std::exception_ptr&> failures;
    return failures;
}

void GiveWayToTheGame() {
    // The nice value belongs to the thread that asks, and the threads that it starts take it on.
    constexpr int Courtesy = 10;
    setpriority(PRIO_PROCESS, 0, Courtesy);
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };

    std::list<Job<void>> others;
    while (others.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        others.emplace_back(drain);
    }
    drain();
    for (Job<void>& job : others) {
        job.Collect();
    }
}

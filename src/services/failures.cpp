#include "services/failures.h"

#include "engine/core/guard.h"
#include "engine/core/stack_trace.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr std::array FatalSignals{SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

/// A report allocates, and the thread may have died holding the heap's lock. So a report that hangs is given up.
constexpr unsigned ReportDeadlineSeconds = 10;
/// A stack that has overflowed has no room for the report.
constexpr std::size_t SpareStackBytes = 1 << 20;

/// Signals and `std::terminate` belong to the process, not to a runtime.
struct Watchers {
    std::recursive_mutex mutex;
    std::vector<const FailureWatch::Handler*> handlers;
    std::terminate_handler formerTerminate = nullptr;
    std::array<struct sigaction, NSIG> formerActions{};
    bool hasReported = false;
};

Watchers& TheWatchers() {
    static Watchers watchers;
    return watchers;
}

std::string TypeOfCaughtException() {
    const char* mangled = abi::__cxa_current_exception_type()->name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : mangled;
}

/// Only the first failure is told: the others follow from it. Another thread that fails meanwhile waits here.
void Report(const auto& describe) {
    Watchers& watchers = TheWatchers();
    const std::scoped_lock lock(watchers.mutex);
    if (std::exchange(watchers.hasReported, true) || watchers.handlers.empty()) {
        return;
    }
    std::signal(SIGALRM, [](int) { std::abort(); });
    alarm(ReportDeadlineSeconds);

    Failure failure = describe();
    failure.isTerminating = true;
    for (const FailureWatch::Handler* handler : watchers.handlers) {
        Attempt([&] { (*handler)(failure); }, [] {});
    }
}

void OnFatalSignal(int number) {
    Report([number] {
        return Failure{.type = fmt::format("SIG{}", sigabbrev_np(number)),
                       .message = sigdescr_np(number),
                       .stackTrace = CurrentStack()};
    });
    sigaction(number, &TheWatchers().formerActions.at(number), nullptr);
    raise(number);
}

void OnTerminate() {
    Report([] {
        const std::exception_ptr exception = std::current_exception();
        Failure failure = exception ? DescribeFailure(exception)
                                    : Failure{.type = "std::terminate", .message = "Called without an exception"};
        failure.stackTrace = exception ? StackOfLastThrow() : CurrentStack();
        return failure;
    });
    TheWatchers().formerTerminate();
}

void UseSpareStack() {
    static std::array<std::byte, SpareStackBytes> memory;
    const stack_t spare{.ss_sp = memory.data(), .ss_flags = 0, .ss_size = memory.size()};
    sigaltstack(&spare, nullptr);
}

void InstallHandlers(Watchers& watchers) {
    UseSpareStack();
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    for (const int number : FatalSignals) {
        // Only an overflow needs the spare stack, and the one that another thread was given may be small.
        action.sa_flags = SA_NODEFER | (number == SIGSEGV ? SA_ONSTACK : 0);
        sigaction(number, &action, &watchers.formerActions.at(number));
    }
    watchers.formerTerminate = std::set_terminate(OnTerminate);
}

} // namespace

Failure DescribeFailure(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        return {.type = TypeOfCaughtException(), .message = caught.what()};
    } catch (...) {
        return {.isException = false, .message = TypeOfCaughtException()};
    }
}

FailureWatch::FailureWatch(Handler onFailure) : handler(std::move(onFailure)) {
    Watchers& watchers = TheWatchers();
    const std::scoped_lock lock(watchers.mutex);
    if (!watchers.formerTerminate) {
        InstallHandlers(watchers);
    }
    watchers.handlers.push_back(&handler);
}

FailureWatch::~FailureWatch() {
    const std::scoped_lock lock(TheWatchers().mutex);
    std::erase(TheWatchers().handlers, &handler);
}

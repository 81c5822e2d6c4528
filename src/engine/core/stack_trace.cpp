#include "engine/core/stack_trace.h"

#include <backward.hpp>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <mutex>

namespace {

struct Stack {
    std::array<void*, 48> frames{};
    int depth = 0;

    [[gnu::always_inline]] void Capture() { depth = backtrace(frames.data(), static_cast<int>(frames.size())); }
};

thread_local Stack lastThrow;

std::string Describe(const backward::ResolvedTrace& frame) {
    const std::string& function = frame.object_function.empty() ? frame.object_filename : frame.object_function;
    if (frame.source.filename.empty()) {
        return fmt::format("  at {}", function);
    }
    const std::string file = std::filesystem::path(frame.source.filename).filename();
    return fmt::format("  at {} ({}:{})", function, file, frame.source.line);
}

std::string Describe(const Stack& stack) {
    // Recursive, because a crash in here comes back for a stack of its own.
    static std::recursive_mutex mutex;
    static backward::TraceResolver resolver;
    const std::scoped_lock lock(mutex);

    std::vector<std::string> lines;
    for (int i = 1; i < stack.depth; ++i) {
        // A frame holds the address to return to; the call is the instruction before it.
        void* call = static_cast<char*>(stack.frames.at(i)) - 1;
        lines.push_back(Describe(resolver.resolve(backward::Trace(call, i))));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

} // namespace

std::string StackOfLastThrow() {
    return Describe(lastThrow);
}

std::string CurrentStack() {
    Stack stack;
    stack.Capture();
    return Describe(stack);
}

// Every throw in the process comes through here, the standard library's too: by the catch the stack is gone.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" void __cxxabiv1::__cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto realThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));

    lastThrow.Capture();
    realThrow(exception, type, destroy);
    __builtin_unreachable();
}

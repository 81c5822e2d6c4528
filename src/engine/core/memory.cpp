/*
 * Steers how the C library and the system keep freed memory, and does nothing on platforms without
 * these calls.
 */
#include "engine/core/memory.h"

#include <cstdint>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

void ShareHeapsBetweenThreads() {
#ifdef __GLIBC__
    // With fewer, the threads that load a scene wait for one another.
    mallopt(M_ARENA_MAX, 3);
#endif
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void ReturnPages(std::span<std::byte> bytes) {
#ifdef __linux__
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    // Rounds the start up and the end down, to spare neighbours on shared pages. With 4096-byte
    // pages, 10000 bytes from address 5000 give 8192 to 12288.
    const std::uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = (start + bytes.size()) / pageSize * pageSize;
    if (first < end) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
#endif
}

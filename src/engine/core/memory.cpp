#include "engine/core/memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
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

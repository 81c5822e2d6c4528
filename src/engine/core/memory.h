#pragma once

#include <cstddef>
#include <span>

// Modelling a scene takes far more memory than the scene keeps, and the allocator would hold on to it all.

/// Lets what one thread has freed serve the others. Call it before there is a second thread.
void ShareHeapsBetweenThreads();

void ReturnFreeMemory();
/// Gives the whole pages that lie within `bytes` back to the system before the memory that holds them can be freed:
/// for what has been copied elsewhere and is not to be read again, since they read as zeros from then on.
void ReturnPages(std::span<std::byte> bytes);

#pragma once

// Modelling a scene takes far more memory than the scene keeps, and the allocator would hold on to it all.

/// Lets what one thread has freed serve the others. Call it before there is a second thread.
void ShareHeapsBetweenThreads();

void ReturnFreeMemory();

#pragma once

#include <string>

// Turning a stack into text takes tens of milliseconds: ask only in order to log it.

/// Where the calling thread last threw an exception, a function a line, innermost first.
std::string StackOfLastThrow();

/// Where the calling thread is now.
std::string CurrentStack();

#pragma once

#include "engine/core/log.h"

/// The store's "rate this game" prompt. The local one only logs the request; a store's own overrides it.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;

    /// Now, and without a question of our own first. The store decides whether anything shows.
    virtual void Request() { Log::Info("[ReviewPrompt] A store review was requested"); }
};

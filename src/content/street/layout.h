#pragma once

#include "content/street/site.h"

namespace Content {

/// The whole street: every house, garden, tree and fence in its place.
Site LayOutStreet();

} // namespace Content

#include "content/scenes/street_assets.h"

#include "content/characters/characters.h"
#include "content/interface/widgets.h"
#include "content/sounds/sounds.h"
#include "content/street/street.h"
#include "engine/core/job.h"
#include "engine/core/memory.h"

namespace Content {

StreetAssets::StreetAssets() {
    // One after the other, since each takes every core: making the sounds holds the most, and the street beside them
    // would add what it holds to that (about 40 MB).
    sounds = Shared<Sounds>();
    street = Shared<Street>();
    // What the street's making has let go of, before the scene is built from it.
    ReturnFreeMemory();
    characters = Shared<Characters>();
    PaintInterfaceAhead();
}

} // namespace Content

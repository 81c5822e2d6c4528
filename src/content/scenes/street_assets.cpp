#include "content/scenes/street_assets.h"

#include "content/characters/characters.h"
#include "content/sounds/sounds.h"
#include "content/street/street.h"
#include "engine/core/job.h"

namespace Content {

StreetAssets::StreetAssets() {
    Job<std::shared_ptr<const Sounds>> synthesis(Shared<Sounds>);
    street = Shared<Street>();
    characters = Shared<Characters>();
    sounds = synthesis.Collect();
}

} // namespace Content

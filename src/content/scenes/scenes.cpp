#include "content/scenes/scenes.h"

#include "engine/scene/runtime.h"
#include "game/names.h"

namespace Content {

void RegisterScenes(Runtime& runtime) {
    runtime.Get<LayerNames>().Define(Layer::Interaction, std::string(Layer::InteractionName));
}

} // namespace Content

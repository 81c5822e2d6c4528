#pragma once

#include "game/chores/chore.h"

namespace Hollenby {

/// The lasagne: an ordinary item, which is cooked when a cycle of the microwave ends with it inside.
class LasagneTaskManager final : public Chore<LasagneTaskManager> {
public:
    std::string lasagneItemCode = "lasagne";
    bool isCooked = false;

    LasagneTaskManager();

    void OnMicrowaveComplete(std::string_view cookedItemCode);
    void OnCookComplete();

private:
    void Prepare() override;
};

} // namespace Hollenby

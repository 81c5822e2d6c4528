#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace Hollenby {

class StalkerAI;

/// During a chase he reaches a player on a bed, a sofa or a counter, whom his touch alone would miss. Over the heads of
/// standing players he always reaches, since nobody on the far side of a wall has his head up there. Lower down he
/// reaches only when nothing of `StalkerAI::reachObstructionMask` lies between his chest and the player's eyes, so
/// that crouching on a bed does not save the player, and a wall still does.
class LongArms final : public Component {
public:
    /// A box of his reach, in his own space: his origin is at his chest.
    struct Span {
        Vec3 centre;
        Vec3 size;
    };

    Span overHeads;
    Span overFurniture;
    /// Across the ground from his chest to the player's eyes, the furthest that his reach over furniture goes.
    float reach = 1.9f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Collider& AddArms(const Span& span);
    bool IsWithinPlainReach() const;

    Ref<StalkerAI> stalker;
    Ref<Collider> overHeadsArms;
    Ref<Collider> overFurnitureArms;
};

} // namespace Hollenby

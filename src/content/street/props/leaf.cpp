#include "content/street/props/leaf.h"

#include "engine/physics/collider.h"
#include "game/names.h"

namespace Content {
namespace {

Bounds ColliderBoxOf(const Model& model) {
    return model.solids.empty() ? model.Extent() : Bounds::Around(model.solids[0].pose.position, model.solids[0].size);
}

/// A door whose leaf hides what is behind it, as a wall does, is on a layer of its own. Glass and furniture are not.
int LayerOf(const LeafPlan& plan) {
    const bool isSolid = !plan.model.solids.empty() && plan.model.solids[0].blocks == Blocks::Everything;
    return plan.opening.kind == LeafKind::Door && isSolid ? Layer::Door : Layer::Interaction;
}

} // namespace

Leaf Hang(const Rig& rig, const LeafPlan& plan) {
    const Rig leaf = rig.Child("Mount", plan.mount).Child("Leaf");
    leaf.Root().layer = LayerOf(plan);
    leaf.Show(Model(plan.model).Add(plan.inside));
    return {leaf.Root(), leaf.Collide(ColliderBoxOf(plan.model)), plan.opening};
}

Prop<Leaves> Working(Cabinet cabinet) {
    cabinet.body.Add(cabinet.contents);
    return {std::move(cabinet.body), [plans = std::move(cabinet.leaves)](const Rig& rig) {
                Leaves leaves;
                for (const LeafPlan& plan : plans) {
                    leaves.push_back(Hang(rig, plan));
                }
                return leaves;
            }};
}

Model Shut(const Cabinet& cabinet) {
    Model model = cabinet.body;
    for (const LeafPlan& plan : cabinet.leaves) {
        model.Add(plan.model, plan.mount);
    }
    return model;
}

} // namespace Content

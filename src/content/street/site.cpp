/*
 * Turns the laid-out things into world-space data: solids for collision and navigation, and a plan
 * of meshes, lamps and shadow boxes for baking. Both methods only read the site, working on copies
 * of its solids and lamps.
 */
#include "content/street/site.h"

#include "engine/core/job.h"

namespace Content {

std::vector<Solid> Site::Solids() const {
    std::vector<Solid> all;
    for (const Thing& thing : things) {
        for (Solid solid : thing.model.solids) {
            solid.pose = thing.pose * solid.pose;
            all.push_back(solid);
        }
    }
    return all;
}

SceneryPlan Site::PlanScenery(const Materials& materials) const {
    SceneryPlan plan{.rooms = rooms};
    plan.pieces.resize(things.size());
    // The list already has its full size, so each job writes only its own slot and the order of
    // things is kept. The loop below appends to shared lists, and so runs on one thread.
    ParallelFor(things.size(), [&](std::size_t index) {
        const Thing& thing = things[index];
        plan.pieces[index] = {MakeMesh(thing.model.ToMesh(materials)), thing.pose, thing.viewDistance};
    });

    for (const Thing& thing : things) {
        for (Lamp lamp : thing.model.lamps) {
            lamp.position = thing.pose.Point(lamp.position);
            lamp.direction = thing.pose.Direction(lamp.direction);
            plan.lamps.push_back(lamp);
        }
        for (const Solid& solid : thing.model.solids) {
            if (solid.StopsLight()) {
                (thing.isStructure ? plan.walls : plan.shades)
                    .push_back(thing.pose * solid.pose * Transform{.scale = solid.size});
            }
        }
    }
    return plan;
}

} // namespace Content

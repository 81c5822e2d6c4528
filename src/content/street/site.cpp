#include "content/street/site.h"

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

} // namespace Content

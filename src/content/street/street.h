#pragma once

#include "content/street/street_props.h"

#include <memory>

class Scene;

namespace Content {

class Materials;

/// All that is costly about the street and never changes: its meshes with their light baked, its collision shapes and
/// its navigation mesh. It may be made on any thread; hold it through `Shared<Street>()` to keep it across reloads.
class Street {
public:
    Street();
    Street(const Street&) = delete;
    Street& operator=(const Street&) = delete;
    ~Street();

    /// Puts the street into a scene, ready to be seen, walked on and navigated.
    StreetProps Build(Scene& scene) const;

    const StreetPlaces& Places() const;
    /// For rigging more things in the street's finishes.
    const Materials& GetMaterials() const;

private:
    struct Blueprint;

    std::unique_ptr<const Blueprint> blueprint;
};

} // namespace Content

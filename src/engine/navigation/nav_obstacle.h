#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

#include <optional>

/// A box that cuts a hole in the navigation mesh while it is carving and stands still. The mesh follows within a few
/// frames.
class NavObstacle final : public Component {
public:
    Vec3 centre;
    Vec3 size{1, 1, 1};
    /// May change at any time.
    bool carving = true;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;
    void OnMove() override { movedAt = Now(); }

    /// Cuts, moves or heals its hole, as it now should be.
    void Refresh();
    void SetHole(const std::optional<OrientedBox>& box);

    std::optional<OrientedBox> hole;
    double movedAt = std::numeric_limits<double>::lowest();
};

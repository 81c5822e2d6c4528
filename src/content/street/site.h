#pragma once

#include "content/street/street_props.h"

namespace Content {

/// `pose` moved along its own axes, and turned about its own upright.
inline Transform Shifted(const Transform& pose, const Vec3& offset, float yaw = 0) {
    return pose * Transform{offset, Euler(0, yaw, 0)};
}

/// On top of something `height` high that stands at `base`.
inline Transform On(const Transform& base, float height, float right = 0, float forward = 0, float yaw = 0) {
    return Shifted(base, {right, height, forward}, yaw);
}

inline Transform Turned(const Transform& pose, float yaw) {
    return Shifted(pose, {}, yaw);
}

/// On level ground.
inline Transform Ground(float x, float z, float yaw = 0) {
    return {{x, 0, z}, Euler(0, yaw, 0)};
}

// How far off a thing is still drawn.
inline constexpr float SeenCloseUp = 12;
inline constexpr float SeenNearby = 24;
inline constexpr float SeenAcrossTheRoad = 48;
inline constexpr float SeenFromAnywhere = 200;

/// The street while it is being laid out: a list of what stands where, in world space.
class Site {
public:
    struct Thing {
        Model model;
        Transform pose;
        /// 0 leaves it to the thing's size.
        float viewDistance = 0;
        /// Its solids are walls, floors or roofs, which hide what is behind them.
        bool isStructure = false;
    };

    /// Adds a prop's moving parts to a scene, and hands them over.
    using Assembly = std::function<void(const Rig& street, StreetProps& props)>;

    std::vector<Thing> things;
    std::vector<Assembly> assemblies;
    /// The air of each room.
    std::vector<Bounds> rooms;
    /// Where the ground is left out, because something is sunk into it.
    std::vector<Bounds> pits;
    StreetPlaces places;

    void Put(Model model, const Transform& pose = {}, float viewDistance = 0) {
        for (const Noisemaker& noisemaker : model.noisemakers) {
            places.noisemakers.push_back(noisemaker.Placed(pose));
        }
        for (const Transform& face : model.clockFaces) {
            places.clockFaces.push_back(pose * face);
        }
        things.push_back({std::move(model), pose, viewDistance});
    }
    void Raise(Model structure, const Transform& pose) { things.push_back({std::move(structure), pose, 0, true}); }

    /// `slot` is the member that receives the prop, or the list that it joins.
    template <class Handles, class Slot>
    void Put(Prop<Handles> prop, const Transform& pose, Slot StreetProps::*slot, float viewDistance = 0) {
        Put(std::move(prop.body), pose, viewDistance);
        assemblies.emplace_back(
            [assemble = std::move(prop.assemble), pose, slot](const Rig& street, StreetProps& props) {
                HandOver(assemble(street.Child("Prop", pose)), props.*slot);
            });
    }

    /// Names a place. The look goes a little above `towards`, as if at something that stands there.
    void Mark(std::string name, const Transform& from, const Transform& towards) {
        constexpr Vec3 AboveTheFloor{0, 1.15f, 0};
        places.named.push_back({std::move(name), from.position, towards.position + AboveTheFloor});
    }

    /// Every solid of every thing, in world space.
    std::vector<Solid> Solids() const;
    /// The things with their lamps and shadows, for `BakeScenery`.
    SceneryPlan PlanScenery(const Materials& materials) const;

private:
    template <class T> static void HandOver(T handles, T& slot) { slot = std::move(handles); }
    template <class T> static void HandOver(T handles, std::vector<T>& list) { list.push_back(std::move(handles)); }
    template <class T> static void HandOver(std::vector<T> handles, std::vector<T>& list) {
        list.insert(list.end(), handles.begin(), handles.end());
    }
};

} // namespace Content

#include "content/interface/marker.h"

#include "engine/graphics/camera.h"
#include "engine/ui/interface.h"

namespace Content {

namespace {

constexpr float BadgeSize = 44;
constexpr float ArrowSize = 20;
/// What a marker keeps clear of the screen's sides, and of its top and bottom.
constexpr Vec2 Inset{64, 72};
/// From a badge's middle to the tip of its arrow, whichever way that points.
constexpr float Reach = BadgeSize / 2 + ArrowSize;

/// Where a marker goes, in interface units from the middle of the screen.
struct Bearing {
    Vec2 position;
    bool isAtEdge = false;
};

/// Markers stay inside an ellipse, which keeps them off the buttons and the lists in the corners.
Bearing BearingOf(const Vec3& seen, const Vec2& spread, const Vec2& halfScreen) {
    constexpr float nearest = 1e-3f;
    // What lies behind is reached by turning round, not by looking over one's head.
    const float sideways = seen.x + std::copysign(std::min(seen.z, 0.0f), seen.x);
    const Vec2 position = Vec2(sideways, seen.y) / (spread * std::max(seen.z, nearest)) * halfScreen;
    const float overshoot = glm::length(position / (halfScreen - Inset));
    return overshoot > 1 ? Bearing{position / overshoot, true} : Bearing{position, false};
}

/// How far along the line from the middle of the screen to `point` that line enters `box`, which holds the point.
float EntryShare(const Vec2& point, const Rect& box) {
    float share = 0;
    for (int axis = 0; axis < 2; ++axis) {
        if (point[axis] != 0) {
            share = std::max(share, std::min(box.min[axis] / point[axis], box.max[axis] / point[axis]));
        }
    }
    return share;
}

/// Draws a badge at the edge in along its bearing, so that the arrow still points the right way, until it is clear of
/// `keepOut`: rectangles in interface units from the middle of the screen.
Vec2 KeptClear(Vec2 position, const std::vector<Rect>& keepOut) {
    constexpr float Gap = 0.5f;
    // Each round ends short of a rectangle that the line comes from, so there are no more rounds than rectangles.
    for (std::size_t round = 0; round < keepOut.size(); ++round) {
        const auto inTheWay = std::ranges::find_if(keepOut, [&](const Rect& box) { return box.Contains(position); });
        if (inTheWay == keepOut.end()) {
            break;
        }
        position *= std::max(EntryShare(position, *inTheWay) - Gap / glm::length(position), 0.0f);
    }
    return position;
}

/// Keeps one badge for each marker that is shown, and uses them again.
class MarkerDisplay final : public Component {
public:
    /// Interface layers whose pictures and words, where they are shown, the badges at the edge keep clear of.
    std::vector<Ref<GameObject>> keepClearOf;

private:
    struct Badge {
        Ref<Group> group;
        Ref<Image> icon;
        /// Turns about the badge's middle, with the arrow at its top.
        Ref<GameObject> dial;
        Ref<Image> arrow;
    };

    void OnLateUpdate() override {
        std::size_t shown = 0;
        if (const Camera* camera = Camera::Shown(GetScene())) {
            FindWhatToKeepClearOf();
            for (const Marker* marker : Running<Marker>(GetRuntime())) {
                Show(BadgeAt(shown++), *marker, *camera);
            }
        }
        for (; shown < badges.size(); ++shown) {
            badges[shown].group->alpha = 0;
        }
    }

    const Badge& BadgeAt(std::size_t index) {
        if (index == badges.size()) {
            Group& group = AddGroup(Object(), "Badge", At(Anchor::Centre, {}, Vec2(BadgeSize)));
            AddIcon(group.Object(), Icon::Disc, {}, Ink::Shade);
            Image& icon = AddIcon(group.Object(), Icon::Diamond, Stretched(Vec2(BadgeSize / 5)));
            GameObject& dial = AddBox(group.Object(), "Dial");
            Image& arrow = AddIcon(dial, Icon::Arrow, At(Anchor::Top, {0, ArrowSize}, Vec2(ArrowSize)));
            badges.push_back({group, icon, dial, arrow});
        }
        return badges[index];
    }

    void FindWhatToKeepClearOf() {
        keepOut.clear();
        for (const GameObject* layer : keepClearOf) {
            if (layer) {
                FindShownIn(*layer);
            }
        }
    }

    /// What covers the middle of the screen, such as the crosshair or a panel, is left to lie over the badges.
    void FindShownIn(const GameObject& object) {
        if (!object.IsActive()) {
            return;
        }
        const auto* graphic = object.Get<Graphic>();
        if (graphic && graphic->IsRunning()) {
            const Interface& interface = Service<Interface>();
            const ScreenPlace place = interface.PlaceOf(object);
            const Rect pixels = place.Bounds();
            const float unit = interface.PixelsPerUnit();
            const Vec2 middle = interface.Size() * unit / 2.0f;
            const Vec2 low = (Vec2(pixels.min.x, pixels.max.y) - middle) / unit;
            const Vec2 high = (Vec2(pixels.max.x, pixels.min.y) - middle) / unit;
            const Rect box{Vec2(low.x, -low.y) - Reach, Vec2(high.x, -high.y) + Reach};
            if (place.alpha > 0 && !pixels.IsEmpty() && !box.Contains({})) {
                keepOut.push_back(box);
            }
        }
        for (const GameObject* child : object.Children()) {
            FindShownIn(*child);
        }
    }

    void Show(const Badge& badge, const Marker& marker, const Camera& camera) {
        const Vec3 seen = camera.Object().Pose().InversePoint(marker.Object().Position());
        Bearing bearing = BearingOf(seen, camera.Spread(), Service<Interface>().Size() / 2.0f);
        if (bearing.isAtEdge) {
            bearing.position = KeptClear(bearing.position, keepOut);
            // The next badge at the edge keeps clear of this one, arrow and all.
            const Rect taken{bearing.position - Vec2(Reach + BadgeSize / 2),
                             bearing.position + Vec2(Reach + BadgeSize / 2)};
            if (!taken.Contains({})) {
                keepOut.push_back(taken);
            }
        }
        const float distance = Length(seen);
        const auto pulse = static_cast<float>(std::sin(Now() * 4));

        // It shrinks with the distance, and gives way to the thing itself within an arm's length.
        badge.group->GetRect().anchoredPosition = bearing.position;
        badge.group->Object().SetLocalScale(Vec3(Lerp(1.0f, 0.7f, InverseLerp(3, 25, distance))));
        badge.group->alpha = InverseLerp(0.7f, 1.4f, distance) * (0.85f + 0.15f * pulse);

        badge.icon->sprite = SpriteOf(marker.icon);
        badge.icon->color = marker.color;
        badge.arrow->color = marker.color;
        badge.dial->SetActive(bearing.isAtEdge);
        badge.dial->SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(-bearing.position.x, bearing.position.y))));
    }

    std::vector<Badge> badges;
    std::vector<Rect> keepOut;
};

} // namespace

GameObject& AddMarker(GameObject& place, Icon icon, const Color& color) {
    GameObject& object = place.AddChild("Marker");
    object.SetActive(false);
    auto& marker = object.Add<Marker>();
    marker.icon = icon;
    marker.color = color;
    return object;
}

void AddMarkerDisplay(GameObject& canvas, std::vector<Ref<GameObject>> keepClearOf) {
    GameObject& markers = AddBox(canvas, "Markers");
    // A badge lies where its place is seen.
    markers.Add<KeepsDirection>();
    markers.Add<MarkerDisplay>().keepClearOf = std::move(keepClearOf);
}

} // namespace Content

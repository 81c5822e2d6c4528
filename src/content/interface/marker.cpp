#include "content/interface/marker.h"

#include "engine/graphics/camera.h"
#include "engine/ui/interface.h"

namespace Content {

namespace {

constexpr float BadgeSize = 44;
constexpr float ArrowSize = 20;
/// What a marker keeps clear of the screen's sides, and of its top and bottom.
constexpr Vec2 Inset{64, 72};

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

/// Keeps one badge for each marker that is shown, and uses them again.
class MarkerDisplay final : public Component {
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

    void Show(const Badge& badge, const Marker& marker, const Camera& camera) const {
        const Vec3 seen = camera.Object().Pose().InversePoint(marker.Object().Position());
        const Bearing bearing = BearingOf(seen, camera.Spread(), Service<Interface>().Size() / 2.0f);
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

void AddMarkerDisplay(GameObject& canvas) {
    AddBox(canvas, "Markers").Add<MarkerDisplay>();
}

} // namespace Content

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// One bit for each of the 32 layers that an object can lie on.
using LayerMask = std::uint32_t;

inline constexpr int LayerCount = 32;
inline constexpr int DefaultLayer = 0;
/// Solid, but left out of casts that name no layers.
inline constexpr int IgnoreRaycastLayer = 1;
inline constexpr int FirstFreeLayer = 2;

constexpr LayerMask MaskOf(std::same_as<int> auto... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

inline constexpr LayerMask AllLayers = ~LayerMask{0};
inline constexpr LayerMask DefaultCastLayers = ~MaskOf(IgnoreRaycastLayer);

/// The names that a game gives to its layers.
class LayerNames {
public:
    void Define(int layer, std::string name) { names.at(layer) = std::move(name); }

    /// -1 when no layer has the name.
    int IndexOf(std::string_view name) const {
        const auto* found = std::ranges::find(names, name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }

private:
    std::array<std::string, LayerCount> names;
};

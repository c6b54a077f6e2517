#pragma once
// The engine's built-in layers: a layer is a number 0..31 with a name; masks hold one bit per
// layer.

#include <array>
#include <string_view>

namespace engine {

struct LayerName {
    int layer;
    std::string_view name;
};

inline constexpr std::array<LayerName, 5> kBuiltInLayers{{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
}};

// The layer with this name, or -1 when no layer has it.
[[nodiscard]] constexpr int NameToLayer(std::string_view name) {
    for (const LayerName& entry : kBuiltInLayers) {
        if (entry.name == name) {
            return entry.layer;
        }
    }
    return -1;
}

}  // namespace engine

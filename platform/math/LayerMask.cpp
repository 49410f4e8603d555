/*
 * Keeps one process-wide table of layer names and uses it to translate between names, indices and
 * bit masks. The table is built on first use from the built-in names, and a reset callback
 * registered at the same moment puts those names back.
 */
#include "platform/math/LayerMask.h"

#include <array>

#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"

namespace platform {

namespace {

using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

LayerNames BuiltInNames() {
    LayerNames names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Slot 3 is not built in: it starts unnamed and can be named like 6 to 31.
bool IsBuiltIn(int layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }

LayerNames& Names() {
    static LayerNames names = BuiltInNames();
    static StaticReset::Registration reset([] { names = BuiltInNames(); });
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const LayerNames& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Shifting an unsigned 1 lets layer 31 reach the top bit; "Default" and "UI" give 1 | 32 =
        // 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        throw ArgumentOutOfRangeError("Layer index " + std::to_string(layer) + " is out of range 0..31.");
    }
    LayerNames& names = Names();
    std::string& slot = names[static_cast<std::size_t>(layer)];
    // Giving a built-in layer the name it already has passes.
    if (IsBuiltIn(layer) && name != slot) {
        throw ArgumentError("Layer " + std::to_string(layer) + " is built in as \"" + slot + "\".");
    }
    slot = std::move(name);
}

}  // namespace platform

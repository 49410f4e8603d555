#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// A set of the 32 object layers as a bit mask. The layer names form one process-wide table: the
// built-in layers "Default" (0), "TransparentFX" (1), "Ignore Raycast" (2), "Water" (4) and "UI" (5),
// the others named by content.
class LayerMask {
  public:
    static constexpr int kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : _mask(mask) {}  // NOLINT(google-explicit-constructor): masks are ints

    constexpr int Value() const { return _mask; }
    constexpr void SetValue(int mask) { _mask = mask; }
    constexpr operator int() const { return _mask; }  // NOLINT(google-explicit-constructor)
    // True when the layer (0..31) is in the mask.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(_mask) >> layer & 1u) != 0;
    }

    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of the layer, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a content layer. Built-in layers keep their names and the index must be 0..31; both
    // faults throw ArgumentError.
    static void SetLayerName(int layer, std::string name);

  private:
    int _mask = 0;
};

}  // namespace platform

template <>
struct std::hash<platform::LayerMask> {
    std::size_t operator()(platform::LayerMask m) const { return std::hash<int>{}(m.Value()); }
};

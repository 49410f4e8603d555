#include "platform/rendering/MaterialPropertyBlock.h"

#include <cstdint>

namespace platform {

int Shader::PropertyToID(std::string_view name) {
    // FNV-1a: a fixed function of the name, so no table has to outlive a test.
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash & 0x7fffffffu);
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
    for (auto& [key, stored] : _floats) {
        if (key == id) {
            stored = value;
            return;
        }
    }
    _floats.emplace_back(id, value);
}

float MaterialPropertyBlock::GetFloat(int id) const {
    for (const auto& [key, stored] : _floats)
        if (key == id) return stored;
    return 0.0f;
}

bool MaterialPropertyBlock::HasFloat(int id) const {
    for (const auto& entry : _floats)
        if (entry.first == id) return true;
    return false;
}

}  // namespace platform

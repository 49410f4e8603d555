/*
 * Keeps float overrides as a flat list of id and value pairs; SetFloat overwrites a matching entry
 * before it would append, so an id occurs at most once and lookups may stop at the first match.
 */
#include "platform/rendering/MaterialPropertyBlock.h"

namespace platform {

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

// Tells a stored 0 from a property not set, which GetFloat reports alike.
bool MaterialPropertyBlock::HasFloat(int id) const {
    for (const auto& entry : _floats)
        if (entry.first == id) return true;
    return false;
}

}  // namespace platform

/*
 * Looks names up with find rather than by indexing, so asking for a name that is not exposed never
 * adds it to the map.
 */
#include "platform/audio/AudioMixer.h"

namespace platform {

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    it->second = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    value = it->second;
    return true;
}

}  // namespace platform

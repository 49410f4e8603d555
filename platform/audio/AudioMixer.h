#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace platform {

// Mixes the groups that audio sources play into. Authored content exposes some of its levels as
// named parameters in decibels, which code reads and sets.
class AudioMixer final : public Cloneable<AudioMixer, DataAsset> {
  public:
    // Exposes a parameter with its authored value.
    void ExposeParameter(std::string name, float decibels) { _parameters[std::move(name)] = decibels; }
    // False (and nothing changes) when no parameter of that name is exposed.
    bool SetFloat(std::string_view name, float decibels);
    // False (`value` untouched) when no parameter of that name is exposed.
    bool GetFloat(std::string_view name, float& value) const;

  private:
    std::map<std::string, float, std::less<>> _parameters;
};

// A group of a mixer: the output an audio source is routed to.
class AudioMixerGroup final : public Cloneable<AudioMixerGroup, DataAsset> {
  public:
    Ref<AudioMixer> audioMixer;
};

}  // namespace platform

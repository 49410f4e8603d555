#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace platform {

// A shader program, known by its asset name; materials draw with one.
class Shader final : public Cloneable<Shader, DataAsset> {
  public:
    // The number of a shader property name: the same name gives the same number in every run.
    static int PropertyToID(std::string_view name);
    // The first shader asset of that name, or nullptr.
    static Shader* Find(std::string_view name);
};

}  // namespace platform

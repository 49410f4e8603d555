#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/rendering/Shader.h"

namespace platform {

// Shader values a renderer draws with on top of its materials, without changing the shared
// materials themselves.
class MaterialPropertyBlock {
  public:
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    // 0 for a property never set.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    bool HasFloat(int id) const;
    bool IsEmpty() const { return _floats.empty(); }
    void Clear() { _floats.clear(); }

  private:
    // Few properties per block: a flat list beats a tree.
    std::vector<std::pair<int, float>> _floats;
};

}  // namespace platform

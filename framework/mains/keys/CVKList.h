#pragma once

#include <algorithm>
#include <vector>

#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// An asset holding a list of variable keys; variable finders read their key lists from one.
class CVKList : public platform::DataAsset {
  public:
    std::vector<platform::Ref<CustomVariableKey<>>>& Keys() { return _keys; }

    // Each distinct key once, in the order of its first occurrence.
    void MakeUnique() {
        std::vector<platform::Ref<CustomVariableKey<>>> unique;
        unique.reserve(_keys.size());
        for (const auto& key : _keys)
            if (std::find(unique.begin(), unique.end(), key) == unique.end()) unique.push_back(key);
        _keys = std::move(unique);
    }

  private:
    std::vector<platform::Ref<CustomVariableKey<>>> _keys;
};

}  // namespace varnel

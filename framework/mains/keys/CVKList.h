#pragma once

#include <algorithm>
#include <vector>

#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// A shared list of variable keys that several set-ups can name at once; variable finders read
// their key lists from one.
class CVKList : public platform::Cloneable<CVKList, platform::DataAsset> {
  public:
    using KeyList = std::vector<platform::Ref<CustomVariableKey<>>>;

    // The list itself.
    KeyList& Keys() { return _keys; }
    const KeyList& Keys() const { return _keys; }

    // Each distinct key once, in the order of its first occurrence.
    void MakeUnique() {
        KeyList unique;
        unique.reserve(_keys.size());
        for (const auto& key : _keys)
            if (std::find(unique.begin(), unique.end(), key) == unique.end()) unique.push_back(key);
        _keys = std::move(unique);
    }

    // Authored.
    KeyList _keys;
};

}  // namespace varnel

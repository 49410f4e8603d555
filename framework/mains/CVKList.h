#pragma once

#include <vector>

#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// A shared list of variable keys that several set-ups can name at once.
class CVKList : public platform::Cloneable<CVKList, platform::DataAsset> {
  public:
    using KeyList = std::vector<platform::Ref<CustomVariableKey<>>>;

    // The list itself.
    KeyList& Keys() { return _keys; }
    const KeyList& Keys() const { return _keys; }

    // Authored.
    KeyList _keys;
};

}  // namespace varnel

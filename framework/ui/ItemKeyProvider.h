#pragma once

#include <string>

#include "platform/objects/DataAsset.h"

namespace varnel {

// The asset that names an inventory item by its key text.
class ItemKeyProvider : public platform::DataAsset {
  public:
    const std::string& Key() const { return _generatedKey; }
    void SetKey(std::string key) { _generatedKey = std::move(key); }

  private:
    std::string _generatedKey;
};

}  // namespace varnel

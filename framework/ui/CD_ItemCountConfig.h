#pragma once

#include <utility>
#include <vector>

#include "framework/foundation/collections/KeyPairs.h"
#include "framework/ui/ItemKeyProvider.h"
#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// A table of item counts applied to inventories; its providers have distinct key texts.
class CD_ItemCountConfig : public platform::DataAsset {
  public:
    // A new table from each provider's key text to its count.
    StringIntDictionary GetDictionary() const {
        StringIntDictionary dictionary;
        for (const auto& [provider, count] : _dictionary)
            if (provider) dictionary.Set(provider->Key(), count);
        return dictionary;
    }

    std::vector<std::pair<platform::Ref<ItemKeyProvider>, int32_t>> _dictionary;
};

}  // namespace varnel

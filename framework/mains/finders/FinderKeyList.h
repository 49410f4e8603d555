#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/mains/keys/CVKList.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"

namespace varnel {

// The key-list fields every finder set-up carries: its own keys, a shared key-list asset, or both.
struct FinderKeyList {
    using KeyList = CVKList::KeyList;

    // The keys the set-up routes: its own, the asset's, or its own followed by the asset's. The
    // merged list is built here, so reading it never changes the authored list.
    KeyList Keys() const {
        const CVKList* list = _cvkList.Get();
        if (!FromCVKList || !list) return _selfKeys;
        if (!MergeLists) return list->Keys();
        KeyList keys = _selfKeys;
        keys.insert(keys.end(), list->Keys().begin(), list->Keys().end());
        return keys;
    }

    // Authored.
    bool FromCVKList = false;
    bool MergeLists = false;
    platform::Ref<CVKList> _cvkList;
    KeyList _selfKeys;
};

// A finder's routed-key table: a key asset (by identity) to where the finder looks for it.
template <class Target>
class RoutedKeys {
  public:
    // A key routed twice is a duplicate-key failure.
    void Add(const CustomVariableKey<>& key, const Target& target) {
        if (!_routes.try_emplace(&key, target).second) {
            throw platform::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                              key.VariableID());
        }
    }
    void AddAll(const FinderKeyList& setup, const Target& target) {
        for (const platform::Ref<CustomVariableKey<>>& key : setup.Keys()) {
            if (const CustomVariableKey<>* live = key.Get()) Add(*live, target);
        }
    }
    const Target* Find(const IVariableKeyProvider<>& key) const {
        auto found = _routes.find(&key);
        return found == _routes.end() ? nullptr : &found->second;
    }
    size_t Count() const { return _routes.size(); }

  private:
    std::unordered_map<const IVariableKeyProvider<>*, Target> _routes;
};

}  // namespace varnel

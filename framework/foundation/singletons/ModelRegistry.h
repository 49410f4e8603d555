#pragma once

#include <vector>

#include "framework/foundation/collections/KDictionaryExtension.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace varnel {

// Items listed under a registry key; a key is dropped with its last item. The model registries of
// scene objects and of actors share these rules.
template <class TItem>
class ModelRegistry {
  public:
    using ItemEvent = platform::Event<const GameObjectKey*, const TItem&>;

    void Register(const GameObjectKey* type, const TItem& item) {
        KDictionaryExtension::AddOrCreate(_dictionary, type, item);
        _onRegister.Raise(type, item);
    }
    void Unregister(const GameObjectKey* type, const TItem& item) {
        KDictionaryExtension::DecreaseOrRemove(_dictionary, type, item);
        _onUnregister.Raise(type, item);
    }
    // A key without entries is a key-not-found failure.
    const std::vector<TItem>& Items(const GameObjectKey* type) const { return _dictionary.Get(type); }
    bool Contains(const GameObjectKey* type) const { return _dictionary.ContainsKey(type); }

    ItemEvent& onRegister() { return _onRegister; }
    ItemEvent& onUnregister() { return _onUnregister; }

  private:
    ItemEvent _onRegister;
    ItemEvent _onUnregister;
    platform::OrderedMap<const GameObjectKey*, std::vector<TItem>> _dictionary;
};

}  // namespace varnel

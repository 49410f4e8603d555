#pragma once

#include <vector>

#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/OrderedMap.h"

namespace varnel {

template <class TKey, class TValue>
struct RodiDictionaryPair {
    TKey Key{};
    TValue Value{};
};

template <class TKey, class TValue>
struct RodiDictionaryDataSetAuthored {
    std::vector<RodiDictionaryPair<TKey, TValue>> _initialValues;
};

// A dictionary kept as a data set, filled from its authored pairs when it is attached (the first
// pair of a repeated key wins). Add of a present key and Get of an absent one throw; TryGet and
// ContainsKey are the checked forms.
template <class TKey, class TValue>
class RodiDictionaryDataSet : public MBDataSet<>, public RodiDictionaryDataSetAuthored<TKey, TValue> {
  public:
    using Table = platform::OrderedMap<TKey, TValue>;

    RodiDictionaryDataSet() = default;
    RodiDictionaryDataSet(const RodiDictionaryDataSet& o)
        : MBDataSet<>(o), RodiDictionaryDataSetAuthored<TKey, TValue>(o) {}

    Table& Dictionary() { return _dictionary; }
    void Add(const TKey& key, TValue value) { _dictionary.Add(key, std::move(value)); }
    bool Remove(const TKey& key) { return _dictionary.Remove(key); }
    void Set(const TKey& key, TValue value) { _dictionary.Set(key, std::move(value)); }
    TValue& Get(const TKey& key) { return _dictionary.Get(key); }
    TValue* TryGet(const TKey& key) { return _dictionary.Find(key); }
    bool ContainsKey(const TKey& key) const { return _dictionary.Contains(key); }

  protected:
    void OnInitializeData(IMainBehaviour* main) override {
        MBDataSet<>::OnInitializeData(main);
        for (const auto& pair : this->_initialValues) _dictionary.TryAdd(pair.Key, pair.Value);
    }

  private:
    Table _dictionary;
};

}  // namespace varnel

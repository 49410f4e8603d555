#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "framework/foundation/collections/KListExtension.h"
#include "framework/foundation/collections/ListSet.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

template <class TKey, class TValue>
class Pair {
  public:
    TKey Key{};
    TValue Value{};
};

class GameObjectStringPair : public Pair<std::string, std::vector<platform::Ref<platform::SceneObject>>> {};

// Text to 32-bit integer, in insertion order.
class StringIntDictionary : public platform::OrderedMap<std::string, int32_t> {
  public:
    using platform::OrderedMap<std::string, int32_t>::OrderedMap;
};

class StringListSet : public ListSet<std::string> {
  public:
    using ListSet<std::string>::ListSet;
};

template <class TKey, class TValue>
class KeySetPair;

// A group's keys as a list, with its values. The value list can be shared with a KeySetPair.
template <class TKey, class TValue>
class KeyListPair {
  public:
    KeyListPair() = default;
    // Keys in the key set's order; the values are always copied.
    explicit KeyListPair(const KeySetPair<TKey, TValue>& setPair)
        : KeyList(KListExtension::CreateList(setPair.KeySet())),
          ValueList(std::make_shared<std::vector<TValue>>(*setPair.ValueList())) {}

    std::vector<TKey> KeyList;
    std::shared_ptr<std::vector<TValue>> ValueList = std::make_shared<std::vector<TValue>>();
};

template <class TKey, class TValue>
class IKeySetPair {
  public:
    virtual ~IKeySetPair() = default;
    virtual const platform::OrderedSet<TKey>& KeySet() const = 0;
    virtual void SetKeySet(platform::OrderedSet<TKey> keySet) = 0;
    virtual const std::shared_ptr<std::vector<TValue>>& ValueList() const = 0;
    virtual void SetValueList(std::shared_ptr<std::vector<TValue>> valueList) = 0;
};

// A group's keys as a set, so that a group is found by its keys whatever their order.
template <class TKey, class TValue>
class KeySetPair : public IKeySetPair<TKey, TValue> {
  public:
    KeySetPair() = default;
    // The distinct keys; the values copied, or the very list of `listPair` when `copyList` is false.
    KeySetPair(const KeyListPair<TKey, TValue>& listPair, bool copyList)
        : _keySet(KListExtension::CreateSet(listPair.KeyList)),
          _valueList(copyList ? std::make_shared<std::vector<TValue>>(*listPair.ValueList)
                              : listPair.ValueList) {}

    const platform::OrderedSet<TKey>& KeySet() const override { return _keySet; }
    void SetKeySet(platform::OrderedSet<TKey> keySet) override { _keySet = std::move(keySet); }
    const std::shared_ptr<std::vector<TValue>>& ValueList() const override { return _valueList; }
    void SetValueList(std::shared_ptr<std::vector<TValue>> valueList) override {
        _valueList = std::move(valueList);
    }

    platform::OrderedSet<TKey> _keySet;
    std::shared_ptr<std::vector<TValue>> _valueList = std::make_shared<std::vector<TValue>>();
};

// Lookups of groups by their key set.
namespace KKeySetPairUtility {

// One new pair per input pair, in order, sharing no list or set with the input.
template <class TKey, class TValue>
std::vector<KeySetPair<TKey, TValue>> ConvertToKeySetPairList(
    const std::vector<KeyListPair<TKey, TValue>>& keyListPairList) {
    std::vector<KeySetPair<TKey, TValue>> result;
    result.reserve(keyListPairList.size());
    for (const auto& listPair : keyListPairList) {
        KeySetPair<TKey, TValue> setPair;
        for (const TKey& key : listPair.KeyList) KListExtension::TryAdd(setPair._keySet, key);
        setPair._valueList->insert(setPair._valueList->end(), listPair.ValueList->begin(),
                                   listPair.ValueList->end());
        result.push_back(std::move(setPair));
    }
    return result;
}

namespace detail {
// True when the keys, taken as a set, are exactly the pair's key set.
template <class TKey, class R>
bool SameKeys(const platform::OrderedSet<TKey>& keySet, const R& keys) {
    platform::OrderedSet<TKey> distinct;
    for (const auto& key : keys) {
        if (!keySet.Contains(key)) return false;
        distinct.Add(key);
    }
    return distinct.Count() == keySet.Count();
}
}  // namespace detail

// The first pair whose key set equals the collection as a set gives its own value list.
template <class TKey, class TValue, std::ranges::input_range R>
bool TryGetKeyGroupValues(const std::vector<KeySetPair<TKey, TValue>>& setPairList, const R& collection,
                          std::shared_ptr<std::vector<TValue>>& valueList) {
    valueList.reset();
    for (const auto& pair : setPairList) {
        if (detail::SameKeys(pair.KeySet(), collection)) {
            valueList = pair.ValueList();
            return true;
        }
    }
    return false;
}

template <class TKey, class TValue, std::ranges::input_range R>
bool ContainsKeySet(const std::vector<KeySetPair<TKey, TValue>>& setPairList, const R& keys) {
    for (const auto& pair : setPairList) {
        if (detail::SameKeys(pair.KeySet(), keys)) return true;
    }
    return false;
}

}  // namespace KKeySetPairUtility

}  // namespace varnel

namespace nlohmann {

template <class TKey, class TValue>
struct adl_serializer<varnel::Pair<TKey, TValue>> {
    static void to_json(json& j, const varnel::Pair<TKey, TValue>& pair) {
        j = json{{"Key", pair.Key}, {"Value", pair.Value}};
    }
    static void from_json(const json& j, varnel::Pair<TKey, TValue>& pair) {
        j.at("Key").get_to(pair.Key);
        j.at("Value").get_to(pair.Value);
    }
};

template <>
struct adl_serializer<varnel::GameObjectStringPair>
    : adl_serializer<varnel::Pair<std::string, std::vector<platform::Ref<platform::SceneObject>>>> {};

template <>
struct adl_serializer<varnel::StringIntDictionary> {
    using Base = platform::OrderedMap<std::string, int32_t>;
    static void to_json(json& j, const varnel::StringIntDictionary& map) {
        j = static_cast<const Base&>(map);
    }
    static void from_json(const json& j, varnel::StringIntDictionary& map) {
        j.get_to(static_cast<Base&>(map));
    }
};

template <>
struct adl_serializer<varnel::StringListSet> : adl_serializer<varnel::ListSet<std::string>> {};

template <class TKey, class TValue>
struct adl_serializer<varnel::KeyListPair<TKey, TValue>> {
    static void to_json(json& j, const varnel::KeyListPair<TKey, TValue>& pair) {
        j = json{{"KeyList", pair.KeyList}, {"ValueList", *pair.ValueList}};
    }
    static void from_json(const json& j, varnel::KeyListPair<TKey, TValue>& pair) {
        j.at("KeyList").get_to(pair.KeyList);
        pair.ValueList = std::make_shared<std::vector<TValue>>(j.at("ValueList").get<std::vector<TValue>>());
    }
};

template <class TKey, class TValue>
struct adl_serializer<varnel::KeySetPair<TKey, TValue>> {
    static void to_json(json& j, const varnel::KeySetPair<TKey, TValue>& pair) {
        j = json{{"_keySet", pair._keySet}, {"_valueList", *pair._valueList}};
    }
    static void from_json(const json& j, varnel::KeySetPair<TKey, TValue>& pair) {
        j.at("_keySet").get_to(pair._keySet);
        pair._valueList =
            std::make_shared<std::vector<TValue>>(j.at("_valueList").get<std::vector<TValue>>());
    }
};

}  // namespace nlohmann

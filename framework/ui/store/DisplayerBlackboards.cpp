/*
 * Builds the variable dictionaries of two kinds of store tile. Each CreateBlackboard goes through
 * its authored keys and adds a variable for those that are set, so a tile may leave out entries it
 * does not need.
 */
#include "framework/ui/store/DisplayerBlackboards.h"

#include "platform/core/RefMap.h"

namespace varnel {

namespace {

// A key that is not set gives no variable.
template <class K, class... Value>
void AddIfKeyed(KeyDictionary& dictionary, const platform::Ref<K>& key, const Value&... value) {
    // The value pack may be empty: the canvas group passes its initial value, while the flags call
    // CreateVariable with no arguments.
    if (key) dictionary.Add(DictionaryKey::Store(*key), key->CreateVariable(value...));
}

// For fields that bundle a key with the means to create its variable.
template <class Field>
void AddField(KeyDictionary& dictionary, const Field& field) {
    if (field.Key) dictionary.Add(DictionaryKey::Store(*field.Key), field.CreateVariable());
}

}  // namespace

KeyDictionary StoreItemDisplayerBlackboard::CreateBlackboard() {
    KeyDictionary dictionary;
    AddIfKeyed(dictionary, _canvasGroupCVK, _canvasGroup);
    for (const auto* flag : {&_isObtainableCVK, &_isObtainedCVK, &_isSelectedCVK, &_isActivatedCVK})
        AddIfKeyed(dictionary, *flag);
    AddIfKeyed(dictionary, _itemBlackboardCVK);
    AddIfKeyed(dictionary, _itemKeyCVK);
    AddIfKeyed(dictionary, _isHoveredCVK);
    AddField(dictionary, _isUnlocked);
    AddField(dictionary, _isOnlyPurchasableByRewarded);
    return dictionary;
}

void StoreItemDisplayerBlackboard::RemapRefs(const platform::RefMap& map) {
    CustomVariableBlackboard::RemapRefs(map);
    // Must precede CreateBlackboard, which hands this reference to the new variable.
    map.RemapInPlace(_canvasGroup);
}

KeyDictionary UpgradeableDisplayerBlackboard::CreateBlackboard() {
    KeyDictionary dictionary;
    AddField(dictionary, _canvasGroup);
    AddField(dictionary, _isActive);
    AddField(dictionary, _isHovered);
    AddField(dictionary, _isRewardedOnly);
    AddField(dictionary, _itemBlackboard);
    AddField(dictionary, _itemKey);
    AddField(dictionary, _isMaxReached);
    return dictionary;
}

void UpgradeableDisplayerBlackboard::RemapRefs(const platform::RefMap& map) {
    CustomVariableBlackboard::RemapRefs(map);
    // Here the scene reference sits inside the field, so the field's initial value is remapped in
    // place.
    map.RemapInPlace(_canvasGroup.InitialValue);
}

}  // namespace varnel

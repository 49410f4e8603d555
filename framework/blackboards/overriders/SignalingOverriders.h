#pragma once

#include <memory>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/blackboards/vbos/SharedListVBO.h"
#include "framework/foundation/collections/IList.h"
#include "framework/foundation/collections/SignalingDictionary.h"
#include "framework/foundation/collections/SignalingList.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace detail {
// Writes a fresh variable of the key holding the overrider's own collection, taken in from its
// authored elements first. An overrider without a key writes nothing.
template <class TKey, class TCollection>
void ApplyOwnedCollection(BaseVariableBlackboard& blackboard, const platform::Ref<TKey>& key,
                          const std::shared_ptr<TCollection>& collection) {
    const TKey* live = key.Get();
    if (!live) return;
    auto variable = live->CreateVariable();
    variable->SetValue(collection);
    variable->Value()->InitializeIfNot();
    blackboard.SetValueOrCreateNewAndSet(*live, IVariableBlackboard::VariablePtr(std::move(variable)));
}

// Authored elements that point into the overrider's hierarchy follow it into a copy.
template <class T>
void RemapElements(const platform::RefMap& map, std::vector<platform::Ref<T>>& elements) {
    for (platform::Ref<T>& element : elements) map.RemapInPlace(element);
}
template <class T>
void RemapElements(const platform::RefMap&, std::vector<T>&) {}
}  // namespace detail

// Presets a signalling-list variable with the overrider's own list: changes made through the
// variable change that list.
template <class TAbstract, class TConcrete, class TVarKey>
class SignalingListVBO : public platform::Cloneable<SignalingListVBO<TAbstract, TConcrete, TVarKey>,
                                                    VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        detail::ApplyOwnedCollection(blackboard, _key, _list.Shared());
    }
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        detail::RemapElements(map, _list->_concreteList);
    }

    // Authored.
    platform::Ref<TVarKey> _key;
    detail::Owned<SignalingList<TAbstract, TConcrete>> _list;
};

// Presets a signalling-dictionary variable with the overrider's own dictionary.
template <class TVarKey, class TKeyAbs, class TValueAbs, class TKeyCon, class TValueCon>
class SignalingDictionaryVBO
    : public platform::Cloneable<SignalingDictionaryVBO<TVarKey, TKeyAbs, TValueAbs, TKeyCon, TValueCon>,
                                 VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        detail::ApplyOwnedCollection(blackboard, _key, _dictionary.Shared());
    }

    // Authored.
    platform::Ref<TVarKey> _key;
    detail::Owned<SignalingDictionary<TKeyAbs, TValueAbs, TKeyCon, TValueCon>> _dictionary;
};

// Presets one signalling list of scene objects under two keys: as a plain list and as the
// signalling list itself, both holding the one list object.
class GameObjectSignalingListVBO
    : public platform::Cloneable<GameObjectSignalingListVBO, VariableBlackboardOverrider> {
  public:
    using ObjectRef = platform::Ref<platform::SceneObject>;
    using List = SignalingList<ObjectRef, ObjectRef>;

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        _signalingList->InitializeIfNot();
        const std::shared_ptr<List>& list = _signalingList.Shared();
        if (const IListGameObjectCVK* key = _listCVK.Get()) {
            blackboard.SetValueOrCreateNewAndSet(*key, IVariableBlackboard::VariablePtr(key->CreateVariable(
                                                           std::shared_ptr<IList<ObjectRef>>(list))));
        }
        if (const SignalingListGameObjectCVK* key = _signalingListCVK.Get()) {
            blackboard.SetValueOrCreateNewAndSet(*key,
                                                 IVariableBlackboard::VariablePtr(key->CreateVariable(list)));
        }
    }
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        detail::RemapElements(map, _signalingList->_concreteList);
    }

    // Authored.
    detail::Owned<List> _signalingList;
    platform::Ref<IListGameObjectCVK> _listCVK;
    platform::Ref<SignalingListGameObjectCVK> _signalingListCVK;
};

}  // namespace varnel

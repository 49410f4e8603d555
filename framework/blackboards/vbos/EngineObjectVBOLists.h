/*
 * Presets blackboard variables from authored lists of keys and values, mainly references to engine
 * objects. Most of the classes only pick a key type and a value type for VarListVBO or
 * TransformListVBO, which do the work; the rest have their own ApplyOverrides. An overrider turns
 * its entries into new variables and passes them to SetValueOrCreateNewAndSet on the blackboard it
 * is given. Those that hold scene references themselves also override RemapRefs, so that a copied
 * overrider points into its own copy.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/ObjectVariableOverriders.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/foundation/collections/IList.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// The key-value lists of engine objects and other shared values: one variable per entry, made by
// its key holding the entry's value.
class GameObjectVBOList
    : public platform::Cloneable<GameObjectVBOList,
                                 VarListVBO<GameObjectCVK, platform::Ref<platform::SceneObject>>> {};
// The class names itself as the first argument of Cloneable, which thereby knows the concrete type
// to copy, and the second argument becomes its base. A further list of this kind needs only its
// own key type and value type.
class RendererVBOList
    : public platform::Cloneable<RendererVBOList,
                                 VarListVBO<RendererCVK, platform::Ref<platform::Renderer>>> {};
class ColliderVBOList
    : public platform::Cloneable<ColliderVBOList,
                                 VarListVBO<ColliderCVK, platform::Ref<platform::Collider>>> {};
class RigidbodyVBOList
    : public platform::Cloneable<RigidbodyVBOList,
                                 VarListVBO<RigidbodyCVK, platform::Ref<platform::Rigidbody>>> {};
class Rigidbody2DVBOList
    : public platform::Cloneable<Rigidbody2DVBOList,
                                 VarListVBO<Rigidbody2DCVK, platform::Ref<platform::Rigidbody2D>>> {};
class HingeJointVBOList
    : public platform::Cloneable<HingeJointVBOList,
                                 VarListVBO<HingeJointCVK, platform::Ref<platform::HingeJoint>>> {};
class FixedJointVBOList
    : public platform::Cloneable<FixedJointVBOList,
                                 VarListVBO<FixedJointCVK, platform::Ref<platform::FixedJoint>>> {};
class ConfigurableJointVBOList
    : public platform::Cloneable<
          ConfigurableJointVBOList,
          VarListVBO<ConfigurableJointCVK, platform::Ref<platform::ConfigurableJoint>>> {};
class FixedJoint2DVBOList
    : public platform::Cloneable<FixedJoint2DVBOList,
                                 VarListVBO<FixedJoint2DCVK, platform::Ref<platform::FixedJoint2D>>> {};
class DistanceJoint2DVBOList
    : public platform::Cloneable<DistanceJoint2DVBOList,
                                 VarListVBO<DistanceJoint2DCVK, platform::Ref<platform::DistanceJoint2D>>> {};
class ButtonVBOList
    : public platform::Cloneable<ButtonVBOList, VarListVBO<ButtonCVK, platform::Ref<platform::Button>>> {};
// The authored callback list itself becomes the variable's value.
class EngineEventVBOList
    : public platform::Cloneable<EngineEventVBOList,
                                 VarListVBO<EngineEventCVK, std::shared_ptr<platform::EngineEvent<>>>> {};
// The authored list object itself becomes the variable's value.
class ListGameObjectVBOList
    : public platform::Cloneable<
          ListGameObjectVBOList,
          VarListVBO<IListGameObjectCVK, std::shared_ptr<IList<platform::Ref<platform::SceneObject>>>>> {};

// A key-value entry whose value is named Point.
template <class TKey, class TTransform>
struct TransformInfo {
    // Left alone by RemapRefs, so a copy of the overrider presets the same key as the original.
    platform::Ref<TKey> Key;
    platform::Ref<TTransform> Point;
};

// Presets transform variables, one per entry.
template <class TKey, class TTransform>
class TransformListVBO : public VariableBlackboardOverrider {
  public:
    using Info = TransformInfo<TKey, TTransform>;

    // An entry without a key is skipped.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        // Entries are applied in authored order, so when a key occurs twice the later entry is
        // applied last.
        for (const Info& entry : _transforms) {
            // Only the key is checked: an entry with an empty Point still presets a variable, one
            // that refers to nothing. The explicit conversion to VariablePtr passes the new object
            // as a variable, not as a boxed value.
            if (const TKey* key = entry.Key.Get())
                blackboard.SetValueOrCreateNewAndSet(
                    *key, IVariableBlackboard::VariablePtr(key->CreateVariable(entry.Point)));
        }
    }
    // The base class remaps its own references first, then each Point follows. If a template's
    // entry points at the template's child, the copy's entry must point at the copy's child;
    // otherwise applying it would put the template's transform on the blackboard.
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        for (Info& entry : _transforms) map.RemapInPlace(entry.Point);
    }

    // Authored.
    std::vector<Info> _transforms;
};

// TransformListVBO stays a plain base, and the concrete class is added through Cloneable here.
class TransformVBOList
    : public platform::Cloneable<TransformVBOList, TransformListVBO<TransformCVK, platform::Transform>> {};
class RectTransformVBOList
    : public platform::Cloneable<RectTransformVBOList,
                                 TransformListVBO<RectTransformCVK, platform::RectTransform>> {};

// Presets text variables with the IDs of key assets, not the assets.
class GenericKeyToStringVBOList
    : public platform::Cloneable<GenericKeyToStringVBOList, VariableBlackboardOverrider> {
  public:
    using Info = KeyValueInfo<stringCVK, platform::Ref<GenericKey>>;

    // An entry without a key or without a key asset is skipped.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        for (const Info& entry : _variables) {
            const stringCVK* key = entry.Key.Get();
            const GenericKey* value = entry.Value.Get();
            // Both pointers are tested before use, because the key makes the variable and the
            // asset supplies the text. A skipped entry leaves the blackboard as it was, without an
            // empty text in its place.
            if (!key || !value) continue;
            // The ID is read at the moment of application: an asset with the ID "Fire" gives a
            // variable holding the text "Fire".
            blackboard.SetValueOrCreateNewAndSet(
                *key, IVariableBlackboard::VariablePtr(key->CreateVariable(value->ID())));
        }
    }

    // Authored.
    std::vector<Info> _variables;
};

// Presets a set of colliders, a new set filled from the authored list at every application.
class HashSetColliderVBO : public platform::Cloneable<HashSetColliderVBO, VariableBlackboardOverrider> {
  public:
    using Set = std::unordered_set<platform::Ref<platform::Collider>>;

    bool RuntimeSetValue() const { return _runtimeSetValue; }

    // Building the set from the list drops duplicates and order, so an authored list of A, B, A
    // gives a set of two. An empty list still presets an empty set. As the variable gets a set of
    // its own, later changes to that set do not reach the authored list.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        const HashSetColliderCVK* key = _key.Get();
        if (!key) return;
        blackboard.SetValueOrCreateNewAndSet(
            *key, IVariableBlackboard::VariablePtr(key->CreateVariable(Set(_value.begin(), _value.end()))));
    }
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        // The references are rewritten in place, which a vector allows; the elements of an
        // unordered_set are const and could not be changed this way.
        for (platform::Ref<platform::Collider>& collider : _value) map.RemapInPlace(collider);
    }

    // Authored.
    platform::Ref<HashSetColliderCVK> _key;
    std::vector<platform::Ref<platform::Collider>> _value;
    bool _runtimeSetValue = false;
};

}  // namespace varnel

/*
 * Presets blackboard variables from authored create fields. An overrider's ApplyOverrides hands
 * its field, or each field of its list, to detail::InstallPreset, whose overloads choose the
 * install call that fits the kind of field. RemapRefs, where overridden here, rewrites the
 * authored initial values and touches no blackboard, so it has to run before ApplyOverrides for an
 * install to see the remapped references.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/fields/CollectionCreateFields.h"
#include "framework/fields/GenericSingularVBO.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

namespace detail {
// A create field installed by an overrider: under its own rules, never with an overriding value.
template <class TKey, class TValue>
void InstallPreset(BaseVariableBlackboard& blackboard, const VariableCreateField<TKey, TValue>& field) {
    // The value argument only fills the parameter, since no override is asked for. TValue must
    // therefore be default constructible; for a shared pointer type this passes null.
    field.InstallVariableTo(blackboard, false, TValue{});
}
// Chosen for list-interface fields, which do not derive from VariableCreateField and whose install
// takes the blackboard alone.
template <class TKey, class TValue>
void InstallPreset(BaseVariableBlackboard& blackboard, const VariableCreateFieldIList<TKey, TValue>& field) {
    // Replaces the value of a key already present without telling its listeners. A Global or
    // Runtime field brings the key's empty collection instead of its initial elements.
    field.InstallVariableTo(blackboard);
}
}  // namespace detail

// Presets variables through a list of create fields, installed in list order.
template <class TKey, class TValue>
class CreateFieldListVBO : public VariableBlackboardOverrider {
  public:
    using Field = VariableCreateField<TKey, TValue>;

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        for (const Field& field : _variables) detail::InstallPreset(blackboard, field);
    }
    // The base remaps its own references first. The loop takes each field by reference because the
    // authored values are changed in place; a copy would lose the result.
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        for (Field& field : _variables) detail::RemapAuthoredValue(map, field.InitialValue);
    }

    // Authored.
    std::vector<Field> _variables;
};

class QuaternionVBOList
    : public platform::Cloneable<QuaternionVBOList, CreateFieldListVBO<QuaternionCVK, platform::Quaternion>> {
};
// The value is a shared pointer, so copying it copies the pointer and both copies refer to one
// window.
class AnimationEventWindowVBOList
    : public platform::Cloneable<
          AnimationEventWindowVBOList,
          CreateFieldListVBO<AnimationEventWindowCVK, std::shared_ptr<AnimationEventWindow>>> {};

// Presets one variable through one create field.
class DateTimeVBO : public platform::Cloneable<DateTimeVBO, VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        detail::InstallPreset(blackboard, _dateTime);
    }

    // Authored.
    VariableCreateField<DateTimeCVK, platform::DateTime> _dateTime;
};

class GameObjectVBO : public platform::Cloneable<GameObjectVBO, VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        detail::InstallPreset(blackboard, _gameObject);
    }
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        map.RemapInPlace(_gameObject.InitialValue);
    }

    // Authored.
    VariableCreateField<GameObjectCVK, platform::Ref<platform::SceneObject>> _gameObject;
};

// The whole vector is the value of a single variable under one key, not one variable per element.
class ListIntVBO : public platform::Cloneable<ListIntVBO, VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        detail::InstallPreset(blackboard, _intList);
    }

    // Authored.
    VariableCreateField<ListintCVK, std::vector<int>> _intList;
};

class ListstringVBO : public platform::Cloneable<ListstringVBO, VariableBlackboardOverrider> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        detail::InstallPreset(blackboard, _stringList);
    }

    // Authored.
    VariableCreateField<ListstringCVK, std::vector<std::string>> _stringList;
};

// Presets a list of scene objects that is the field's own list.
class GameObjectListVBO : public platform::Cloneable<GameObjectListVBO, VariableBlackboardOverrider> {
  public:
    // Unless the field is Global or Runtime, two blackboards preset from here hold the same list
    // object: an element added through one shows up in the other and in the authored list.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        detail::InstallPreset(blackboard, _list);
    }

    // Authored.
    VariableCreateFieldIList<IListGameObjectCVK, platform::Ref<platform::SceneObject>> _list;
};

class GenericKeyVBO final
    : public platform::Cloneable<GenericKeyVBO,
                                 GenericSingularVBO<GenericKeyCVK, platform::Ref<GenericKey>>> {};

}  // namespace varnel

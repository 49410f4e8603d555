#pragma once

#include "framework/fields/VarField.h"

namespace varnel {

// VarFieldRef<TVariableKey, TValue> is the variable field as a shared object: every holder of one
// (by std::shared_ptr) sees the variable any of them resolved. VarFieldRef<> is the untyped form,
// for code that learns the value type only at run time: it reaches blackboards through their
// untyped lookups and writes values boxed, with no change events.
template <class TVariableKey = void, class TValue = void>
class VarFieldRef : public VarField<TVariableKey, TValue> {
  public:
    using VarField<TVariableKey, TValue>::VarField;
    VarFieldRef() = default;
    VarFieldRef(const VarFieldRef&) = delete;
    VarFieldRef& operator=(const VarFieldRef&) = delete;
};

template <>
class VarFieldRef<void, void> : public VarFieldBase {
  public:
    // A field that names nothing until authored.
    explicit VarFieldRef(bool contributionIntended = false) : VarFieldBase(VariableFieldOptions::Direct) {
        ContributionIntended = contributionIntended;
    }
    explicit VarFieldRef(VariableFieldOptions options) : VarFieldBase(options) {}
    VarFieldRef(const VarFieldRef&) = delete;
    VarFieldRef& operator=(const VarFieldRef&) = delete;

    // As the typed field's Get, through the untyped lookup: a key the blackboard does not store is
    // a key-not-found failure and stores nothing.
    IVariable<>* Get(IVariableBlackboard* localBlackboard, IRelationObject* overridingRelation = nullptr,
                     bool useOverridingRelation = false, bool ignorable = false);
    IVariable<>* GetFromRelation(bool ignorable = false);
    IVariable<>* GetFromRelation(IRelationObject* relationObject,
                                 std::span<const platform::Ref<RelationKey>> relationStack);
    IVariable<>* GetGlobal(const platform::Object* requestingObject = nullptr);

    // Outside play nothing; otherwise the stored variable's boxed value, or nothing.
    platform::Boxed Value();
    // Stores the value boxed: no lock test, delegation or events.
    void SetValue(const platform::Boxed& value);
    platform::Boxed EditorValue();

    IVariable<>* Variable() const { return _storedVariable.get(); }
    bool IsKeyFieldNull() const { return !Key; }
    platform::Color GetValidateColor() const { return ValidateColor(static_cast<bool>(Key), UseDefault()); }

    // Authored.
    platform::Ref<CustomVariableKey<>> Key;

  private:
    auto Lookup(const CustomVariableKey<>& key) {
        return [this, &key](IVariableBlackboard& blackboard) { StoreShared(&blackboard.GetBoxed(key)); };
    }
};

}  // namespace varnel

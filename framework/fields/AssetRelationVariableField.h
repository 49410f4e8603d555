#pragma once

#include <concepts>

#include "framework/fields/ContextVariableField.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "platform/core/Errors.h"
#include "platform/objects/Time.h"

namespace varnel {

// Reaches a variable for an object held by a data asset (an attack's hit shape): each use passes
// the user's blackboard and relation object, and the field resolves globally, in that blackboard,
// or along its own relation stack. Embedded as a value; a copy taken before Get holds no variable.
template <class TVariableKey, class TValue>
requires std::derived_from<TVariableKey, CustomVariableKey<TValue>>
class AssetRelationVariableField : public detail::ContextVariableField<TVariableKey, TValue> {
  public:
    // A local lookup without a blackboard, or a relation lookup without a relation object, is a
    // NullReferenceError naming the field's key, and the binding stays.
    IVariable<TValue>* Get(IVariableBlackboard* localBlackboard, IRelationObject* relationObject) {
        const TVariableKey* key = this->Key.Get();
        if (!key) return nullptr;
        if (this->IsGlobal) return this->BindGlobal(*key);
        if (_fromRelation) return GetFromRelation(relationObject);
        if (!localBlackboard) FieldRoutes::MissingLink(*key, "no local blackboard");
        return this->Bind(key->Get(*localBlackboard));
    }
    IVariable<TValue>* GetFromRelation(IRelationObject* relationObject) {
        return this->BindAlong(relationObject, _relationStackDefiner);
    }
    using detail::ContextVariableField<TVariableKey, TValue>::GetFromRelation;

    // Outside play the type's default; otherwise the bound variable's value, else the default.
    TValue Value() const {
        if (!platform::Time::IsPlaying()) return TValue{};
        return this->Variable() ? this->Variable()->Value() : this->_defaultValue;
    }
    // A traced write of the bound variable; without one there is nothing to write to.
    void SetValue(const TValue& value) {
        if (!platform::Time::IsPlaying()) return;
        if (!this->Variable()) {
            throw platform::NullReferenceError("The field of " +
                                               (this->Key ? this->Key->ID() : std::string("no key")) +
                                               " has no variable to write to");
        }
        this->Variable()->SetValue(value);
    }

    bool IsKeyFieldNull() const { return !this->Key; }
    bool FromRelation() const { return _fromRelation; }
    bool FromRelationOrUseDefault() const { return _fromRelation || _useDefault; }
    bool ShouldGlobal() const { return this->IsGlobal && !_fromRelation; }

    // Authored.
    bool _useDefault = false;  // an authoring hint only
    bool _fromRelation = false;
    ExactRelationStackDefinitionSetup _relationStackDefiner;
};

}  // namespace varnel

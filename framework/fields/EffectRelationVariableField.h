#pragma once

#include <concepts>
#include <cstdint>

#include "framework/fields/ContextVariableField.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/states/IEffectState.h"
#include "platform/objects/Time.h"

namespace varnel {

// Reaches a variable of one of an effect's mains (its source, its target or the main that runs
// it), in that main's own blackboard or along a relation stack from it. Embedded in effect states
// as a value, resolved when they are entered; a copy taken before Get holds no variable.
template <class TVariableKey, class TValue>
requires std::derived_from<TVariableKey, CustomVariableKey<TValue>>
class EffectRelationVariableField : public detail::ContextVariableField<TVariableKey, TValue> {
  public:
    enum class MainType : int32_t { Source = 0, Target = 1, Executor = 2 };

    // `fromRelation` and `setup` give a stack to a field without one of its own. A chosen main that
    // is absent, or is no blackboard owner (direct) or relation object (relation), is a
    // NullReferenceError naming the field's key, and the binding stays.
    IVariable<TValue>* Get(IEffectState& effectState, bool fromRelation = false,
                           const ExactRelationStackDefinitionSetup& setup = {}) {
        const TVariableKey* key = this->Key.Get();
        if (!key) return nullptr;
        if (this->IsGlobal) return this->BindGlobal(*key);
        if (_useDefault) return nullptr;
        IMainBehaviour* main;
        switch (_byType) {
            case MainType::Source:
                main = effectState.Source();
                break;
            case MainType::Target:
                main = effectState.Target();
                break;
            case MainType::Executor:
                main = effectState.Main();
                break;
            default:
                return this->Variable();
        }
        if (!main) FieldRoutes::MissingLink(*key, "no main of the effect to start from");
        if (_fromRelation || fromRelation) {
            auto* relationObject = KGameObjectExtension::ComponentInterfaceAs<IRelationObject>(main);
            if (!relationObject) FieldRoutes::MissingLink(*key, "a main that is no relation object");
            return GetFromRelation(relationObject, _fromRelation ? _relation : setup);
        }
        auto* owner = KGameObjectExtension::ComponentInterfaceAs<IVariableBlackboardOwner>(main);
        if (!owner) FieldRoutes::MissingLink(*key, "a main that owns no blackboard");
        return this->Bind(key->Get(owner->VariableBlackboard()));
    }
    IVariable<TValue>* GetFromRelation(IRelationObject* relationObject,
                                       const ExactRelationStackDefinitionSetup& setup) {
        return this->BindAlong(relationObject, setup);
    }
    using detail::ContextVariableField<TVariableKey, TValue>::GetFromRelation;

    // Outside play the type's default; otherwise the bound variable's value unless the default is
    // used, else the default.
    TValue Value() const {
        if (!platform::Time::IsPlaying()) return TValue{};
        if (!_useDefault && this->Variable()) return this->Variable()->Value();
        return this->_defaultValue;
    }
    // With the default used the value is kept there, and a bound variable takes it in any case.
    void SetValue(const TValue& value) {
        if (!platform::Time::IsPlaying()) return;
        if (_useDefault) this->_defaultValue = value;
        if (this->Variable()) this->Variable()->SetValue(value);
    }

    bool ShouldGlobal() const { return this->IsGlobal && !_useDefault; }
    bool FromRelationAndNotDefault() const { return _fromRelation && !_useDefault; }

    // Authored.
    MainType _byType = MainType::Source;
    bool _fromRelation = false;
    bool _useDefault = false;
    ExactRelationStackDefinitionSetup _relation;
};

}  // namespace varnel

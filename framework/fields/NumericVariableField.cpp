#include "framework/fields/NumericVariableField.h"

#include "framework/fields/FieldLines.h"
#include "framework/mains/relations/FieldRoutes.h"
#include "platform/objects/Time.h"

namespace varnel {

INumericVariable* NumericVariableField::Get(IMainBehaviour* mainBehaviour,
                                            IRelationObject* overridingRelation, bool useOverridingRelation) {
    if (!mainBehaviour) return GetGlobal(nullptr);
    return Get(FieldRoutes::OwnOrComponentBlackboard(*mainBehaviour), overridingRelation,
               useOverridingRelation);
}

// The routes of the typed fields, with the untyped lookup at their end; a broken link throws
// before anything is bound.
INumericVariable* NumericVariableField::Get(IVariableBlackboard* localBlackboard,
                                            IRelationObject* overridingRelation, bool useOverridingRelation) {
    const CustomVariableKey<>* key = Key.Get();
    if (!key) return nullptr;
    const RelationStackDefinition* definer = _relationStackDefiner.Get();
    auto local = [&]() -> IVariableBlackboard& {
        if (!localBlackboard) FieldRoutes::MissingLink(*key, "no local blackboard");
        return *localBlackboard;
    };
    if (IsGlobal) {
        if (!ByActorCVK) {
            if (!BlackboardKey) FieldRoutes::MissingLink(*key, "no global blackboard key");
            return Bind(&key->GetGlobalBoxed(*BlackboardKey));
        }
        Actor& actor = FieldRoutes::GlobalActor(ActorCVK.Get(), BlackboardKey.Get(), *key);
        return BindIn(_fromRelation ? FieldRoutes::ActorRelativeBlackboard(actor, definer, *key)
                                    : FieldRoutes::OwnBlackboard(actor),
                      *key);
    }
    if (!_fromRelation) return BindIn(local(), *key);
    if (ByActorCVK) {
        Actor& actor = FieldRoutes::HeldActor(ActorCVK.Get(), local(), *key);
        return BindIn(FieldRoutes::ActorRelativeBlackboard(actor, definer, *key), *key);
    }
    if (!useOverridingRelation) return GetFromRelation();
    return BindIn(FieldRoutes::OverridingRelativeBlackboard(overridingRelation, definer, *key), *key);
}

INumericVariable* NumericVariableField::GetFromRelation() {
    const CustomVariableKey<>* key = Key.Get();
    if (!key) return nullptr;
    return BindIn(FieldRoutes::DefinerBlackboard(_relationStackDefiner.Get(), *key), *key);
}

INumericVariable* NumericVariableField::GetFromRelation(
    IRelationObject* relationObject, std::span<const platform::Ref<RelationKey>> relationStack) {
    const CustomVariableKey<>* key = Key.Get();
    if (!key) return nullptr;
    return BindIn(FieldRoutes::LinkedOwnerMainBlackboard(relationObject, relationStack, *key), *key);
}

INumericVariable* NumericVariableField::GetGlobal(const platform::Object* requestingObject) {
    const CustomVariableKey<>* key = Key.Get();
    if (!IsGlobal) {
        FieldLines::NotGlobal(key, requestingObject);
        return nullptr;
    }
    if (!key) return nullptr;
    if (!BlackboardKey) FieldRoutes::MissingLink(*key, "no global blackboard key");
    return Bind(&key->GetGlobalBoxed(*BlackboardKey));
}

float NumericVariableField::Value() const {
    if (!platform::Time::IsPlaying()) return 0.0f;
    return _variable ? _variable->GetFloatValue() : _defaultValue;
}

void NumericVariableField::SetValue(float value) {
    if (!platform::Time::IsPlaying()) return;
    if (_variable) {
        _variable->SetWithFloat(value);
    } else {
        _defaultValue = value;
    }
}

INumericVariable* NumericVariableField::BindIn(IVariableBlackboard& blackboard,
                                               const CustomVariableKey<>& key) {
    return Bind(&key.GetCustomVariableBoxed(blackboard));
}

INumericVariable* NumericVariableField::Bind(IVariable<>* variable) {
    _variable = dynamic_cast<INumericVariable*>(variable);
    _keep = _variable ? variable->weak_from_this().lock() : nullptr;
    return _variable;
}

}  // namespace varnel

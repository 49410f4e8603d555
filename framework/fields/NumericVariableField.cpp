#include "framework/fields/NumericVariableField.h"

#include "framework/fields/FieldLines.h"
#include "framework/mains/FieldRoutes.h"
#include "platform/core/Errors.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {
[[noreturn]] void ThrowRelativeRouteUnavailable() {
    throw platform::NotSupportedError(
        "This numeric field reaches its blackboard through an actor or a relation, which cannot be resolved "
        "here");
}
}  // namespace

INumericVariable* NumericVariableField::Get(IMainBehaviour* mainBehaviour,
                                            IRelationObject* overridingRelation, bool useOverridingRelation) {
    if (!mainBehaviour) return GetGlobal(nullptr);
    return Get(FieldRoutes::OwnOrComponentBlackboard(*mainBehaviour), overridingRelation,
               useOverridingRelation);
}

INumericVariable* NumericVariableField::Get(IVariableBlackboard* localBlackboard,
                                            IRelationObject* overridingRelation, bool useOverridingRelation) {
    (void)overridingRelation;
    (void)useOverridingRelation;
    const CustomVariableKey<>* key = Key.Get();
    if (!key) return nullptr;
    if (IsGlobal) {
        if (ByActorCVK) ThrowRelativeRouteUnavailable();
        if (!BlackboardKey) throw platform::NullReferenceError("The field names no global blackboard");
        return Bind(&key->GetGlobalBoxed(*BlackboardKey));
    }
    if (_fromRelation) ThrowRelativeRouteUnavailable();
    if (!localBlackboard) throw platform::NullReferenceError("A local numeric field needs a blackboard");
    return Bind(&key->GetCustomVariableBoxed(*localBlackboard));
}

INumericVariable* NumericVariableField::GetGlobal(const platform::Object* requestingObject) {
    const CustomVariableKey<>* key = Key.Get();
    if (!IsGlobal) {
        FieldLines::NotGlobal(key, requestingObject);
        return nullptr;
    }
    if (!key) return nullptr;
    if (!BlackboardKey) throw platform::NullReferenceError("The field names no global blackboard");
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

INumericVariable* NumericVariableField::Bind(IVariable<>* variable) {
    _variable = dynamic_cast<INumericVariable*>(variable);
    _keep = _variable ? variable->weak_from_this().lock() : nullptr;
    return _variable;
}

}  // namespace varnel

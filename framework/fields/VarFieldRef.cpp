/*
 * Binds a field to a variable found through untyped blackboard lookups, then reads and writes that
 * variable as boxed values. The getters leave their result in the shared `_storedVariable`, which
 * `Value`, `SetValue` and `EditorValue` use without looking anything up, so a getter has to bind
 * the field first.
 */
#include "framework/fields/VarFieldRef.h"

#include "platform/objects/Time.h"

namespace varnel {

IVariable<>* VarFieldRef<>::Get(IVariableBlackboard* localBlackboard, IRelationObject* overridingRelation,
                                bool useOverridingRelation, bool ignorable) {
    _variableNullChecked = false;
    const CustomVariableKey<>* key = Key.Get();
    // These early exits return nullptr but leave `_storedVariable` as it was, so a variable bound
    // earlier stays bound.
    if (!key || UseDefault()) return nullptr;
    if (!IsGlobal() && !localBlackboard) return nullptr;
    Resolve(*key, localBlackboard, overridingRelation, useOverridingRelation, ignorable, Lookup(*key),
            [&] { return key->CreateBaseVariable(); });
    return _storedVariable.get();
}

IVariable<>* VarFieldRef<>::GetFromRelation(bool ignorable) {
    const CustomVariableKey<>* key = Key.Get();
    if (!key) return nullptr;
    ResolveFromDefiner(*key, ignorable, Lookup(*key));
    return _storedVariable.get();
}

IVariable<>* VarFieldRef<>::GetFromRelation(IRelationObject* relationObject,
                                            std::span<const platform::Ref<RelationKey>> relationStack) {
    const CustomVariableKey<>* key = Key.Get();
    if (!key) return nullptr;
    // `Lookup` only builds a callable; the second pair of parentheses runs it on the linked
    // blackboard, which fills `_storedVariable`.
    Lookup (*key)(FieldRoutes::LinkedOwnerMainBlackboard(relationObject, relationStack, *key));
    return _storedVariable.get();
}

IVariable<>* VarFieldRef<>::GetGlobal(const platform::Object* requestingObject) {
    const CustomVariableKey<>* key = Key.Get();
    // Tested before the key, so a non-global field is reported even when its key is null.
    if (!IsGlobal()) {
        FieldLines::NotGlobal(key, requestingObject);
        return nullptr;
    }
    if (!key) return nullptr;
    if (!BlackboardKey) throw platform::NullReferenceError("The field names no global blackboard");
    StoreShared(&key->GetGlobalBoxed(*BlackboardKey));
    return _storedVariable.get();
}

platform::Boxed VarFieldRef<>::Value() {
    if (!platform::Time::IsPlaying()) return {};
    if (RecordSaysStored()) return _storedVariable->BoxedValue();
    if (!UseDefault() && !IntentionalNull() && !CanBeNull() && Key) FieldLines::VariableNull(Key->ID());
    return {};
}

void VarFieldRef<>::SetValue(const platform::Boxed& value) {
    if (!platform::Time::IsPlaying()) return;
    if (RecordSaysStored()) {
        _storedVariable->SetBoxedValue(value);
    } else if (!UseDefault() && !CanBeNull() && Key) {
        FieldLines::VariableNull(Key->ID());
    }
}

// Reads as `Value` does, but never logs a missing variable.
platform::Boxed VarFieldRef<>::EditorValue() {
    if (!platform::Time::IsPlaying()) return {};
    return RecordSaysStored() ? _storedVariable->BoxedValue() : platform::Boxed();
}

}  // namespace varnel

#include "framework/blackboards/ScriptableVariableBlackboard.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace varnel {

namespace {
// The held variable, else the one indexed under the key's ID, else a new one; an entry without a
// variable is never written.
IVariable<>* EntryToWrite(VariableStore& store, IVariableBlackboard& owner,
                          const IVariableKeyProvider<>& key) {
    IVariableBlackboard::VariablePtr* entry = store.FindOrIndexed(key);
    if (!entry) {
        store.CreateAdd(owner, key);
        entry = store.FindOrIndexed(key);
        if (!entry) throw platform::KeyNotFoundError("No variable is held under the key " + key.VariableID());
    }
    return entry->get();
}

IVariableBlackboard::VariablePtr FrameworkOnly(IVariableBlackboard::VariablePtr variable) {
    return dynamic_cast<CustomVariable<>*>(variable.get()) ? std::move(variable) : nullptr;
}
}  // namespace

void ScriptableVariableBlackboard::ApplyOverrideBlackboards() {
    if (_isOverridesApplied) return;
    for (const platform::Ref<CustomVariableBlackboard>& reference : _overrideVariableBlackboards) {
        CustomVariableBlackboard* other = reference.Get();
        if (!other) continue;
        other->EnsureDictionary();
        other->ApplyOverrideBlackboards();
        ApplyValueOverrideFromOther(*other);
    }
    _isOverridesApplied = true;
}

void ScriptableVariableBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                             const VariablePtr& variable) {
    if (!variable) throw platform::ArgumentError("No variable was given for the key " + key.VariableID());
    if (IVariable<>* held = EntryToWrite(_store, *this, key)) held->SetBoxedValue(variable->BoxedValue());
}

void ScriptableVariableBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                             const platform::Boxed& value) {
    if (IVariable<>* held = EntryToWrite(_store, *this, key)) held->SetBoxedValue(value);
}

IVariable<>& ScriptableVariableBlackboard::GetBoxed(const IVariableKeyProvider<>& key) {
    VariablePtr* held = _store.Find(key);
    if (!held || !*held)
        throw platform::KeyNotFoundError("No variable is held under the key " + key.VariableID());
    return **held;
}

void ScriptableVariableBlackboard::ReplaceOrCreateAdd(const IVariableKeyProvider<>& key,
                                                      VariablePtr variable) {
    _store.Replace(key, FrameworkOnly(std::move(variable)));
}

void ScriptableVariableBlackboard::InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) {
    _store.Insert(key, std::move(variable));
    OnDictionaryUpdate();
}

IVariable<>* ScriptableVariableBlackboard::GetTyped(const IVariableKeyProvider<>& key,
                                                    bool canBeAddedAtRuntime, VariableMaker makeVariable) {
    (void)canBeAddedAtRuntime;
    (void)makeVariable;
    if (VariablePtr* held = _store.Find(key)) return dynamic_cast<CustomVariable<>*>(held->get());
    platform::Log::Error("Key = " + key.VariableID() + " not contained in " + ToString() +
                             " this was a required Get() operation.",
                         this);
    return nullptr;
}

IVariable<>* ScriptableVariableBlackboard::GetTypedByID(const std::string& keyId, platform::Type valueType) {
    const std::optional<DictionaryKey> key = _store.TypedKeyByID(keyId, valueType);
    return key ? GetTyped(key->Get(), false, nullptr) : nullptr;
}

}  // namespace varnel

/*
 * Serves the variables of an asset blackboard that is prepared in two lazy stages, first the
 * dictionary and then the decoration overrides. Operations that go by a key object build the
 * dictionary before they touch the store, while a typed lookup also starts the second stage. Such
 * a lookup asks the store first and the finders after it, so a stored variable hides one that a
 * finder could supply.
 */
#include "framework/blackboards/InheritedScriptableVariableBlackboard.h"

#include <utility>

#include "platform/core/Log.h"

namespace varnel {

void InheritedScriptableVariableBlackboard::CreateInitialDictionary() {
    for (const platform::Ref<SOVariableFinder>& finder : _variableFinders) {
        // Empty slots in the authored list are skipped. Typed lookups build first, so the finders
        // have been through this loop before they are asked for a key.
        if (SOVariableFinder* live = finder.Get()) live->InitializeIfNot();
    }
    _store.Reset(CreateBlackboard());
    if (_store.IndexAll()) _isInitialized = true;
}

void InheritedScriptableVariableBlackboard::ApplyOverrideBlackboards() {
    EnsureDictionary();
    // The second flag stops recursion: a decoration that calls back in while it applies would
    // otherwise start the whole pass again.
    if (_isOverridesApplied || _isApplyingOverrides) return;
    _isApplyingOverrides = true;
    try {
        OnBeforeApplyDecorationOverrides();
        for (const platform::Ref<SOVariableBlackboardOverrider>& decoration : _decorationOverrides) {
            if (SOVariableBlackboardOverrider* live = decoration.Get()) live->ApplyOverrides(*this);
        }
        OnAfterApplyDecorationOverrides();
    } catch (...) {
        // A failed pass leaves _isOverridesApplied false, so the next typed lookup starts over
        // from the first decoration, and those that had already succeeded run a second time.
        _isApplyingOverrides = false;
        throw;
    }
    _isApplyingOverrides = false;
    _isOverridesApplied = true;
}

void InheritedScriptableVariableBlackboard::SetValueOrCreateNewAndSet(const std::string& key,
                                                                      platform::Type type,
                                                                      const platform::Boxed& defaultValue) {
    _store.SetOrCreateByID(*this, key, type, defaultValue, [this] { EnsureDictionary(); });
}

void InheritedScriptableVariableBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                                      const VariablePtr& variable) {
    // This test comes before the null check, so a key with an empty ID is ignored even when no
    // variable is given. Both checks precede the build, so a rejected call does not trigger it.
    if (key.VariableID().empty()) return;
    if (!variable) throw platform::ArgumentError("No variable was given for the key " + key.VariableID());
    EnsureDictionary();
    _store.SetOrAdopt(key, variable);
}

void InheritedScriptableVariableBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                                      const platform::Boxed& value) {
    EnsureDictionary();
    _store.SetOrCreate(*this, key, value);
}

IVariable<>& InheritedScriptableVariableBlackboard::GetBoxed(const IVariableKeyProvider<>& key) {
    EnsureDictionary();
    // Decorations are not applied on this path, so a boxed read made before them sees the values
    // as first built.
    return _store.Logged(key, *this);
}

void InheritedScriptableVariableBlackboard::ReplaceOrCreateAdd(const IVariableKeyProvider<>& key,
                                                               VariablePtr variable) {
    EnsureDictionary();
    _store.Replace(key, std::move(variable));
}

void InheritedScriptableVariableBlackboard::InsertVariable(const IVariableKeyProvider<>& key,
                                                           VariablePtr variable) {
    EnsureDictionary();
    _store.Insert(key, std::move(variable));
}

IVariable<>* InheritedScriptableVariableBlackboard::GetTyped(const IVariableKeyProvider<>& key,
                                                             bool canBeAddedAtRuntime,
                                                             VariableMaker makeVariable) {
    EnsureDictionary();
    // During a pass a nested lookup goes straight to the store and sees what the decorations have
    // preset so far.
    if (!_isOverridesApplied && !_isApplyingOverrides) ApplyOverrideBlackboards();
    if (VariablePtr* held = _store.Find(key)) return held->get();
    if (IVariable<>* found = nullptr; VariableFinders::Find(*this, _variableFinders, key, found))
        return found;
    if (canBeAddedAtRuntime && makeVariable) {
        if (VariablePtr made = makeVariable(key)) SetValueOrCreateNewAndSet(key, made);
    }
    platform::Log::Error("Key = " + key.VariableID() + " not contained in " + Name() +
                             " this was a required Get(IVariableKeyProvider<T> key) operation.",
                         this);
    return nullptr;
}

IVariable<>* InheritedScriptableVariableBlackboard::GetTypedByID(const std::string& keyId,
                                                                 platform::Type valueType) {
    const std::optional<DictionaryKey> key = _store.TypedKeyByID(keyId, valueType);
    // Going on through GetTyped gives lookups by ID the same overrides. No maker is passed, so
    // they never add a variable.
    return key ? GetTyped(key->Get(), false, nullptr) : nullptr;
}

}  // namespace varnel

/*
 * Keeps a blackboard's variables in a store that is built when first needed, and applies overrides
 * to it as a separate step. The listed override blackboards push their values in first and the
 * overriders at the override location follow, so these can write over what was pushed. A typed
 * lookup applies pending overrides, then asks the store before the finders. Two flags keep the
 * override step from repeating or re-entering itself, and a chain shared by all blackboards
 * describes a loop between them.
 */
#include "framework/blackboards/CustomVariableBlackboard.h"

#include <utility>

#include "framework/blackboards/LookupChain.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {
// The blackboards applying their override blackboards, outermost first.
LookupChain& OverrideApplications() {
    // One chain serves every blackboard, because a loop runs through several of them.
    static LookupChain chain;
    return chain;
}

// Callers check this before they touch the store, so a null variable throws with nothing built or
// changed.
void RequireVariable(const IVariableBlackboard::VariablePtr& variable, const IVariableKeyProvider<>& key) {
    if (!variable) throw platform::ArgumentError("No variable was given for the key " + key.VariableID());
}
}  // namespace

KeyDictionary& CustomVariableBlackboard::Dictionary() {
    EnsureDictionary();
    return _store.Dictionary();
}

void CustomVariableBlackboard::CreateInitialDictionary() {
    for (const platform::Ref<VariableFinder>& finder : _variableFinders) {
        // Finders are made ready before the variables are built; a reference whose finder is gone
        // is skipped.
        if (VariableFinder* live = finder.Get()) live->InitializeIfNot();
    }
    _store.Reset(CreateBlackboard());
    // When indexing reports failure, _isInitialized is left as it was, although the new dictionary
    // is already in the store.
    if (!_store.IndexAll()) return;
    _isInitialized = true;
}

void CustomVariableBlackboard::ApplyOverrideBlackboards() {
    EnsureDictionary();
    // A nested call returns at once while the outer one is at work, so an overrider that asks for
    // this step again does not restart it.
    if (_isOverridesApplied || _isApplyingOverrides) return;
    _isApplyingOverrides = true;
    // Keeps this blackboard on the chain while its overrides are applied, so a loop found further
    // down can be spelled out in the log.
    LookupChain::Scope applying(OverrideApplications(), this, nullptr, Name());
    try {
        for (const platform::Ref<CustomVariableBlackboard>& reference : _overrideBlackboards) {
            CustomVariableBlackboard* other = reference.Get();
            if (!other) continue;
            other->PushOverridesInto(*this);
        }
        if (platform::Transform* location = _overriderLocation.Get()) {
            for (VariableBlackboardOverrider* overrider :
                 location->GetComponents<VariableBlackboardOverrider>()) {
                overrider->ApplyOverrides(*this);
            }
        }
    } catch (...) {
        // Clears only the in-progress flag, so a failed step can be tried again. Values pushed
        // before the exception stay in place.
        _isApplyingOverrides = false;
        throw;
    }
    _isApplyingOverrides = false;
    _isOverridesApplied = true;
}

void CustomVariableBlackboard::PushOverridesInto(IVariableBlackboard& blackboard) {
    // A loop back to a blackboard still applying is cut there: it pushes what it holds.
    if (_isApplyingOverrides) {
        // Say A takes overrides from B and B from A. Applying A makes B apply its own, which asks
        // A to push while A is still applying; A logs the loop and hands over what it has, where
        // another round would recurse without end.
        platform::Log::Error("Override blackboards loop: " + OverrideApplications().LoopText(this, nullptr),
                             GetSceneObject());
    } else {
        // Its own overrides come first, so a chain carries through: what C pushes into B goes on
        // from B into A.
        EnsureDictionary();
        ApplyOverrideBlackboards();
    }
    OverrideBlackboard(blackboard);
}

void CustomVariableBlackboard::CreateAdd(const IVariableKeyProvider<>& key) {
    EnsureDictionary();
    _store.CreateAdd(*this, key);
}

void CustomVariableBlackboard::CreateAdd(const std::string& key, platform::Type type,
                                         const platform::Boxed& defaultValue) {
    EnsureDictionary();
    _store.CreateAdd(*this, key, type, defaultValue);
}

void CustomVariableBlackboard::SetValueOrCreateNewAndSet(const std::string& key, platform::Type type,
                                                         const platform::Boxed& defaultValue) {
    // Building is passed as a callback, which leaves it to the store when to call for it; the
    // neighbouring methods build up front.
    _store.SetOrCreateByID(*this, key, type, defaultValue, [this] { EnsureDictionary(); });
}

void CustomVariableBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                         const VariablePtr& variable) {
    RequireVariable(variable, key);
    EnsureDictionary();
    _store.SetOrAdopt(key, variable);
}

void CustomVariableBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                         const platform::Boxed& value) {
    EnsureDictionary();
    _store.SetOrCreate(*this, key, value);
}

IVariable<>* CustomVariableBlackboard::GetTyped(const IVariableKeyProvider<>& key, bool canBeAddedAtRuntime,
                                                VariableMaker makeVariable) {
    EnsureDictionary();
    // An overrider may read this blackboard while it applies its overrides.
    if (!_isOverridesApplied && !_isApplyingOverrides) ApplyOverrideBlackboards();
    // The store is asked before the finders, so a variable held here hides one that a finder could
    // reach under the same key.
    if (VariablePtr* held = _store.Find(key)) return held->get();
    if (IVariable<>* found = nullptr; VariableFinders::Find(*this, _variableFinders, key, found))
        return found;
    if (canBeAddedAtRuntime && makeVariable) {
        if (VariablePtr made = makeVariable(key)) SetValueOrCreateNewAndSet(key, made);
    }
    // A blackboard without a transform, or one at the root of its scene, gets an empty parent name
    // in the message.
    const platform::Transform* parent = GetTransform() ? GetTransform()->Parent() : nullptr;
    platform::Log::Error("Key = " + key.VariableID() + " not contained in " + Name() + " with parent " +
                             (parent ? parent->Name() : std::string()) +
                             " this was a required Get(IVariableKeyProvider<T> key) operation.",
                         GetSceneObject());
    return nullptr;
}

IVariable<>* CustomVariableBlackboard::GetTypedByID(const std::string& keyId, platform::Type valueType) {
    const std::optional<DictionaryKey> key = _store.TypedKeyByID(keyId, valueType);
    // An ID that yields no typed key gives null without the error GetTyped logs. Otherwise the
    // lookup goes through GetTyped with making new variables turned off.
    return key ? GetTyped(key->Get(), false, nullptr) : nullptr;
}

// Unlike GetTyped, this neither applies pending overrides nor asks the finders itself.
IVariable<>& CustomVariableBlackboard::GetBoxed(const IVariableKeyProvider<>& key) {
    EnsureDictionary();
    return _store.Logged(key, *this);
}

platform::OrderedMap<std::string, IVariableBlackboard::VariablePtr>
CustomVariableBlackboard::StringKeyDictionary() {
    EnsureDictionary();
    return _store.StringKeyDictionary();
}

std::vector<IVariableBlackboard::VariablePtr> CustomVariableBlackboard::Variables() {
    EnsureDictionary();
    return _store.Variables();
}

std::vector<VariablePseudo> CustomVariableBlackboard::VariablePseudos() {
    EnsureDictionary();
    return _store.VariablePseudos();
}

bool CustomVariableBlackboard::HasKey(const IVariableKeyProvider<>& key, bool withFinders) {
    EnsureDictionary();
    if (_store.Find(key)) return true;
    // Finders are asked only when the store has no such key and the caller wants them; with
    // withFinders false the answer covers this blackboard's own variables alone.
    return withFinders && VariableFinders::CanFind(*this, _variableFinders, key);
}

void CustomVariableBlackboard::OverrideBlackboard(IVariableBlackboard& blackboard) {
    EnsureDictionary();
    _store.OverrideInto(blackboard);
}

void CustomVariableBlackboard::ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, VariablePtr variable) {
    RequireVariable(variable, key);
    EnsureDictionary();
    _store.Replace(key, std::move(variable));
}

void CustomVariableBlackboard::InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) {
    RequireVariable(variable, key);
    EnsureDictionary();
    // Refuses a different key with an ID already in use, since a lookup by ID could not tell the
    // two apart. A key that is itself already held passes this check and is left to the store's
    // Insert.
    if (!_store.Find(key) && _store.HasID(key.VariableID())) {
        throw platform::DuplicateKeyError("Another key is held under the ID " + key.VariableID());
    }
    _store.Insert(key, std::move(variable));
}

void CustomVariableBlackboard::ApplyValueOverrideFromOther(IVariableBlackboard& other) {
    EnsureDictionary();
    // The roles turn round here: the other blackboard writes its variables into this one. The
    // override flags stay untouched, so overrides still pending are applied later and can write
    // over these values.
    other.OverrideBlackboard(*this);
}

}  // namespace varnel

#include "framework/blackboards/CustomVariableBlackboard.h"

#include <utility>

#include "framework/blackboards/LookupChain.h"
#include "framework/blackboards/VariableBlackboardOverrider.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {
// How a key is written in log lines: a key asset as the object it is, any other key by its ID.
std::string KeyText(const IVariableKeyProvider<>& key) {
    if (const auto* asset = dynamic_cast<const CustomVariableKey<>*>(&key)) return asset->ToString();
    return key.VariableID();
}

// The blackboards applying their override blackboards, outermost first.
LookupChain& OverrideApplications() {
    static LookupChain chain;
    return chain;
}

void RequireVariable(const IVariableBlackboard::VariablePtr& variable, const IVariableKeyProvider<>& key) {
    if (!variable) throw platform::ArgumentError("No variable was given for the key " + key.VariableID());
}
}  // namespace

KeyDictionary& CustomVariableBlackboard::Dictionary() {
    EnsureDictionary();
    return _dictionary;
}

void CustomVariableBlackboard::CreateInitialDictionary() {
    for (const platform::Ref<VariableFinder>& finder : _variableFinders) {
        if (VariableFinder* live = finder.Get()) live->InitializeIfNot();
    }
    _dictionary = CreateBlackboard();
    _idToProviderDictionary = KeyIDIndex();
    for (const auto& [key, variable] : _dictionary) {
        const std::string id = key->VariableID();
        if (id.empty()) {
            const auto* asset = dynamic_cast<const CustomVariableKey<>*>(&key.Get());
            platform::Log::Error("ID should not be null " + (asset ? asset->ToString() : std::string()),
                                 asset);
            return;
        }
        if (!_idToProviderDictionary.try_emplace(id, key).second) {
            throw platform::DuplicateKeyError("An item with the same key has already been added. Key: " + id);
        }
    }
    _isInitialized = true;
}

void CustomVariableBlackboard::ApplyOverrideBlackboards() {
    EnsureDictionary();
    if (_isOverridesApplied || _isApplyingOverrides) return;
    _isApplyingOverrides = true;
    LookupChain::Scope applying(OverrideApplications(), this, nullptr, Name());
    try {
        for (const platform::Ref<CustomVariableBlackboard>& reference : _overrideBlackboards) {
            CustomVariableBlackboard* other = reference.Get();
            if (!other) continue;
            // A loop back to a blackboard still applying is cut there: it pushes what it holds.
            if (other->_isApplyingOverrides) {
                platform::Log::Error(
                    "Override blackboards loop: " + OverrideApplications().LoopText(other, nullptr),
                    GetSceneObject());
            } else {
                other->EnsureDictionary();
                other->ApplyOverrideBlackboards();
            }
            ApplyValueOverrideFromOther(*other);
        }
        if (platform::Transform* location = _overriderLocation.Get()) {
            for (VariableBlackboardOverrider* overrider :
                 location->GetComponents<VariableBlackboardOverrider>()) {
                overrider->ApplyOverrides(*this);
            }
        }
    } catch (...) {
        _isApplyingOverrides = false;
        throw;
    }
    _isApplyingOverrides = false;
    _isOverridesApplied = true;
}

void CustomVariableBlackboard::CreateAdd(const IVariableKeyProvider<>& key) {
    EnsureDictionary();
    if (_idToProviderDictionary.contains(key.VariableID()) || FindHeld(key)) {
        platform::Log::Message("Already added " + KeyText(key));
        return;
    }
    const auto* asset = dynamic_cast<const CustomVariableKey<>*>(&key);
    if (!asset) {
        CreateAdd(key.VariableID(), key.ValueType());
        return;
    }
    AddEntry(DictionaryKey::Store(key), CreateAssignedVariable(asset->ValueType(), key));
}

void CustomVariableBlackboard::CreateAdd(const std::string& key, platform::Type type,
                                         const platform::Boxed& defaultValue) {
    EnsureDictionary();
    if (_idToProviderDictionary.contains(key)) {
        platform::Log::Message("Already added " + key);
        return;
    }
    const DictionaryKey stored = DictionaryKey::Store(VariablePseudo(key, type));
    std::shared_ptr<CustomVariable<>> variable = CreateAssignedVariable(type, stored.Get());
    // An absent default leaves the value type's own; a value of another type fails before
    // anything is added.
    if (defaultValue.HasValue() && !defaultValue.IsNullReference()) variable->SetBoxedValue(defaultValue);
    AddEntry(stored, std::move(variable));
}

void CustomVariableBlackboard::SetValueOrCreateNewAndSet(const std::string& key, platform::Type type,
                                                         const platform::Boxed& defaultValue) {
    auto indexed = _idToProviderDictionary.find(key);
    if (indexed == _idToProviderDictionary.end()) {
        CreateAdd(key, type, defaultValue);
        return;
    }
    const DictionaryKey found = indexed->second;
    VariableOf(_dictionary.Find(found), found.Get()).SetBoxedValue(defaultValue);
}

void CustomVariableBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                         const VariablePtr& variable) {
    RequireVariable(variable, key);
    EnsureDictionary();
    if (VariablePtr* held = FindHeldOrIndexed(key)) {
        VariableOf(held, key).SetBoxedValue(variable->BoxedValue());
        return;
    }
    AddEntry(DictionaryKey::Store(key), variable);
}

void CustomVariableBlackboard::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                         const platform::Boxed& value) {
    EnsureDictionary();
    VariablePtr* held = FindHeldOrIndexed(key);
    if (!held) {
        CreateAdd(key);
        held = FindHeldOrIndexed(key);
    }
    if (!held) throw platform::KeyNotFoundError("No variable is held under the key " + key.VariableID());
    VariableOf(held, key).SetBoxedValue(value);
}

IVariable<>* CustomVariableBlackboard::GetTyped(const IVariableKeyProvider<>& key, bool canBeAddedAtRuntime,
                                                VariableMaker makeVariable) {
    EnsureDictionary();
    // An overrider may read this blackboard while it applies its overrides.
    if (!_isOverridesApplied && !_isApplyingOverrides) ApplyOverrideBlackboards();
    if (VariablePtr* held = FindHeld(key)) return held->get();
    if (IVariable<>* found = nullptr; VariableFinders::Find(*this, _variableFinders, key, found))
        return found;
    if (canBeAddedAtRuntime && makeVariable) {
        if (VariablePtr made = makeVariable(key)) SetValueOrCreateNewAndSet(key, made);
    }
    const platform::Transform* parent = GetTransform() ? GetTransform()->Parent() : nullptr;
    platform::Log::Error("Key = " + key.VariableID() + " not contained in " + Name() + " with parent " +
                             (parent ? parent->Name() : std::string()) +
                             " this was a required Get(IVariableKeyProvider<T> key) operation.",
                         GetSceneObject());
    return nullptr;
}

IVariable<>* CustomVariableBlackboard::GetTypedByID(const std::string& keyId, platform::Type valueType) {
    auto indexed = _idToProviderDictionary.find(keyId);
    if (indexed == _idToProviderDictionary.end()) {
        throw platform::KeyNotFoundError("No key is indexed under the ID " + keyId);
    }
    // A copy: a rebuild below replaces the index, and the copy keeps a pseudo key alive.
    const DictionaryKey key = indexed->second;
    // A pseudo key is never a typed key, whatever value type it names.
    if (key.Pseudo() || key->ValueType() != valueType) {
        platform::Log::Error("Type mismatched key type = " + key->ValueType().FullName() +
                             " generic = " + valueType.FullName());
        return nullptr;
    }
    return GetTyped(key.Get(), false, nullptr);
}

IVariable<>& CustomVariableBlackboard::GetBoxed(const IVariableKeyProvider<>& key) {
    EnsureDictionary();
    VariablePtr* held = FindHeld(key);
    if (!held) {
        platform::Log::Error(key.VariableID(), this);
        throw platform::KeyNotFoundError("No variable is held under the key " + key.VariableID());
    }
    return VariableOf(held, key);
}

platform::OrderedMap<std::string, IVariableBlackboard::VariablePtr>
CustomVariableBlackboard::StringKeyDictionary() {
    EnsureDictionary();
    platform::OrderedMap<std::string, VariablePtr> variables;
    variables.Reserve(_dictionary.Count());
    for (const auto& [key, variable] : _dictionary) variables.Set(key->VariableID(), variable);
    return variables;
}

std::vector<IVariableBlackboard::VariablePtr> CustomVariableBlackboard::Variables() {
    EnsureDictionary();
    std::vector<VariablePtr> variables;
    variables.reserve(_dictionary.Count());
    for (const auto& [key, variable] : _dictionary) variables.push_back(variable);
    return variables;
}

std::vector<VariablePseudo> CustomVariableBlackboard::VariablePseudos() {
    EnsureDictionary();
    std::vector<VariablePseudo> pseudos;
    pseudos.reserve(_dictionary.Count());
    for (const auto& [key, variable] : _dictionary) pseudos.emplace_back(key->VariableID(), key->ValueType());
    return pseudos;
}

bool CustomVariableBlackboard::HasKey(const IVariableKeyProvider<>& key, bool withFinders) {
    EnsureDictionary();
    if (FindHeld(key)) return true;
    return withFinders && VariableFinders::CanFind(*this, _variableFinders, key);
}

void CustomVariableBlackboard::OverrideBlackboard(IVariableBlackboard& blackboard) {
    EnsureDictionary();
    // The receiver may be this very blackboard or may adopt into one that feeds back here.
    const std::vector<KeyDictionary::Entry> entries(_dictionary.begin(), _dictionary.end());
    for (const auto& [key, variable] : entries) {
        if (variable) blackboard.SetValueOrCreateNewAndSet(key.Get(), variable);
    }
}

void CustomVariableBlackboard::ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, VariablePtr variable) {
    RequireVariable(variable, key);
    EnsureDictionary();
    if (VariablePtr* held = FindHeldOrIndexed(key)) {
        *held = std::move(variable);
        return;
    }
    AddEntry(DictionaryKey::Store(key), std::move(variable));
}

void CustomVariableBlackboard::InsertVariable(const IVariableKeyProvider<>& key, VariablePtr variable) {
    RequireVariable(variable, key);
    EnsureDictionary();
    if (VariablePtr* held = FindHeld(key)) {
        *held = std::move(variable);
        return;
    }
    if (_idToProviderDictionary.contains(key.VariableID())) {
        throw platform::DuplicateKeyError("Another key is held under the ID " + key.VariableID());
    }
    AddEntry(DictionaryKey::Store(key), std::move(variable));
}

void CustomVariableBlackboard::ApplyValueOverrideFromOther(IVariableBlackboard& other) {
    EnsureDictionary();
    other.OverrideBlackboard(*this);
}

IVariableBlackboard::VariablePtr* CustomVariableBlackboard::FindHeldOrIndexed(
    const IVariableKeyProvider<>& key) {
    if (VariablePtr* held = FindHeld(key)) return held;
    auto indexed = _idToProviderDictionary.find(key.VariableID());
    return indexed == _idToProviderDictionary.end() ? nullptr : _dictionary.Find(indexed->second);
}

void CustomVariableBlackboard::AddEntry(const DictionaryKey& key, VariablePtr variable) {
    _dictionary.Add(key, std::move(variable));
    _idToProviderDictionary.insert_or_assign(key->VariableID(), key);
}

IVariable<>& CustomVariableBlackboard::VariableOf(VariablePtr* entry,
                                                  const IVariableKeyProvider<>& key) const {
    if (!entry || !*entry)
        throw platform::NullReferenceError("No variable is held under the key " + key.VariableID());
    return **entry;
}

}  // namespace varnel

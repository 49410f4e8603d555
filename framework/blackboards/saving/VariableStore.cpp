/*
 * Keeps a blackboard's variables in a dictionary from key object to variable, with an index from
 * ID to key so that a lookup can fall back from the object to its ID. Add and CreateAdd write both
 * maps and Remove clears both, while Reset leaves the index empty for IndexAll to fill.
 * CreateAssignedVariable picks the class of a new variable and ties it to its owner and key. The
 * setters write into the variable already held, whereas Replace and Insert swap the variable
 * object itself.
 */
#include "framework/blackboards/saving/VariableStore.h"

#include <utility>

#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/ListVariable.h"
#include "framework/variables/PreconfiguredVariableFactory.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace varnel {

std::shared_ptr<CustomVariable<>> CreateAssignedVariable(platform::Type valueType,
                                                         const IVariableKeyProvider<>& key,
                                                         IVariableBlackboard& owner) {
    using SceneObjectList = std::shared_ptr<std::vector<platform::Ref<platform::SceneObject>>>;
    std::shared_ptr<CustomVariable<>> variable;
    const auto* typedKey = dynamic_cast<const CustomVariableKey<>*>(&key);
    // Tested before the key is asked, so a list of scene object references gets this class even
    // when a typed key of the same type is passed.
    if (valueType == platform::TypeOf<SceneObjectList>()) {
        variable = std::make_shared<GameObjectConcreteListVariable>();
    } else if (typedKey && typedKey->ValueType() == valueType) {
        // The key knows whether it holds its type as itself or through a shared pointer; the type
        // alone does not tell.
        variable = std::dynamic_pointer_cast<CustomVariable<>>(typedKey->CreateBaseVariable());
    } else {
        variable = PreconfiguredVariableFactory::Create(valueType);
    }
    // A failed cast above leaves a null pointer that ends here too; without the test the two
    // assignments below would dereference it.
    if (!variable) {
        throw platform::NotSupportedError("No variable class is known for the value type " +
                                          (valueType ? valueType.FullName() : std::string("(none)")));
    }
    variable->AssignedBlackboard = &owner;
    variable->SetAssignedKey(&key);
    return variable;
}

IVariable<>& VariableByID(IVariableBlackboard& blackboard, const std::string& id) {
    // This map is local and ends on return, so the returned reference lasts only as long as
    // something else, such as the blackboard, still holds the variable.
    platform::OrderedMap<std::string, IVariableBlackboard::VariablePtr> variables =
        blackboard.StringKeyDictionary();
    const IVariableBlackboard::VariablePtr* variable = variables.Find(id);
    if (!variable || !*variable) throw platform::KeyNotFoundError("No variable is held under the ID " + id);
    return **variable;
}

std::string KeyText(const IVariableKeyProvider<>& key) {
    if (const auto* asset = dynamic_cast<const CustomVariableKey<>*>(&key)) return asset->ToString();
    return key.VariableID();
}

void VariableStore::Reset(KeyDictionary dictionary) {
    _dictionary = std::move(dictionary);
    // Lookups by ID miss every key of the new dictionary until IndexAll has run over it.
    _index = KeyIDIndex();
}

// Adds to the index as it stands, so a second run over the same keys without a Reset throws at the
// first one. Keys passed before an early stop remain indexed.
bool VariableStore::IndexAll() {
    for (const auto& [key, variable] : _dictionary) {
        const std::string id = key->VariableID();
        if (id.empty()) {
            const auto* asset = dynamic_cast<const CustomVariableKey<>*>(&key.Get());
            platform::Log::Error("ID should not be null " + (asset ? asset->ToString() : std::string()),
                                 asset);
            return false;
        }
        if (!_index.try_emplace(id, key).second) {
            throw platform::DuplicateKeyError("An item with the same key has already been added. Key: " + id);
        }
    }
    return true;
}

// The result is null when neither way leads to an entry, which includes an indexed key that the
// dictionary no longer holds. An entry that is found can still hold an empty pointer.
IVariableBlackboard::VariablePtr* VariableStore::FindOrIndexed(const IVariableKeyProvider<>& key) {
    if (VariablePtr* held = Find(key)) return held;
    auto indexed = _index.find(key.VariableID());
    return indexed == _index.end() ? nullptr : _dictionary.Find(indexed->second);
}

void VariableStore::Add(const IVariableKeyProvider<>& key, VariablePtr variable) {
    const DictionaryKey stored = DictionaryKey::Store(key);
    _dictionary.Add(stored, std::move(variable));
    // An ID that was already indexed now leads to the new key, while the older entry stays in the
    // dictionary. Callers that must not let this happen test HasID first.
    _index.insert_or_assign(stored->VariableID(), stored);
}

void VariableStore::CreateAdd(IVariableBlackboard& owner, const IVariableKeyProvider<>& key) {
    // Either test alone can miss: another key object may carry the ID, and a held key may have
    // changed its ID since it was indexed.
    if (HasID(key.VariableID()) || Find(key)) {
        platform::Log::Message("Already added " + KeyText(key));
        return;
    }
    if (!dynamic_cast<const CustomVariableKey<>*>(&key)) {
        CreateAdd(owner, key.VariableID(), key.ValueType(), {});
        return;
    }
    Add(key, CreateAssignedVariable(key.ValueType(), key, owner));
}

void VariableStore::CreateAdd(IVariableBlackboard& owner, const std::string& id, platform::Type type,
                              const platform::Boxed& defaultValue) {
    if (HasID(id)) {
        platform::Log::Message("Already added " + id);
        return;
    }
    // The variable is assigned the key inside `stored`, because the VariablePseudo built here is a
    // temporary that ends with this statement.
    const DictionaryKey stored = DictionaryKey::Store(VariablePseudo(id, type));
    std::shared_ptr<CustomVariable<>> variable = CreateAssignedVariable(type, stored.Get(), owner);
    // An absent default leaves the value type's own; a value of another type fails before
    // anything is added.
    if (defaultValue.HasValue() && !defaultValue.IsNullReference()) variable->SetBoxedValue(defaultValue);
    _dictionary.Add(stored, std::move(variable));
    _index.insert_or_assign(id, stored);
}

void VariableStore::SetOrCreateByID(IVariableBlackboard& owner, const std::string& id, platform::Type type,
                                    const platform::Boxed& defaultValue,
                                    const std::function<void()>& beforeCreate) {
    auto indexed = _index.find(id);
    if (indexed == _index.end()) {
        // May fill the store. If that brings in `id`, the CreateAdd below only logs and the given
        // value is not applied.
        if (beforeCreate) beforeCreate();
        CreateAdd(owner, id, type, defaultValue);
        return;
    }
    // For an indexed ID the value is handed on as given, even an absent or null one, which
    // CreateAdd would skip.
    const DictionaryKey found = indexed->second;
    VariablePtr* entry = _dictionary.Find(found);
    if (!entry || !*entry) throw platform::NullReferenceError("No variable is held under the key " + id);
    (*entry)->SetBoxedValue(defaultValue);
}

std::optional<DictionaryKey> VariableStore::TypedKeyByID(const std::string& id,
                                                         platform::Type valueType) const {
    auto indexed = _index.find(id);
    if (indexed == _index.end()) throw platform::KeyNotFoundError("No key is indexed under the ID " + id);
    const DictionaryKey& key = indexed->second;
    // A pseudo key is never a typed key, whatever value type it names.
    if (key.Pseudo() || key->ValueType() != valueType) {
        platform::Log::Error("Type mismatched key type = " + key->ValueType().FullName() +
                             " generic = " + valueType.FullName());
        return std::nullopt;
    }
    return key;
}

namespace {
// Turns a missing entry and an entry without a variable into the same exception, so callers can
// write through the result without a test of their own.
IVariable<>& HeldVariable(IVariableBlackboard::VariablePtr* entry, const IVariableKeyProvider<>& key) {
    if (!entry || !*entry)
        throw platform::NullReferenceError("No variable is held under the key " + key.VariableID());
    return **entry;
}
}  // namespace

void VariableStore::SetOrAdopt(const IVariableKeyProvider<>& key, const VariablePtr& variable) {
    if (VariablePtr* held = FindOrIndexed(key)) {
        // Only the value crosses over, so whoever holds or watches the held variable keeps the
        // same object. `variable` must not be null here.
        HeldVariable(held, key).SetBoxedValue(variable->BoxedValue());
        return;
    }
    Add(key, variable);
}

void VariableStore::SetOrCreate(IVariableBlackboard& owner, const IVariableKeyProvider<>& key,
                                const platform::Boxed& value) {
    VariablePtr* held = FindOrIndexed(key);
    if (!held) {
        CreateAdd(owner, key);
        // Looked up again because CreateAdd returns nothing. The way by ID matters for a pseudo
        // key, which CreateAdd stores as a new key rather than as the caller's object.
        held = FindOrIndexed(key);
    }
    // Still null when the ID is indexed but its key is gone from the dictionary, since CreateAdd
    // then only logs.
    if (!held) throw platform::KeyNotFoundError("No variable is held under the key " + key.VariableID());
    HeldVariable(held, key).SetBoxedValue(value);
}

void VariableStore::Replace(const IVariableKeyProvider<>& key, VariablePtr variable) {
    if (VariablePtr* held = FindOrIndexed(key)) {
        *held = std::move(variable);
        return;
    }
    Add(key, std::move(variable));
}

// Unlike Replace, this does not ask the index. When only the index knows the ID, a second entry is
// added and Add points the index at the new key.
void VariableStore::Insert(const IVariableKeyProvider<>& key, VariablePtr variable) {
    if (VariablePtr* held = Find(key)) {
        *held = std::move(variable);
        return;
    }
    Add(key, std::move(variable));
}

IVariable<>& VariableStore::Logged(const IVariableKeyProvider<>& key, const platform::Object& context) {
    VariablePtr* held = Find(key);
    if (!held) {
        platform::Log::Error(key.VariableID(), &context);
        throw platform::KeyNotFoundError("No variable is held under the key " + key.VariableID());
    }
    return HeldVariable(held, key);
}

void VariableStore::AddNew(const IVariableKeyProvider<>& key, VariablePtr variable) {
    if (Find(key) || HasID(key.VariableID())) {
        throw platform::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                          key.VariableID());
    }
    Add(key, std::move(variable));
}

platform::OrderedMap<std::string, IVariableBlackboard::VariablePtr> VariableStore::StringKeyDictionary()
    const {
    platform::OrderedMap<std::string, VariablePtr> variables;
    variables.Reserve(_dictionary.Count());
    for (const auto& [key, variable] : _dictionary) variables.Set(key->VariableID(), variable);
    return variables;
}

std::vector<IVariableBlackboard::VariablePtr> VariableStore::Variables() const {
    std::vector<VariablePtr> variables;
    variables.reserve(_dictionary.Count());
    // An empty entry is passed on as an empty pointer, so the result matches VariablePseudos
    // position by position.
    for (const auto& [key, variable] : _dictionary) variables.push_back(variable);
    return variables;
}

std::vector<VariablePseudo> VariableStore::VariablePseudos() const {
    std::vector<VariablePseudo> pseudos;
    pseudos.reserve(_dictionary.Count());
    for (const auto& [key, variable] : _dictionary) pseudos.emplace_back(key->VariableID(), key->ValueType());
    return pseudos;
}

void VariableStore::OverrideInto(IVariableBlackboard& blackboard) const {
    // The receiver may be this very store's blackboard or adopt into one that feeds back here.
    const std::vector<KeyDictionary::Entry> entries(_dictionary.begin(), _dictionary.end());
    for (const auto& [key, variable] : entries) {
        if (variable) blackboard.SetValueOrCreateNewAndSet(key.Get(), variable);
    }
}

void VariableStore::Remove(const IVariableKeyProvider<>& key) {
    // Borrowed from the caller's key, so it can still be compared in the index scan below after
    // the dictionary entry is gone.
    const DictionaryKey borrowed = DictionaryKey::Borrow(key);
    if (!_dictionary.Find(borrowed)) {
        platform::Log::Error("Key " + key.VariableID() + " doesn't exist!");
        return;
    }
    _dictionary.Remove(borrowed);
    if (_index.erase(key.VariableID()) > 0) return;
    // Reached when the key's ID is not in the index. A key indexed as "A" whose ID is now "B"
    // erases nothing above, and this scan drops the entry under "A" by its key.
    std::erase_if(_index, [&](const auto& entry) { return entry.second == borrowed; });
}

}  // namespace varnel

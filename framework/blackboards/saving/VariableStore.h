#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/blackboards/KeyDictionary.h"
#include "framework/variables/CustomVariable.h"
#include "platform/core/Boxed.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Type.h"

namespace varnel {

// A new variable of the class chosen for the value type, assigned to `owner` and to `key` (a key
// asset or a pseudo key); a value type without a variable class is not supported.
std::shared_ptr<CustomVariable<>> CreateAssignedVariable(platform::Type valueType,
                                                         const IVariableKeyProvider<>& key,
                                                         IVariableBlackboard& owner);

// The key dictionary and ID index of a blackboard with the operations every framework blackboard
// performs the same way on them; the blackboards add when they build and what they adopt.
class VariableStore {
  public:
    using VariablePtr = IVariableBlackboard::VariablePtr;

    KeyDictionary& Dictionary() { return _dictionary; }
    const KeyIDIndex& Index() const { return _index; }
    // Both maps replaced, the dictionary by `dictionary`.
    void Reset(KeyDictionary dictionary = {});
    // Indexes every key of the dictionary; false (after the "ID should not be null " error) at the
    // first key without an ID. A second key with one ID is a duplicate-key failure.
    bool IndexAll();

    VariablePtr* Find(const IVariableKeyProvider<>& key) {
        return _dictionary.Find(DictionaryKey::Borrow(key));
    }
    // The entry of the key object, else of the key indexed under its ID.
    VariablePtr* FindOrIndexed(const IVariableKeyProvider<>& key);
    bool HasID(const std::string& id) const { return _index.contains(id); }
    // Adds the entry and indexes its key's ID.
    void Add(const IVariableKeyProvider<>& key, VariablePtr variable);

    // "Already added " when the key or its ID is present; a pseudo key is created by its ID.
    void CreateAdd(IVariableBlackboard& owner, const IVariableKeyProvider<>& key);
    void CreateAdd(IVariableBlackboard& owner, const std::string& id, platform::Type type,
                   const platform::Boxed& defaultValue);
    // The indexed key's variable takes the value; an ID not indexed is created, after
    // `beforeCreate` (a blackboard built on first use builds there, so the index is read as it
    // stood and a built dictionary that holds the ID answers "Already added ").
    void SetOrCreateByID(IVariableBlackboard& owner, const std::string& id, platform::Type type,
                         const platform::Boxed& defaultValue, const std::function<void()>& beforeCreate = {});
    // The key indexed under the ID, when it is a typed key of `valueType` (a pseudo key never is);
    // nothing after the "Type mismatched key type = " error. An ID not indexed is a key-not-found
    // failure. The copy keeps a pseudo key alive while the caller works on the store.
    std::optional<DictionaryKey> TypedKeyByID(const std::string& id, platform::Type valueType) const;

    // The held variable (of the key, else of the key indexed under its ID) takes the given
    // variable's value; a missing key adopts the variable object itself, which is then shared.
    void SetOrAdopt(const IVariableKeyProvider<>& key, const VariablePtr& variable);
    // The held variable takes the value; a missing key is created first through the key.
    void SetOrCreate(IVariableBlackboard& owner, const IVariableKeyProvider<>& key,
                     const platform::Boxed& value);
    // Stores the variable under the key, or the key indexed under its ID, or adds it.
    void Replace(const IVariableKeyProvider<>& key, VariablePtr variable);
    // Stores the variable under the key object itself, or adds it.
    void Insert(const IVariableKeyProvider<>& key, VariablePtr variable);
    // The held variable; a missing key is logged by its ID (with `context`) and is a key-not-found
    // failure, an empty entry a null-reference one.
    IVariable<>& Logged(const IVariableKeyProvider<>& key, const platform::Object& context);
    // Adds a new entry; a present key or ID is a duplicate-key failure.
    void AddNew(const IVariableKeyProvider<>& key, VariablePtr variable);

    platform::OrderedMap<std::string, VariablePtr> StringKeyDictionary() const;
    std::vector<VariablePtr> Variables() const;
    std::vector<VariablePseudo> VariablePseudos() const;
    // Every entry with a variable goes to the other blackboard, in key order.
    void OverrideInto(IVariableBlackboard& blackboard) const;
    // "Key " + ID + " doesn't exist!" for a missing key; otherwise the entry and its index entry
    // (by ID, or by the key object when its ID changed) go.
    void Remove(const IVariableKeyProvider<>& key);

  private:
    KeyDictionary _dictionary;
    KeyIDIndex _index;
};

// The variable under the ID in the blackboard's StringKeyDictionary; a missing ID (or an empty
// entry) is a key-not-found failure.
IVariable<>& VariableByID(IVariableBlackboard& blackboard, const std::string& id);

// How a key is written in log lines: a key asset as the object it is, any other key by its ID.
std::string KeyText(const IVariableKeyProvider<>& key);

}  // namespace varnel

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/variables/VariablePseudo.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/OrderedMap.h"

namespace varnel {

// A key of a blackboard's key dictionary: key assets (and any other key object) by identity,
// pseudo keys by value. A stored pseudo key is owned, and every copy of the entry shares it, so the
// dictionary key and the ID-index entry are one and the same record.
class DictionaryKey {
  public:
    // An entry to keep: a pseudo key is copied into the entry, any other key is referred to.
    static DictionaryKey Store(const IVariableKeyProvider<>& key) {
        if (const auto* pseudo = platform::InterfaceCast<const VariablePseudo>(&key)) {
            auto owned = std::make_shared<const VariablePseudo>(*pseudo);
            const VariablePseudo* address = owned.get();
            return DictionaryKey(address, address, std::move(owned));
        }
        return DictionaryKey(&key, nullptr, nullptr);
    }
    // A look-up form that copies nothing; it must not outlive `key`.
    static DictionaryKey Borrow(const IVariableKeyProvider<>& key) {
        return DictionaryKey(&key, platform::InterfaceCast<const VariablePseudo>(&key), nullptr);
    }

    const IVariableKeyProvider<>& Get() const { return *_key; }
    const IVariableKeyProvider<>* operator->() const { return _key; }
    // The pseudo record, or nullptr for a key object.
    const VariablePseudo* Pseudo() const { return _pseudo; }

    bool operator==(const DictionaryKey& other) const {
        if (_pseudo && other._pseudo) return *_pseudo == *other._pseudo;
        return _key == other._key;
    }
    size_t Hash() const { return _pseudo ? _pseudo->Hash() : std::hash<const void*>()(_key); }

  private:
    DictionaryKey(const IVariableKeyProvider<>* key, const VariablePseudo* pseudo,
                  std::shared_ptr<const VariablePseudo> owned)
        : _key(key), _pseudo(pseudo), _owned(std::move(owned)) {}

    // Key assets live as long as the asset store; pseudo keys are owned here.
    const IVariableKeyProvider<>* _key;
    const VariablePseudo* _pseudo;
    std::shared_ptr<const VariablePseudo> _owned;
};

struct DictionaryKeyHash {
    size_t operator()(const DictionaryKey& key) const noexcept { return key.Hash(); }
};

// The key dictionary, in the order the keys were added.
using KeyDictionary =
    platform::OrderedMap<DictionaryKey, IVariableBlackboard::VariablePtr, DictionaryKeyHash>;
// The ID index: a key's VariableID to the very key the variable is stored under.
using KeyIDIndex = std::unordered_map<std::string, DictionaryKey>;

}  // namespace varnel

#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/blackboards/InjectableAssets.h"
#include "framework/foundation/collections/KeyPairs.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace varnel {

class CD_ItemCountConfig;

// What every inventory offers: counts by item key text and their change events.
class IInventory {
  public:
    using CountEvent = platform::Event<const std::string&, int>;
    using KeyEvent = platform::Event<const std::string&>;

    virtual ~IInventory() = default;
    virtual const std::string& DisplayName() const = 0;
    virtual CountEvent& onItemAdded() = 0;
    virtual CountEvent& onItemRemoved() = 0;
    virtual KeyEvent& onKeyAdded() = 0;
    virtual KeyEvent& onKeyRemoved() = 0;
    virtual platform::Event<>& onRemoveAll() = 0;
    virtual int GetItemCount(const std::string& key) const = 0;
    virtual int TotalItemCount() = 0;
    virtual int ItemKeyCount() = 0;
    virtual bool ContainsKey(const std::string& key) const = 0;
    virtual bool CanAddItem(const std::string& key, int count) const = 0;
    virtual bool CanRemoveItem(const std::string& key, int count) const = 0;
    virtual int AddItem(const std::string& key, int count) = 0;
    virtual int RemoveItem(const std::string& key, int count) = 0;
    virtual void RemoveAll() = 0;
    virtual void Initialize(const StringIntDictionary* defaults) = 0;
    virtual std::vector<std::string> AvailableItemKeys() = 0;
};

// Counts items by key: the player's coins, bought items and unlocked abilities are all entries of
// one inventory. Counts are 32-bit; a sum beyond that range stays at its limit, with a warning
// naming the key. Lives as the value of a blackboard variable and is saved with it.
class InventoryData : public IInventory {
  public:
    // A copy holds the counts and settings and no listeners.

    const std::string& DisplayName() const override { return _displayName; }
    CountEvent& onItemAdded() override { return _onItemAdded; }
    CountEvent& onItemRemoved() override { return _onItemRemoved; }
    // New totals, after the added or removed event: the key's total as it stands then, with what
    // those listeners changed.
    CountEvent& onItemChanged() { return _onItemChanged; }
    // No operation raises it.
    KeyEvent& onKeyAdded() override { return _onKeyAdded; }
    KeyEvent& onKeyRemoved() override { return _onKeyRemoved; }
    platform::Event<>& onRemoveAll() override { return _onRemoveAll; }

    // 0 for an absent key.
    int GetItemCount(const std::string& key) const override {
        const int32_t* count = _itemDictionary.Find(key);
        return count ? *count : 0;
    }
    // The sum of all counts, kept within the 32-bit range.
    int TotalItemCount() override;
    // Keys with a count of 0 included.
    int ItemKeyCount() override { return static_cast<int>(_itemDictionary.Count()); }
    bool ContainsKey(const std::string& key) const override { return _itemDictionary.Find(key) != nullptr; }
    bool CanAddItem(const std::string&, int) const override { return true; }
    bool CanRemoveItem(const std::string& key, int count) const override {
        const int32_t* held = _itemDictionary.Find(key);
        return held && *held >= count;
    }
    // Adds any amount, negative ones included, to the count (a new key starts at 0 without a key
    // event); raises added with the amount, then changed with the total. Returns the amount.
    int AddItem(const std::string& key, int count) override;
    // Removes at most what is held; an absent key logs "Key no longer exists" and removes nothing.
    // Raises removed with the amount, then changed with the total; with auto-removal a count still 0
    // after those listeners then removes the key (key-removed). Returns the amount removed.
    int RemoveItem(const std::string& key, int count) override;
    // Stores the count; a new key is stored silently. A rise raises added, a fall removed (both
    // with the difference), then changed. Never removes a key. Returns the count.
    int SetItemCount(const std::string& key, int count);
    int SetItemCount(const IKeyProvider<std::string>& provider, int count) {
        return SetItemCount(provider.Key(), count);
    }
    // Every count to 0 (every key gone with auto-removal), then remove-all once; no other event.
    void RemoveAll() override;
    // A new dictionary holding a copy of the defaults, when given; no event.
    void Initialize(const StringIntDictionary* defaults) override;
    std::vector<std::string> AvailableItemKeys() override;

    // The configuration operations raise no events.
    void AddItemsFromConfig(const CD_ItemCountConfig& config);
    void SetItemsFromConfig(const CD_ItemCountConfig& config);
    void RemoveItemsByConfig(const CD_ItemCountConfig& config);
    void EqualizeFromConfig(const CD_ItemCountConfig& config);

    // The dictionary into its stored text and back; a key that is not UTF-8 is reported and left out
    // of the text, and an entry of the text that is no count is reported with its key and skipped
    // (inside a StoredRead, which then counts the entry as not read back). A line names the
    // inventory by its display name, or, without one, by the holder of the read under way. A text
    // that is no table of counts (no JSON, or nested past JsonValue::MaxDepth) is a
    // SerializationError: a stored inventory whose counts cannot be read is not read back, and its
    // holder keeps what it held.
    void Serialize();
    void Deserialize();
    void OnBeforeSerialize() { Serialize(); }
    void OnAfterDeserialize() { Deserialize(); }

    const StringIntDictionary& Items() const { return _itemDictionary; }

    // Persisted.
    std::string _serializedJson_itemDictionary;
    std::vector<platform::Ref<platform::Object>> _serializedObject_itemDictionary;
    bool _autoRemoveKeysOnZeroAmount = false;
    std::string _displayName;

  private:
    // The count plus the amount, held at the 32-bit limit it would pass (with one warning).
    static int32_t Sum(const std::string& key, int32_t count, int64_t amount);
    int32_t& Slot(const std::string& key);

    StringIntDictionary _itemDictionary;
    CountEvent _onItemAdded;
    CountEvent _onItemRemoved;
    CountEvent _onItemChanged;
    KeyEvent _onKeyAdded;
    KeyEvent _onKeyRemoved;
    platform::Event<> _onRemoveAll;
};

// The stored form: the counts as the dictionary's text, the display name and the auto-removal flag.
// A mistyped name or flag keeps its default, with a line naming it; the counts are read all the same.
void to_json(nlohmann::json& json, const InventoryData& inventory);
void from_json(const nlohmann::json& json, InventoryData& inventory);

}  // namespace varnel

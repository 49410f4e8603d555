#include "framework/ui/InventoryData.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "framework/foundation/serialization/StoredFields.h"
#include "framework/foundation/serialization/StoredRead.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "framework/ui/CD_ItemCountConfig.h"
#include "platform/core/Log.h"
#include "platform/io/JsonFile.h"
#include "platform/io/JsonNumber.h"
#include "platform/io/JsonValue.h"

namespace varnel {

namespace {

// An inventory behind a shared pointer (the value of its blackboard variable) is written whole
// and can be read back into an untyped value.
[[maybe_unused]] const bool kRegistered = [] {
    VSerialization::RegisterDerived<InventoryData, InventoryData>();
    VSerialization::RegisterType<std::shared_ptr<InventoryData>>();
    return true;
}();

// How the lines name the inventory: by its display name, or, for one without, by where it is read from.
std::string OwnerOf(const std::string& displayName) {
    const std::string_view holder = StoredRead::Holder();
    if (displayName.empty() && !holder.empty()) return "Inventory " + std::string(holder);
    return "Inventory '" + displayName + "'";
}

// A key no stored text can hold costs only its own count, with one line naming it.
std::string CountsText(const StringIntDictionary& items, const std::string& displayName) {
    nlohmann::json counts = nlohmann::json::object();
    for (const auto& [key, count] : items) {
        if (std::string_view why = platform::JsonFile::WhyEntryUnwritable(key, count); !why.empty()) {
            platform::Log::Error(OwnerOf(displayName) + ": the entry '" + key +
                                 "' is not written: " + std::string(why));
            continue;
        }
        counts[key] = count;
    }
    return counts.dump();
}

}  // namespace

int32_t InventoryData::Sum(const std::string& key, int32_t count, int64_t amount) {
    const int64_t sum = int64_t{count} + amount;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    if (sum > kMax || sum < kMin) {
        const int64_t limit = sum > kMax ? kMax : kMin;
        platform::Log::Warning("The count of " + key + " passes the 32-bit range and stays at " +
                               std::to_string(limit));
        return static_cast<int32_t>(limit);
    }
    return static_cast<int32_t>(sum);
}

int32_t& InventoryData::Slot(const std::string& key) {
    // One look-up for a present key; only a new key pays for the insertion.
    if (int32_t* held = _itemDictionary.Find(key)) return *held;
    return _itemDictionary[key];
}

int InventoryData::TotalItemCount() {
    int64_t total = 0;
    for (int32_t count : _itemDictionary.Values()) total += count;
    return static_cast<int>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int InventoryData::AddItem(const std::string& key, int count) {
    int32_t& held = Slot(key);
    held = Sum(key, held, count);
    _onItemAdded.Raise(key, count);
    // A listener may have changed the count since: the total is the one that stands now.
    _onItemChanged.Raise(key, GetItemCount(key));
    return count;
}

int InventoryData::RemoveItem(const std::string& key, int count) {
    int32_t* held = _itemDictionary.Find(key);
    if (!held) {
        platform::Log::Message("Key no longer exists");
        return 0;
    }
    // A negative request is taken as asked; only a count below 0 is prevented. The negation is taken
    // in 64 bits, where the most negative request has a positive counterpart.
    const int amount = int64_t{*held} - count < 0 ? *held : count;
    *held = Sum(key, *held, -int64_t{amount});
    _onItemRemoved.Raise(key, amount);
    _onItemChanged.Raise(key, GetItemCount(key));
    // Listeners may have refilled the key or removed it already: it goes only when it still stands
    // at 0 after them.
    const int32_t* left = _itemDictionary.Find(key);
    if (_autoRemoveKeysOnZeroAmount && left && *left == 0) {
        _itemDictionary.Remove(key);
        _onKeyRemoved.Raise(key);
    }
    return amount;
}

int InventoryData::SetItemCount(const std::string& key, int count) {
    int32_t* held = _itemDictionary.Find(key);
    const int old = held ? *held : count;
    Slot(key) = count;
    // Differences are taken in 64 bits: a change across the whole range is reported at its limit.
    const int64_t change = int64_t{count} - old;
    const auto reported = static_cast<int>(
        std::clamp<int64_t>(change < 0 ? -change : change, 0, std::numeric_limits<int32_t>::max()));
    if (change > 0) _onItemAdded.Raise(key, reported);
    if (change < 0) _onItemRemoved.Raise(key, reported);
    if (change != 0) _onItemChanged.Raise(key, GetItemCount(key));
    return count;
}

void InventoryData::RemoveAll() {
    const std::vector<std::string> keys = AvailableItemKeys();
    for (const std::string& key : keys) {
        if (_autoRemoveKeysOnZeroAmount) {
            _itemDictionary.Remove(key);
        } else {
            _itemDictionary.Set(key, 0);
        }
    }
    _onRemoveAll.Raise();
}

void InventoryData::Initialize(const StringIntDictionary* defaults) {
    _itemDictionary = defaults ? *defaults : StringIntDictionary();
}

std::vector<std::string> InventoryData::AvailableItemKeys() {
    std::vector<std::string> keys;
    keys.reserve(_itemDictionary.Count());
    for (const std::string& key : _itemDictionary.Keys()) keys.push_back(key);
    return keys;
}

void InventoryData::AddItemsFromConfig(const CD_ItemCountConfig& config) {
    for (const auto& [key, count] : config.GetDictionary()) {
        int32_t& held = Slot(key);
        held = Sum(key, held, count);
    }
}

void InventoryData::SetItemsFromConfig(const CD_ItemCountConfig& config) {
    for (const auto& [key, count] : config.GetDictionary()) Slot(key) = count;
}

void InventoryData::RemoveItemsByConfig(const CD_ItemCountConfig& config) {
    const StringIntDictionary removed = config.GetDictionary();
    for (const std::string& key : removed.Keys()) _itemDictionary.Remove(key);
}

void InventoryData::EqualizeFromConfig(const CD_ItemCountConfig& config) {
    _itemDictionary = config.GetDictionary();
}

void InventoryData::Serialize() {
    _serializedJson_itemDictionary = CountsText(_itemDictionary, _displayName);
    _serializedObject_itemDictionary.clear();
}

void InventoryData::Deserialize() {
    _itemDictionary.Clear();
    if (_serializedJson_itemDictionary.empty()) return;
    const nlohmann::json counts = platform::JsonValue::ParseOrDiscarded(_serializedJson_itemDictionary);
    // Nothing of the counts can be had: the reader's caller keeps what it held, and the text.
    if (!counts.is_object())
        throw SerializationError(OwnerOf(_displayName) + ": the stored counts are not a table");
    for (const auto& [key, value] : counts.items()) {
        if (std::optional<int32_t> count = platform::JsonNumber::Read<int32_t>(value)) {
            _itemDictionary.Set(key, *count);
        } else {
            // One damaged entry does not cost the others; the stored text keeps it until a save
            // has kept the file aside.
            platform::Log::Error(
                OwnerOf(_displayName) + ": the entry '" + key +
                "' is no 32-bit count and is not read back: " + platform::JsonValue::ShortText(value));
            StoredRead::NoteSkipped();
        }
    }
}

void to_json(nlohmann::json& json, const InventoryData& inventory) {
    json = nlohmann::json{
        {"_serializedJson_itemDictionary", CountsText(inventory.Items(), inventory._displayName)},
        {"_autoRemoveKeysOnZeroAmount", inventory._autoRemoveKeysOnZeroAmount},
        {"_displayName", inventory._displayName}};
}

void from_json(const nlohmann::json& json, InventoryData& inventory) {
    if (!json.is_object()) throw SerializationError("the stored inventory is not a record");
    // Field by field: a mistyped name or flag keeps its default and costs none of the counts. The
    // name comes first, so that the other lines can name the inventory.
    StoredFields::ReadOrKeep(json, "_displayName", inventory._displayName, OwnerOf({}));
    const std::string owner = OwnerOf(inventory._displayName);
    StoredFields::ReadOrKeep(json, "_autoRemoveKeysOnZeroAmount", inventory._autoRemoveKeysOnZeroAmount,
                             owner);
    // The counts are the inventory: counts that cannot be read leave none of it read.
    if (auto counts = json.find("_serializedJson_itemDictionary");
        counts != json.end() && !counts->is_string())
        throw SerializationError(owner + ": the stored counts are not a text");
    StoredFields::ReadOrKeep(json, "_serializedJson_itemDictionary", inventory._serializedJson_itemDictionary,
                             owner);
    inventory.OnAfterDeserialize();
}

}  // namespace varnel

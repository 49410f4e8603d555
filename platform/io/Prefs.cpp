#include "platform/io/Prefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/io/DataFolder.h"
#include "platform/io/JsonFile.h"
#include "platform/io/JsonNumber.h"

namespace platform {

namespace {

using Value = std::variant<int, float, std::string>;

constexpr std::string_view kPrefsWhat = "Preferences file";

// In the file each key holds a one-member object naming its type: {"int": 3}, {"float": 0.5},
// {"string": "on"}. Floats that JSON numbers cannot hold are written as "NaN", "Infinity", "-Infinity".
nlohmann::json ToJson(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return {{"int", *i}};
    if (const std::string* s = std::get_if<std::string>(&value)) return {{"string", *s}};
    return {{"float", JsonNumber::Write(std::get<float>(value))}};
}

std::optional<Value> FromJson(const nlohmann::json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    auto member = entry.begin();
    const std::string& type = member.key();
    const nlohmann::json& value = member.value();
    if (type == "int") {
        if (auto i = JsonNumber::Read<int>(value)) return *i;
    } else if (type == "float") {
        if (auto f = JsonNumber::Read<float>(value)) return *f;
    } else if (type == "string" && value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

struct Store {
    bool loaded = false;
    // Why saving would destroy a file that could not be read; empty when it would not. The next
    // save reads the file again.
    std::string unwritable;
    // While the file is unread, the keys the run deleted (every key after DeleteAll): the file's
    // entries do not bring them back when it reads.
    std::set<std::string, std::less<>> deleted;
    bool deletedAll = false;
    // The file's entries that were not read back: skipped as no preference, or, in a file read again,
    // replaced or dropped by what the run set or deleted before it could read them. The next save
    // keeps the file aside first.
    std::vector<std::string> unread;
    // Set by every change, cleared by a save.
    bool changed = false;
    std::filesystem::path path;
    std::map<std::string, Value, std::less<>> values;
};

Store& State() {
    static Store store;
    static StaticReset::Registration reset([] { store = Store(); });
    return store;
}

// Takes in the file's entries under what the run holds: a key the run has set or deleted keeps
// that. A bad entry costs only itself; the file stays as it is until the next save.
void TakeIn(Store& store, const nlohmann::json& document) {
    for (const auto& [key, entry] : document.items()) {
        if (store.deletedAll || store.deleted.contains(key) || store.values.contains(key)) continue;
        if (auto value = FromJson(entry)) {
            store.values.emplace(key, std::move(*value));
        } else {
            Log::Error(std::string(kPrefsWhat) + " '" + store.path.string() + "': the value of '" + key +
                       "' is not an int, float or string entry and is skipped");
            store.unread.push_back(key);
        }
    }
}

// The store, read from the file on first use.
Store& Loaded() {
    Store& store = State();
    if (store.loaded) return store;
    store.loaded = true;
    store.path = DataFolder::Path() / std::filesystem::path(Prefs::FileName);
    auto read = JsonFile::ReadObject(store.path, kPrefsWhat);
    store.unwritable = read.WhyNotWritable();
    TakeIn(store, read.value);
    return store;
}

// Reads again, before a save, the file that could not be read: true when it now reads (or is
// gone), its entries taken in; false, with the reason kept, when it fails again or is damaged.
bool ReadAgain(Store& store) {
    auto read = JsonFile::ReadObject(store.path, kPrefsWhat);
    if (read.status != JsonFile::ReadStatus::Read && read.status != JsonFile::ReadStatus::Missing) {
        store.unwritable = read.WhyUnread();
        return false;
    }
    for (const auto& [key, entry] : read.value.items()) {
        auto value = store.values.find(key);
        const bool dropped = store.deletedAll || store.deleted.contains(key);
        if (dropped || (value != store.values.end() && ToJson(value->second) != entry))
            store.unread.push_back(key);
    }
    TakeIn(store, read.value);
    store.unwritable.clear();
    store.deleted.clear();
    store.deletedAll = false;
    return true;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void Set(std::string_view key, Value value) {
    Store& store = Loaded();
    // Refused here rather than at the save, so the run goes on with what the next run reads back
    // and every later save still writes the other values.
    if (std::string_view why = JsonFile::WhyEntryUnwritable(key, ToJson(value)); !why.empty()) {
        Log::Error(std::string(kPrefsWhat) + " '" + store.path.string() + "': the value of '" +
                   std::string(key) + "' is not set: " + std::string(why));
        return;
    }
    store.changed = true;
    auto it = store.values.find(key);
    if (it == store.values.end()) {
        store.values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

}  // namespace

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
int Prefs::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
void Prefs::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

bool Prefs::HasKey(std::string_view key) { return Loaded().values.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    if (!store.unwritable.empty() && store.deleted.emplace(key).second) store.changed = true;
    if (auto it = store.values.find(key); it != store.values.end()) {
        store.values.erase(it);
        store.changed = true;
    }
}

void Prefs::DeleteAll() {
    Store& store = Loaded();
    if (!store.values.empty()) store.changed = true;
    store.values.clear();
    if (!store.unwritable.empty() && !store.deletedAll) {
        store.deletedAll = true;
        store.changed = true;
    }
}

bool Prefs::Save() {
    Store& store = Loaded();
    if (!store.unwritable.empty() && !ReadAgain(store)) {
        Log::Error(std::string(kPrefsWhat) + " '" + store.path.string() +
                   "' is not written: " + store.unwritable);
        return false;
    }
    if (!store.unread.empty()) {
        if (!JsonFile::KeepUnreadAside(store.path, std::string(kPrefsWhat) + " '" + store.path.string() + "'",
                                       store.unread))
            return false;
        store.unread.clear();
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : store.values) document[key] = ToJson(value);
    bool saved = JsonFile::WriteAtomically(store.path, document, kPrefsWhat);
    if (saved) store.changed = false;
    return saved;
}

bool Prefs::SaveIfChanged() {
    Store& store = State();
    if (!store.loaded || !store.changed) return true;
    return Save();
}

std::filesystem::path Prefs::FilePath() {
    Store& store = State();
    return store.loaded ? store.path : DataFolder::Path() / std::filesystem::path(FileName);
}

}  // namespace platform

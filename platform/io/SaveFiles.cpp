#include "platform/io/SaveFiles.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/JsonFile.h"
#include "platform/io/Prefs.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSaveWhat = "Save file";

std::string Quoted(const fs::path& path) {
    std::string quoted(1, '\'');
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

// Writes a changed document, unless the file on disk is damaged and still unread. `written`, the keys
// the save writes: when their text with the file's other entries would pass the size bound, the
// file is kept aside and only those are written.
bool Write(const fs::path& path, const JsonFile::ReadResult& read, const nlohmann::json& document,
           const std::vector<std::string_view>& written = {}) {
    if (!read.Writable()) {
        Log::Error(std::string(kSaveWhat) + " " + Quoted(path) +
                   " is not written: " + std::string(read.WhyNotWritable()));
        return false;
    }
    JsonFile::FileText text = JsonFile::TextOf(document);
    if (text.text) return JsonFile::WriteText(path, *text.text, kSaveWhat);
    if (!text.tooLarge || written.empty() || written.size() == document.size())
        return JsonFile::WriteAtomically(path, document, kSaveWhat);
    nlohmann::json own = nlohmann::json::object();
    std::vector<std::string> others;
    for (const auto& [key, value] : document.items()) {
        if (std::find(written.begin(), written.end(), key) != written.end()) {
            own[key] = value;
        } else {
            others.push_back(key);
        }
    }
    const std::string why = std::string(others.size() == 1 ? "with the entry " : "with the entries ") +
                            JsonFile::QuotedList(others) + " that the save does not write, " + text.why;
    // The file's other entries go to the copy only when what the save writes fits alone.
    const JsonFile::FileText ownText = JsonFile::TextOf(own);
    if (!ownText.text) return JsonFile::WriteAtomically(path, own, kSaveWhat);
    if (!JsonFile::KeepAside(path, std::string(kSaveWhat) + " " + Quoted(path), why)) return false;
    return JsonFile::WriteText(path, *ownText.text, kSaveWhat);
}

// True, with one line naming the key, for an entry no file can hold; the file is left alone.
bool Refused(const fs::path& path, std::string_view key, const nlohmann::json& value) {
    std::string_view why = JsonFile::WhyEntryUnwritable(key, value);
    if (why.empty()) return false;
    Log::Error(std::string(kSaveWhat) + " " + Quoted(path) + ": the value under '" + std::string(key) +
               "' is not written: " + std::string(why));
    return true;
}

}  // namespace

std::optional<fs::path> SaveFiles::PathOf(std::string_view file) {
    if (file == Prefs::FileName) {
        // The preferences live there; a save file of that name would overwrite them.
        Log::Error("Save file name '" + std::string(file) + "' is taken by the preferences");
        return std::nullopt;
    }
    auto path = DataFolder::FileIn(file);
    if (path) return path;
    if (auto written = DataFolder::TemporaryOf(file); written && DataFolder::IsPlainFileName(*written)) {
        // A load or save of that file would remove this one as the leftover of an interrupted write.
        Log::Error("Save file name '" + std::string(file) + "' is shaped like a temporary file of '" +
                   std::string(*written) + "'");
    } else {
        Log::Error("Save file name '" + std::string(file) +
                   "' is not a plain file name inside the data folder");
    }
    return path;
}

bool SaveFiles::Exists(std::string_view file) {
    auto path = PathOf(file);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

bool SaveFiles::KeyExists(std::string_view key, std::string_view file) {
    return LoadJson(key, file).has_value();
}

bool SaveFiles::SaveJson(std::string_view key, nlohmann::json value, std::string_view file) {
    auto path = PathOf(file);
    if (!path || Refused(*path, key, value)) return false;
    auto read = JsonFile::ReadObject(*path, kSaveWhat);
    read.value[std::string(key)] = std::move(value);
    return Write(*path, read, read.value, {key});
}

bool SaveFiles::SaveTexts(const std::vector<std::pair<std::string, std::string>>& entries,
                          std::string_view file) {
    auto path = PathOf(file);
    if (!path) return false;
    std::vector<const std::pair<std::string, std::string>*> accepted;
    for (const auto& entry : entries) {
        if (!Refused(*path, entry.first, entry.second)) accepted.push_back(&entry);
    }
    const bool allAccepted = accepted.size() == entries.size();
    if (accepted.empty()) return allAccepted;
    auto read = JsonFile::ReadObject(*path, kSaveWhat);
    std::vector<std::string_view> written;
    for (const auto* entry : accepted) {
        read.value[entry->first] = entry->second;
        written.push_back(entry->first);
    }
    return Write(*path, read, read.value, written) && allAccepted;
}

nlohmann::json SaveFiles::LoadAll(std::string_view file, JsonFile::ReadStatus* status) {
    if (status) *status = JsonFile::ReadStatus::Missing;
    auto path = PathOf(file);
    if (!path) return nlohmann::json::object();
    auto read = JsonFile::ReadObject(*path, kSaveWhat);
    if (status) *status = read.status;
    return std::move(read.value);
}

// Key before file, as every operation of the facility takes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::optional<nlohmann::json> SaveFiles::LoadJson(std::string_view key, std::string_view file) {
    auto path = PathOf(file);
    if (!path) return std::nullopt;
    auto read = JsonFile::ReadObject(*path, kSaveWhat);
    auto it = read.value.find(key);
    if (it == read.value.end()) return std::nullopt;
    return std::move(*it);
}

// Key before file, as every operation of the facility takes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
bool SaveFiles::DeleteKey(std::string_view key, std::string_view file) {
    auto path = PathOf(file);
    if (!path) return false;
    auto read = JsonFile::ReadObject(*path, kSaveWhat);
    auto it = read.value.find(key);
    if (it == read.value.end()) return false;
    read.value.erase(it);
    return Write(*path, read, read.value);
}

bool SaveFiles::DeleteFile(std::string_view file) {
    auto path = PathOf(file);
    if (!path) return false;
    std::error_code error;
    bool removed = fs::remove(*path, error);
    if (error)
        Log::Error(std::string(kSaveWhat) + " " + Quoted(*path) +
                   " could not be deleted: " + error.message());
    return removed;
}

std::vector<std::string> SaveFiles::GetKeys(std::string_view file) {
    std::vector<std::string> keys;
    auto path = PathOf(file);
    if (!path) return keys;
    auto read = JsonFile::ReadObject(*path, kSaveWhat);
    keys.reserve(read.value.size());
    for (const auto& [key, value] : read.value.items()) keys.push_back(key);
    return keys;
}

bool SaveFiles::Clear(std::string_view file) {
    auto path = PathOf(file);
    if (!path) return false;
    auto read = JsonFile::ReadObject(*path, kSaveWhat);
    return Write(*path, read, nlohmann::json::object());
}

std::string SaveFiles::MismatchText(std::string_view key, std::string_view file, const std::string& type) {
    return std::string(kSaveWhat) + " '" + std::string(file) + "': the value under '" + std::string(key) +
           "' is not a " + type;
}

}  // namespace platform

#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Object.h"
#include "platform/io/JsonFile.h"
#include "platform/io/JsonValue.h"

namespace platform {

// Values under keys in named save files. Each file is one JSON object in the data folder, read
// on every call and written atomically on every change. A file name is a plain name inside the
// data folder ("Player.save"); any other name is refused with an error and a neutral result.
class SaveFiles {
  public:
    static bool Exists(std::string_view file);
    static bool KeyExists(std::string_view key, std::string_view file);

    // Stores the value under the key, keeping the file's other entries and creating the file when
    // absent. False (with an error logged) when the name is refused, the entry is one no file can
    // hold (text that is not valid UTF-8 in its key or anywhere in its value: the file is left as
    // it is) or the file cannot be written.
    static bool SaveJson(std::string_view key, nlohmann::json value, std::string_view file);
    // The value under the key, or nothing when the file or the key is absent.
    static std::optional<nlohmann::json> LoadJson(std::string_view key, std::string_view file);

    template <class T>
    static bool Save(std::string_view key, const T& value, std::string_view file) {
        return SaveJson(key, JsonValue::Write(value), file);
    }
    // The value under the key, or `defaultValue` when the file or the key is absent.
    // Throws TypeMismatchError when the stored value is not a T: a number (alone or at any depth of
    // a container) reads only as a type that holds it exactly.
    template <class T>
    static T Load(std::string_view key, std::string_view file, T defaultValue) {
        auto stored = LoadJson(key, file);
        if (!stored) return defaultValue;
        try {
            return JsonValue::Read<T>(*stored);
        } catch (const JsonValueError&) {
        } catch (const nlohmann::json::exception&) {
        }
        throw TypeMismatchError(MismatchText(key, file, ShortTypeName(typeid(T))));
    }
    // Text values, the form the blackboard save files use.
    static bool SaveText(std::string_view key, std::string_view text, std::string_view file) {
        return SaveJson(key, std::string(text), file);
    }
    static std::string LoadText(std::string_view key, std::string_view file, std::string_view defaultText) {
        return Load<std::string>(key, file, std::string(defaultText));
    }

    // Stores every entry in one write, keeping the file's other entries; nothing is written for
    // no entries. An entry no file can hold is refused alone, with its own line, and the others
    // are written. False (with an error logged) when any entry was refused or, as SaveJson, the
    // name is refused or the file cannot be written.
    static bool SaveTexts(const std::vector<std::pair<std::string, std::string>>& entries,
                          std::string_view file);
    // Every entry of the file, read once; an empty object when the file is absent or refused.
    // `status`, when given, tells how the read went (Missing for a refused name).
    static nlohmann::json LoadAll(std::string_view file, JsonFile::ReadStatus* status = nullptr);

    // Removes the key; true when it was there and the file was written.
    static bool DeleteKey(std::string_view key, std::string_view file);
    // Removes the file; true when it was there.
    static bool DeleteFile(std::string_view file);
    // The file's keys in ordinal order; empty when the file is absent.
    static std::vector<std::string> GetKeys(std::string_view file);
    // Removes every entry and keeps the file, empty; false when it cannot be written.
    static bool Clear(std::string_view file);

    // The path a file name stands for, or nothing (with an error logged) for a refused name.
    static std::optional<std::filesystem::path> PathOf(std::string_view file);

  private:
    static std::string MismatchText(std::string_view key, std::string_view file, const std::string& type);
};

}  // namespace platform

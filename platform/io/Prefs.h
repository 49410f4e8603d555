#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Key-value preferences: int, float and text values under keys, kept in "prefs.json" in the data
// folder. The file is read on first use; changes reach it on Save (the world saves at quit). A file
// that could not be read then is read again by the next Save, which takes in its entries under
// what the run has set or deleted and goes on; while it still cannot be read, or is found damaged,
// it is not written. The save that replaces or drops entries nobody read back (an entry that is no
// preference, or one the run set or deleted before the file read) first keeps the file aside as a
// damaged one is, once; when that copy fails, it is not written.
// A key holds one type at a time: reading it as another type gives the default, and setting a
// value of another type changes the key's type. A key or text that is not valid UTF-8 cannot be
// stored: such a set is refused with an error naming the key, and the key keeps what it held.
class Prefs {
  public:
    static constexpr std::string_view FileName = "prefs.json";

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every value to the file atomically; false (with an error logged) when it cannot.
    static bool Save();
    // Saves only when a value changed since the last save; what the world does at quit.
    static bool SaveIfChanged();

    // The file the preferences are read from and saved to.
    static std::filesystem::path FilePath();
};

}  // namespace platform

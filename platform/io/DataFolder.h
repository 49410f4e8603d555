#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The application's persistent data folder, where preferences and save files live.
class DataFolder {
  public:
    // The folder in use: the one set last, else the default.
    static const std::filesystem::path& Path();
    static void SetPath(std::filesystem::path path);
    // QV_DATA_DIR when set, else "$HOME/.local/share/qv", else "qv" in the temporary folder.
    static std::filesystem::path DefaultPath();

    // True for a name that stays a single file directly inside the folder: not empty, no path
    // separator, not "." or "..", no NUL. Outside input must not choose where a file is written.
    static bool IsPlainFileName(std::string_view name);
    // The path of a plain file name inside the folder, or nothing for any other name.
    static std::optional<std::filesystem::path> FileIn(std::string_view name);
};

}  // namespace platform

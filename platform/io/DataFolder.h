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

    // The suffix an atomic write adds to a file's name for its temporary file (each X a unique character).
    static constexpr std::string_view TemporarySuffix = ".tmp-XXXXXX";
    // The longest plain file name: the temporary name of a write must still fit the file system's
    // limit of 255 bytes a name.
    static constexpr size_t MaxFileNameLength = 255 - TemporarySuffix.size();

    // For a name shaped like the temporary of a write ("A.tmp-" and one character for each X), the
    // name of the file written ("A"); nothing for any other name. A load or save of that file
    // removes such a name as the leftover of an interrupted write.
    static std::optional<std::string_view> TemporaryOf(std::string_view name);

    // True for a name that stays a single file directly inside the folder: not empty, no path
    // separator, not "." or "..", no NUL, at most MaxFileNameLength bytes, and not shaped like the
    // temporary of another file's write. Outside input must not choose where a file is written, nor
    // name a file that another file's save would remove.
    static bool IsPlainFileName(std::string_view name);
    // The path of a plain file name inside the folder, or nothing for any other name.
    static std::optional<std::filesystem::path> FileIn(std::string_view name);
};

}  // namespace platform

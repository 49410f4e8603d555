/*
 * Settles which folder holds the application's data and which names may become files in it. The
 * folder lives in one function-local static that Path fills on first use, SetPath replaces and a
 * registered reset empties, so a later change of the environment is not noticed before that reset.
 * FileIn joins a name to the folder only after IsPlainFileName, which also consults TemporaryOf.
 */
#include "platform/io/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/StaticReset.h"

namespace platform {

namespace {
std::optional<std::filesystem::path>& Current() {
    static std::optional<std::filesystem::path> current;
    static StaticReset::Registration reset([] { current.reset(); });
    return current;
}

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}
}  // namespace

const std::filesystem::path& DataFolder::Path() {
    auto& current = Current();
    if (!current) current = DefaultPath();
    return *current;
}

void DataFolder::SetPath(std::filesystem::path path) { Current() = std::move(path); }

std::filesystem::path DataFolder::DefaultPath() {
    if (const char* dir = NonEmptyEnv("QV_DATA_DIR")) return dir;
    if (const char* home = NonEmptyEnv("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / "qv";
    std::error_code error;
    auto temp = std::filesystem::temp_directory_path(error);
    return (error ? std::filesystem::path("/tmp") : temp) / "qv";
}

std::optional<std::string_view> DataFolder::TemporaryOf(std::string_view name) {
    constexpr std::string_view kMark = TemporarySuffix.substr(0, TemporarySuffix.find('X'));
    // The suffix is 11 characters long and needs a name before it: "A.tmp-abc123" has 12, so base
    // is 1 and the result is "A".
    if (name.size() <= TemporarySuffix.size()) return std::nullopt;
    const size_t base = name.size() - TemporarySuffix.size();
    if (name.substr(base, kMark.size()) != kMark) return std::nullopt;
    return name.substr(0, base);
}

bool DataFolder::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > MaxFileNameLength) return false;
    if (TemporaryOf(name)) return false;
    // The length 3 is given because the literal contains a NUL, which would otherwise end it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> DataFolder::FileIn(std::string_view name) {
    if (!IsPlainFileName(name)) return std::nullopt;
    return Path() / std::filesystem::path(name);
}

}  // namespace platform

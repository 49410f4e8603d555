#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

// The entries of the fuzz targets: each feeds one outside input to one reader of the project. The
// project's own errors (platform::UsageError and its kin) are the readers' sound answer to bad
// input and end there; anything else escapes, and so does a FuzzFault when a reader breaks a
// promise (a value that does not read back as written).
namespace qvfuzz {

class FuzzFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

void NumberText(std::string_view input);
void JsonValue(std::string_view input);
void Prefs(std::string_view input);
void SaveFile(std::string_view input);
void BlackboardLoad(std::string_view input);
void HttpDate(std::string_view input);

struct Target {
    const char* name;  // also the name of its seed folder under corpus/
    void (*run)(std::string_view input);
};
std::span<const Target> Targets();

// A clean process state for one input: statics reset, a quiet log, and an empty data folder of the
// fuzzing run's own (removed at exit) as the data folder. Returns that folder.
const std::filesystem::path& FreshState();
// The same state over the data folder as it stands: a new run of the program after the last.
const std::filesystem::path& NewRun();
// Replaces the file with the text.
void WriteFile(const std::filesystem::path& path, std::string_view text);

}  // namespace qvfuzz

/*
 * Gives a fuzz entry a clean process state and lists the targets that can be run. NewRun resets
 * the statics, then installs the quiet log and the scratch folder; FreshState builds on it and
 * empties that folder as well. An entry calls FreshState first and may call NewRun later to read
 * its own files again as a restarted program would.
 */
#include "fuzz/FuzzEntries.h"

#include <stdlib.h>

#include <fstream>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/io/DataFolder.h"

namespace qvfuzz {

namespace {

// Readers report bad input in the log; a fuzzing run would drown in it.
class QuietSink final : public platform::ILogSink {
  public:
    void Write(const platform::LogEntry&) override {}
};

struct Scratch {
    Scratch() {
        // mkdtemp rewrites the X's in place, so pattern holds the real name only on success;
        // otherwise path stays empty and the destructor removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& NewRun() {
    // Both statics outlive the call: the log keeps a pointer to the sink, and the folder goes at
    // exit.
    static Scratch scratch;
    static QuietSink quiet;
    // The reset comes first, so the sink and folder set below hold whatever it clears.
    platform::StaticReset::ResetAll();
    platform::Log::SetSink(&quiet);
    platform::DataFolder::SetPath(scratch.path);
    return scratch.path;
}

const std::filesystem::path& FreshState() {
    const std::filesystem::path& folder = NewRun();
    // What an earlier input left (its copies kept aside above all) would slow every later one.
    std::error_code ignored;
    for (std::filesystem::directory_iterator it(folder, ignored), end; !ignored && it != end;
         it.increment(ignored)) {
        // An error code of its own lets the loop go on past an entry that can't be removed.
        std::error_code each;
        std::filesystem::remove_all(it->path(), each);
    }
    return folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    // The temporary stream closes at the end of this statement, so a reader called next finds the
    // whole text.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::span<const Target> Targets() {
    static const Target targets[] = {
        {"number_text", NumberText}, {"json_value", JsonValue},           {"prefs", Prefs},
        {"save_file", SaveFile},     {"blackboard_load", BlackboardLoad}, {"http_date", HttpDate},
    };
    return targets;
}

}  // namespace qvfuzz

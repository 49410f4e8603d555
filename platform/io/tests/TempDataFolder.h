/*
 * Gives a test a scratch directory with DataFolder pointed inside it, and a way to make opening
 * files fail. Both classes act in their constructor and clean up in their destructor, so the
 * effect follows the scope of a local variable.
 */
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

#include "platform/io/DataFolder.h"

namespace platform::testing {

// A fresh temporary folder holding the data folder ("data") for one test, removed afterwards.
class TempDataFolder {
  public:
    TempDataFolder() {
        // mkdtemp replaces the X characters in place, so this must be a writable string;
        // afterwards it holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-io-XXXXXX").string();
        root = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
        data = root / "data";
        std::filesystem::create_directories(data);
        DataFolder::SetPath(data);
    }
    ~TempDataFolder() {
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    // Names of the entries of a folder.
    static std::set<std::string> Names(const std::filesystem::path& folder) {
        std::set<std::string> names;
        // A folder that cannot be opened gives an empty set.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path root;
    std::filesystem::path data;
};

// While alive, the process cannot open another file: its descriptor limit is lowered to the
// descriptors already open.
class NoFreeFileDescriptor {
  public:
    NoFreeFileDescriptor() {
        ::getrlimit(RLIMIT_NOFILE, &_saved);
        // F_DUPFD returns the lowest free number, and the soft limit is one above the highest
        // number allowed. With 0, 1 and 2 open, next is 3, and a limit of 3 leaves no number to
        // hand out.
        int next = ::fcntl(0, F_DUPFD, 0);
        if (next >= 0) ::close(next);
        rlimit lowered = _saved;
        lowered.rlim_cur = next >= 0 ? static_cast<rlim_t>(next) : 0;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~NoFreeFileDescriptor() { ::setrlimit(RLIMIT_NOFILE, &_saved); }
    NoFreeFileDescriptor(const NoFreeFileDescriptor&) = delete;
    NoFreeFileDescriptor& operator=(const NoFreeFileDescriptor&) = delete;

  private:
    rlimit _saved{};
};

}  // namespace platform::testing

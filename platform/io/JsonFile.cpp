#include "platform/io/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"

namespace platform::JsonFile {

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

enum class TextStatus { Read, Unopenable, Failed };

// The file's whole text, or the reason it cannot be had. A folder or a read error is damage
// (Failed); a file that cannot be opened or is no regular file of a sane size is not (Unopenable).
TextStatus ReadText(const fs::path& path, std::string& text, std::string& reason) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
        reason = "it is a folder";
        return TextStatus::Failed;
    }
    // Non-blocking, so that a FIFO does not hang the open; a regular file reads as always.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::string("it cannot be opened: ") + std::strerror(errno);
        return TextStatus::Unopenable;
    }
    struct FileCloser {
        int fd;
        ~FileCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = std::string("it cannot be examined: ") + std::strerror(errno);
        return TextStatus::Unopenable;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        return TextStatus::Unopenable;
    }
    if (static_cast<uint64_t>(info.st_size) > MaxFileSize) {
        reason = "it is larger than " + std::to_string(MaxFileSize) + " bytes";
        return TextStatus::Unopenable;
    }
    text.clear();
    char buffer[16384];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got < 0) {
            if (errno == EINTR) continue;
            reason = std::string("reading it failed: ") + std::strerror(errno);
            return TextStatus::Failed;
        }
        if (got == 0) return TextStatus::Read;
        text.append(buffer, static_cast<size_t>(got));
        if (text.size() > MaxFileSize) {
            reason = "it is larger than " + std::to_string(MaxFileSize) + " bytes";
            return TextStatus::Unopenable;
        }
    }
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

fs::path CorruptName(const fs::path& path) {
    std::error_code error;
    fs::path candidate = path.string() + ".corrupt";
    for (int n = 1; fs::exists(fs::symlink_status(candidate, error)); ++n) {
        candidate = path.string() + ".corrupt." + std::to_string(n);
    }
    return candidate;
}

std::string_view ReadResult::WhyNotWritable() const {
    if (status == ReadStatus::Unreadable) return "it could not be read and is left as it is";
    if (status == ReadStatus::Stuck) return "it could not be read and could not be kept aside";
    return {};
}

void RemoveStaleTemporaries(const fs::path& path) {
    // Only this program names files "<name>.tmp-XXXXXX", and only while a write is under way.
    const std::string prefix = path.filename().string() + ".tmp-";
    const size_t uniqueLength = DataFolder::TemporarySuffix.size() - std::string_view(".tmp-").size();
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + uniqueLength && name.starts_with(prefix))
            stale.push_back(it->path());
    }
    for (const fs::path& each : stale) {
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(each, ignored))) fs::remove(each, ignored);
    }
}

ReadResult ReadObject(const fs::path& path, std::string_view what, Validator validate) {
    ReadResult result;
    std::error_code error;
    RemoveStaleTemporaries(path);
    if (!fs::exists(fs::symlink_status(path, error))) return result;

    std::string reason;
    std::string text;
    TextStatus read = ReadText(path, text, reason);
    if (read == TextStatus::Unopenable) {
        result.status = ReadStatus::Unreadable;
        Log::Error(std::string(what) + " " + Quoted(path) +
                   " could not be read and is left as it is: " + reason);
        return result;
    }
    if (read == TextStatus::Read) {
        try {
            auto document = nlohmann::json::parse(text);
            if (!document.is_object()) {
                reason = "it does not hold a JSON object";
            } else if (validate) {
                reason = validate(document);
            }
            if (reason.empty()) {
                result.status = ReadStatus::Read;
                result.value = std::move(document);
                return result;
            }
        } catch (const nlohmann::json::exception& parseError) {
            // Drop the library's "[json.exception...] " tag; the rest says where and what.
            std::string_view message = parseError.what();
            if (auto tag = message.find("] "); message.starts_with('[') && tag != std::string_view::npos) {
                message.remove_prefix(tag + 2);
            }
            reason = message;
        }
    }

    // Keep the damaged file for the player rather than writing over it later.
    fs::path aside = CorruptName(path);
    fs::rename(path, aside, error);
    if (error) {
        result.status = ReadStatus::Stuck;
        Log::Error(std::string(what) + " " + Quoted(path) +
                   " could not be read and could not be kept aside (" + error.message() +
                   "), so it is left as it is and not written: " + reason);
        return result;
    }
    result.status = ReadStatus::KeptAside;
    result.keptAs = aside;
    Log::Error(std::string(what) + " " + Quoted(path) + " could not be read and was kept as " +
               Quoted(aside) + ": " + reason);
    return result;
}

bool WriteAtomically(const fs::path& path, const nlohmann::json& document, std::string_view what) {
    auto fail = [&](const std::string& reason) {
        Log::Error(std::string(what) + " " + Quoted(path) + " could not be written: " + reason);
        return false;
    };

    std::string text;
    try {
        text = document.dump(2);
    } catch (const nlohmann::json::exception& error) {
        return fail(error.what());
    }
    text += '\n';

    std::error_code error;
    fs::path folder = path.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, error);
        if (error) return fail("its folder cannot be created: " + error.message());
    }

    RemoveStaleTemporaries(path);
    // A fresh unique name, so the temporary file never replaces another file of the folder.
    std::string tempName = path.string() + std::string(DataFolder::TemporarySuffix);
    int fd = ::mkstemp(tempName.data());
    if (fd < 0) return fail(std::string("the temporary file cannot be created: ") + std::strerror(errno));
    fs::path temp = tempName;
    ::fchmod(fd, 0644);
    std::string writeError;
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) writeError = std::strerror(errno);
    if (::close(fd) != 0 && writeError.empty()) writeError = std::strerror(errno);
    if (!writeError.empty()) {
        fs::remove(temp, error);
        return fail("writing the temporary file failed: " + writeError);
    }
    fs::rename(temp, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail("the temporary file cannot replace it: " + error.message());
    }
    return true;
}

}  // namespace platform::JsonFile

#include "platform/io/JsonFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/JsonValue.h"

namespace platform::JsonFile {

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Closes a descriptor when it goes out of scope.
struct FileCloser {
    int fd;
    explicit FileCloser(int descriptor) : fd(descriptor) {}
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;
    ~FileCloser() { ::close(fd); }
};

enum class TextStatus { Read, Unreadable, Failed };

// The file's whole text, or the reason it cannot be had. A folder is damage (Failed); a file that
// cannot be opened or read, or is no regular file of a sane size, is not (Unreadable): its
// contents may be intact.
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
        return TextStatus::Unreadable;
    }
    FileCloser closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = std::string("it cannot be examined: ") + std::strerror(errno);
        return TextStatus::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        return TextStatus::Unreadable;
    }
    if (static_cast<uint64_t>(info.st_size) > MaxFileSize) {
        reason = "it is larger than " + std::to_string(MaxFileSize) + " bytes";
        return TextStatus::Unreadable;
    }
    text.clear();
    char buffer[16384];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got < 0) {
            if (errno == EINTR) continue;
            reason = std::string("reading it failed: ") + std::strerror(errno);
            return TextStatus::Unreadable;
        }
        if (got == 0) return TextStatus::Read;
        text.append(buffer, static_cast<size_t>(got));
        if (text.size() > MaxFileSize) {
            reason = "it is larger than " + std::to_string(MaxFileSize) + " bytes";
            return TextStatus::Unreadable;
        }
    }
}

bool WriteAll(int fd, std::string_view text) {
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

// A fresh temporary beside `path`, open and locked for the write (see RemoveStaleTemporaries);
// -1 with errno set when none can be made. Another writer's cleanup may take the file between its
// creation and the lock: then it is made again.
int CreateLockedTemporary(const fs::path& path, std::string& name) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        name = path.string() + std::string(DataFolder::TemporarySuffix);
        int fd = ::mkstemp(name.data());
        if (fd < 0) return -1;
        struct stat info {};
        if (::flock(fd, LOCK_EX) == 0) {
            if (::fstat(fd, &info) == 0 && info.st_nlink > 0) return fd;
        } else {
            ::unlink(name.c_str());
        }
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

// Whether the text is well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = at + text.size();
    while (at < end) {
        const unsigned char lead = *at++;
        if (lead < 0x80) continue;
        size_t more = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the first continuation byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (static_cast<size_t>(end - at) < more || *at < low || *at > high) return false;
        for (size_t i = 1; i < more; ++i) {
            if (at[i] < 0x80 || at[i] > 0xBF) return false;
        }
        at += more;
    }
    return true;
}

}  // namespace

std::string QuotedList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "'" : ", '") + name + "'";
    return list;
}

std::string_view WhyEntryUnwritable(std::string_view key, const nlohmann::json& value) {
    constexpr std::string_view kBadText = "it holds text that is not valid UTF-8";
    static const std::string kTooDeep = JsonDepthError().what();
    if (!IsUtf8(key)) return "its key is not valid UTF-8 text";
    // Each value with its depth in the file, whose object is the first level.
    std::vector<std::pair<const nlohmann::json*, size_t>> left{{&value, 1}};
    while (!left.empty()) {
        const auto [each, depth] = left.back();
        left.pop_back();
        if (each->is_structured() && depth + 1 > JsonValue::MaxDepth) return kTooDeep;
        if (each->is_string()) {
            if (!IsUtf8(each->get_ref<const std::string&>())) return kBadText;
        } else if (each->is_object()) {
            for (const auto& [member, inner] : each->items()) {
                if (!IsUtf8(member)) return kBadText;
                left.emplace_back(&inner, depth + 1);
            }
        } else if (each->is_array()) {
            for (const nlohmann::json& inner : *each) left.emplace_back(&inner, depth + 1);
        }
    }
    return {};
}

fs::path CorruptName(const fs::path& path) {
    std::error_code error;
    fs::path candidate = path.string() + ".corrupt";
    for (int n = 1; fs::exists(fs::symlink_status(candidate, error)); ++n) {
        candidate = path.string() + ".corrupt." + std::to_string(n);
    }
    return candidate;
}

bool KeepAside(const fs::path& path, std::string_view owner, const std::string& why) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) return true;
    auto fail = [&](const std::string& reason) {
        Log::Error(std::string(owner) + " is not written: " + why +
                   " and the file could not be kept aside (" + reason + ")");
        return false;
    };
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return fail(std::strerror(errno));
    FileCloser folderCloser{folderFd};
    int in = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return fail(std::strerror(errno));
    FileCloser inCloser{in};
    // The copy is made whole under a temporary name, which a later read removes when a crash leaves it.
    std::string tempName;
    int out = CreateLockedTemporary(path, tempName);
    if (out < 0) return fail(std::strerror(errno));
    FileCloser outCloser{out};
    ::fchmod(out, 0644);
    auto failRemoving = [&](const std::string& reason) {
        ::unlink(tempName.c_str());
        return fail(reason);
    };
    char buffer[16384];
    while (true) {
        ssize_t got = ::read(in, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failRemoving(std::strerror(errno));
        if (got == 0) break;
        if (!WriteAll(out, std::string_view(buffer, static_cast<size_t>(got))))
            return failRemoving(std::strerror(errno));
    }
    if (::fsync(out) != 0) return failRemoving(std::strerror(errno));
    // Linked rather than renamed: a name another copy took meanwhile is never written over.
    fs::path aside = CorruptName(path);
    while (::link(tempName.c_str(), aside.c_str()) != 0) {
        if (errno != EEXIST) return failRemoving(std::strerror(errno));
        aside = CorruptName(path);
    }
    ::unlink(tempName.c_str());
    if (::fsync(folderFd) != 0 && errno != EINVAL) return fail(std::strerror(errno));
    Log::Error(std::string(owner) + " is kept as " + Quoted(aside) + " before it is written: " + why);
    return true;
}

bool KeepUnreadAside(const fs::path& path, std::string_view owner, const std::vector<std::string>& unread) {
    const std::string entries = QuotedList(unread);
    return KeepAside(path, owner,
                     unread.size() == 1 ? "the entry " + entries + " was not read back"
                                        : "the entries " + entries + " were not read back");
}

std::string_view ReadResult::WhyNotWritable() const {
    if (status == ReadStatus::Unreadable) return "it could not be read and is left as it is";
    if (status == ReadStatus::Stuck) return "it could not be read and could not be kept aside";
    return {};
}

std::string_view ReadResult::WhyUnread() const {
    if (status == ReadStatus::KeptAside) return "it could not be read and was kept aside";
    return WhyNotWritable();
}

void RemoveStaleTemporaries(const fs::path& path) {
    // Only this program names files "<name>.tmp-XXXXXX", and only while a write is under way: no
    // save file may have such a name (DataFolder::IsPlainFileName).
    const std::string file = path.filename().string();
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (DataFolder::TemporaryOf(name) == std::string_view(file)) stale.push_back(it->path());
    }
    for (const fs::path& each : stale) {
        std::error_code ignored;
        if (!fs::is_regular_file(fs::symlink_status(each, ignored))) continue;
        // A live writer holds the lock on its temporary; one nobody holds is left by a dead write.
        int fd = ::open(each.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) fs::remove(each, ignored);
        ::close(fd);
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
    if (read == TextStatus::Unreadable) {
        result.status = ReadStatus::Unreadable;
        Log::Error(std::string(what) + " " + Quoted(path) +
                   " could not be read and is left as it is: " + reason);
        return result;
    }
    if (read == TextStatus::Read) {
        try {
            auto document = JsonValue::Parse(text);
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
        } catch (const JsonDepthError& tooDeep) {
            reason = tooDeep.what();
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

FileText TextOf(const nlohmann::json& document) {
    FileText result;
    // What the reader would refuse is not written: the file keeps what it holds.
    if (JsonValue::Depth(document) > JsonValue::MaxDepth) {
        result.why = JsonDepthError().what();
        return result;
    }
    try {
        // Indented for a reader, compact when only that fits the bound; the line end only where it fits.
        result.text = JsonValue::Dump(document, MaxFileSize - 1, 2);
        if (!result.text) result.text = JsonValue::Dump(document, MaxFileSize);
    } catch (const nlohmann::json::exception& error) {
        result.why = error.what();
        return result;
    }
    if (!result.text) {
        result.tooLarge = true;
        result.why = "its text would be larger than " + std::to_string(MaxFileSize) + " bytes";
    } else if (result.text->size() < MaxFileSize) {
        *result.text += '\n';
    }
    return result;
}

bool WriteAtomically(const fs::path& path, const nlohmann::json& document, std::string_view what) {
    FileText text = TextOf(document);
    if (!text.text) {
        Log::Error(std::string(what) + " " + Quoted(path) + " could not be written: " + text.why);
        return false;
    }
    return WriteText(path, *text.text, what);
}

bool WriteText(const fs::path& path, const std::string& text, std::string_view what) {
    auto fail = [&](const std::string& reason) {
        Log::Error(std::string(what) + " " + Quoted(path) + " could not be written: " + reason);
        return false;
    };

    std::error_code error;
    fs::path folder = path.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, error);
        if (error) return fail("its folder cannot be created: " + error.message());
    }
    // Opened before anything changes, and synced once the temporary has replaced the file: until
    // then a power loss can bring the old file back.
    const fs::path folderPath = folder.empty() ? fs::path(".") : folder;
    int folderFd = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return fail(std::string("its folder cannot be opened: ") + std::strerror(errno));
    FileCloser folderCloser{folderFd};

    RemoveStaleTemporaries(path);
    // A fresh unique name, so the temporary file never replaces another file of the folder.
    std::string tempName;
    int fd = CreateLockedTemporary(path, tempName);
    if (fd < 0) return fail(std::string("the temporary file cannot be created: ") + std::strerror(errno));
    fs::path temp = tempName;
    ::fchmod(fd, 0644);
    // The descriptor, and with it the lock, stays open until the temporary has replaced the file.
    FileCloser closer{fd};
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        std::string writeError = std::strerror(errno);
        fs::remove(temp, error);
        return fail("writing the temporary file failed: " + writeError);
    }
    fs::rename(temp, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail("the temporary file cannot replace it: " + error.message());
    }
    // A file system that cannot sync a folder at all answers EINVAL: the rename is as safe as it gets.
    if (::fsync(folderFd) != 0 && errno != EINVAL) {
        return fail(std::string("its folder cannot be synced: ") + std::strerror(errno));
    }
    return true;
}

}  // namespace platform::JsonFile

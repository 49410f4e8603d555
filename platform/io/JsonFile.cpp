#include "platform/io/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"

namespace platform::JsonFile {

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The file's whole text, or nothing with the reason in `reason`.
std::optional<std::string> ReadText(const fs::path& path, std::string& reason) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
        reason = "it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = std::string("it cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        reason = "reading it failed";
        return std::nullopt;
    }
    return std::move(text).str();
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

ReadResult ReadObject(const fs::path& path, std::string_view what, Validator validate) {
    ReadResult result;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) return result;

    std::string reason;
    if (auto text = ReadText(path, reason)) {
        try {
            auto document = nlohmann::json::parse(*text);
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
            std::string_view text = parseError.what();
            if (auto tag = text.find("] "); text.starts_with('[') && tag != std::string_view::npos) {
                text.remove_prefix(tag + 2);
            }
            reason = text;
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

    // A fresh unique name, so the temporary file never replaces another file of the folder.
    std::string tempName = path.string() + ".tmp-XXXXXX";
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

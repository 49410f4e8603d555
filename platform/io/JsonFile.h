#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A JSON document in one file, read with damage kept aside and written atomically.
// `what` names the kind of file in log lines ("Save file", "Preferences file").
namespace JsonFile {

enum class ReadStatus {
    Missing,     // no file: reads as empty
    Read,        // the document was read
    KeptAside,   // the file was damaged, reported and renamed aside: reads as empty
    Stuck,       // damaged and could not be renamed aside: reads as empty, must not be overwritten
    Unreadable,  // could not be opened or read, or is no regular file of a sane size: reported and left
                 // as it is; reads as empty, must not be overwritten
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    nlohmann::json value = nlohmann::json::object();
    // Where a damaged file was kept, for KeptAside.
    std::filesystem::path keptAs;

    // True when writing the file would not destroy anything unread.
    bool Writable() const { return status != ReadStatus::Stuck && status != ReadStatus::Unreadable; }
    // Why the file must not be written, for a log line: "it could not be read and ...".
    std::string_view WhyNotWritable() const;
    // Why nothing of the file was read, for a log line; empty when it was read or is absent.
    std::string_view WhyUnread() const;
};

// A validator returns an empty text for an acceptable document, else why it is not.
using Validator = std::string (*)(const nlohmann::json& document);

// The largest file read; anything larger is no file this program wrote.
inline constexpr size_t MaxFileSize = 16 * 1024 * 1024;

// Reads a JSON object. A file that cannot be parsed (JsonValue::Parse: nested deeper than
// JsonValue::MaxDepth included) or validated is logged once as an error naming it, renamed to
// "<path>.corrupt" (or ".corrupt.N" when that is taken), and reads as empty. A file that cannot be opened (no
// file descriptor left, no permission) or read (an I/O error), that is no regular file (a FIFO, a device) or
// that is larger than MaxFileSize is not damage: it is reported and left as it is. Temporary files of an
// interrupted write of the same path are removed.
ReadResult ReadObject(const std::filesystem::path& path, std::string_view what, Validator validate = nullptr);

// The text a file of the document holds: indented, or compact when the indented text would pass
// MaxFileSize, ending in a line break where that fits. None, with why, when ReadObject would refuse
// it: nested deeper than JsonValue::MaxDepth, text that is not UTF-8, or larger than MaxFileSize even
// compact (`tooLarge`).
struct FileText {
    std::optional<std::string> text;
    std::string why;
    bool tooLarge = false;
};
FileText TextOf(const nlohmann::json& document);

// Writes the document's text (TextOf) to a temporary file beside `path`, flushes it to disk, renames
// it over `path` and syncs the folder, so a crash leaves either the old or the new file, and a save
// reported as written stays (a file system that cannot sync a folder, EINVAL, is taken as synced; any
// other failure to sync it fails the save). Creates the folder when missing. A document with no text
// is not written. Logs an error naming the file and returns false on failure; the old file is then
// unchanged, except after a failed folder sync, when the new file may stand in its place.
bool WriteAtomically(const std::filesystem::path& path, const nlohmann::json& document,
                     std::string_view what);
// The same for a text TextOf gave.
bool WriteText(const std::filesystem::path& path, const std::string& text, std::string_view what);

// Why the entry cannot be written, or empty text when it can: JSON text is UTF-8, so its key and
// every text inside its value (at any depth, the member names of objects included) must be valid
// UTF-8, and the file holding it would nest no deeper than JsonValue::MaxDepth. A writer refuses
// such an entry alone, so it never keeps the rest of a file from a save.
std::string_view WhyEntryUnwritable(std::string_view key, const nlohmann::json& value);

// Removes the temporary files that interrupted writes of `path` left beside it. A writer locks its
// temporary while the write is under way, so the temporary of another live writer (another process
// saving the same file) stays.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// The first free name of "<path>.corrupt", "<path>.corrupt.1", "<path>.corrupt.2", ...
std::filesystem::path CorruptName(const std::filesystem::path& path);

// Before a write that would lose what the file holds (`why`, for the log line), copies the file as it
// stands to the first free name of CorruptName (an earlier copy is never written over): to a temporary
// that is synced and then linked under that name, so a copy under the name is always whole. One error
// line behind `owner` (the kind of file and its name): "<owner> is kept as '<copy>' before it is
// written: <why>". True then, and when there is no file; false, with "<owner> is not written: <why>
// and the file could not be kept aside (<reason>)", when the copy could not be made: the file must
// not be written.
bool KeepAside(const std::filesystem::path& path, std::string_view owner, const std::string& why);

// KeepAside before a write that replaces entries nobody read back (`unread`, their keys): why is
// "the entry 'a' was not read back" ("the entries 'a', 'b' were not read back").
bool KeepUnreadAside(const std::filesystem::path& path, std::string_view owner,
                     const std::vector<std::string>& unread);

// The names each in quotes, joined by ", ": "'a', 'b'".
std::string QuotedList(const std::vector<std::string>& names);

}  // namespace JsonFile

}  // namespace platform

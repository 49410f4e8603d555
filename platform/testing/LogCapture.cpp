/*
 * Puts itself in as the log sink on construction and keeps a copy of each entry for the queries to
 * search.
 */
#include "platform/testing/LogCapture.h"

namespace platform::testing {

LogCapture::LogCapture() : _previous(Log::SetSink(this)) {}

// Nested captures must end in reverse order of creation, since each puts back the sink it found.
LogCapture::~LogCapture() { Log::SetSink(_previous); }

void LogCapture::Write(const LogEntry& entry) {
    _entries.push_back(entry);
    _entries.back().context = nullptr;  // only valid during Write
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& entry : _entries) {
        // Caught exceptions are error lines too.
        bool match = entry.level == level || (level == LogLevel::Error && entry.level == LogLevel::Exception);
        if (match) texts.push_back(entry.text);
    }
    return texts;
}

bool LogCapture::Contains(const std::string& text) const {
    for (const auto& entry : _entries)
        if (entry.text == text) return true;
    return false;
}

bool LogCapture::ContainsPart(const std::string& part) const {
    for (const auto& entry : _entries)
        if (entry.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace platform::testing

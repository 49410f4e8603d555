#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform::testing {

// Records every log line while alive, then restores the previous sink.
class LogCapture final : public ILogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry) override;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    // Texts of the lines of one level, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    std::vector<std::string> Errors() const { return Texts(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Texts(LogLevel::Warning); }
    std::vector<std::string> Messages() const { return Texts(LogLevel::Message); }
    // True when some line of any level equals `text`.
    bool Contains(const std::string& text) const;
    // True when some line of any level contains `part`.
    bool ContainsPart(const std::string& part) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    ILogSink* _previous;
};

}  // namespace platform::testing

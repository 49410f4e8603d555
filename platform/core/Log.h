#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace platform {

class Object;

enum class LogLevel { Message, Warning, Error, Exception };

const char* ToString(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::Message;
    std::string text;
    // The object the line is about, if any; valid only during the sink's Write call.
    const Object* context = nullptr;
    // The context's text form ("name (Type)"), kept so captured entries stay readable.
    std::string contextText;
};

// Where log lines go. The default sink prints to standard output / standard error.
class ILogSink {
  public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The engine log: plain lines with a level and an optional context object.
class Log {
  public:
    static void Message(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    // Logs a caught exception as an error line of level Exception.
    static void Exception(const std::exception& error, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

    // Replaces the sink (nullptr restores the default); returns the previous one.
    static ILogSink* SetSink(ILogSink* sink);
    static ILogSink* Sink();
};

}  // namespace platform

#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/StaticReset.h"

namespace platform {

namespace {

class ConsoleSink final : public ILogSink {
  public:
    void Write(const LogEntry& entry) override {
        FILE* out = entry.level == LogLevel::Message ? stdout : stderr;
        if (entry.level == LogLevel::Message) {
            std::fprintf(out, "%s\n", entry.text.c_str());
        } else {
            std::fprintf(out, "[%s] %s\n", ToString(entry.level), entry.text.c_str());
        }
        if (!entry.contextText.empty()) std::fprintf(out, "    (context: %s)\n", entry.contextText.c_str());
    }
};

ConsoleSink& DefaultSink() {
    static ConsoleSink sink;
    return sink;
}

ILogSink*& CurrentSink() {
    static ILogSink* sink = nullptr;
    static StaticReset::Registration reset([] { sink = nullptr; });
    return sink;
}

}  // namespace

std::string ContextText(const Object* context);

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Message:
            return "Message";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
    }
    return "Message";
}

void Log::Message(std::string_view text, const Object* context) { Write(LogLevel::Message, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }
void Log::Exception(const std::exception& error, const Object* context) {
    Write(LogLevel::Exception, error.what(), context);
}

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    LogEntry entry{level, std::string(text), context, context ? ContextText(context) : std::string()};
    Sink()->Write(entry);
}

ILogSink* Log::SetSink(ILogSink* sink) {
    ILogSink* previous = CurrentSink();
    CurrentSink() = sink;
    return previous ? previous : &DefaultSink();
}

ILogSink* Log::Sink() {
    ILogSink* sink = CurrentSink();
    return sink ? sink : &DefaultSink();
}

}  // namespace platform

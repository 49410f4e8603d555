#include "platform/core/Log.h"

#include <cstdio>
#include <deque>

#include "platform/core/JoinedLogLine.h"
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

void AppendContextText(const Object& context, std::string& out);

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
    // One entry refilled line after line, so a line allocates nothing once its texts have grown; a
    // sink that logs while it writes gets an entry of its own.
    // Never freed: static objects may log as they go.
    static LogEntry& kept = *new LogEntry();
    static bool writing = false;
    LogEntry fresh;
    LogEntry& entry = writing ? fresh : kept;
    struct Writing {
        bool& flag;
        bool was;
        ~Writing() { flag = was; }
    } scope{writing, writing};
    writing = true;
    entry.level = level;
    entry.text.assign(text);
    entry.context = context;
    entry.contextText.clear();
    if (context) AppendContextText(*context, entry.contextText);
    Sink()->Write(entry);
}

namespace {
// The joining buffers of the lines being written at once.
struct JoinBuffers {
    std::deque<std::string> texts;
    size_t inUse = 0;
};
JoinBuffers& Joins() {
    static auto* joins = new JoinBuffers();
    return *joins;
}
std::string& TakeJoinBuffer() {
    JoinBuffers& joins = Joins();
    std::string& text =
        joins.inUse < joins.texts.size() ? joins.texts[joins.inUse] : joins.texts.emplace_back();
    ++joins.inUse;
    text.clear();
    return text;
}
}  // namespace

namespace detail {
LogJoinBuffer::LogJoinBuffer() : _text(TakeJoinBuffer()) {}
LogJoinBuffer::~LogJoinBuffer() { --Joins().inUse; }
}  // namespace detail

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

#pragma once

#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace platform {

namespace detail {
// A joining buffer taken from a reused stack for one line; a sink that logs while it writes takes
// the next one, and each keeps its capacity.
class LogJoinBuffer {
  public:
    LogJoinBuffer();
    ~LogJoinBuffer();
    LogJoinBuffer(const LogJoinBuffer&) = delete;
    LogJoinBuffer& operator=(const LogJoinBuffer&) = delete;
    std::string& Text() { return _text; }

  private:
    std::string& _text;
};
}  // namespace detail

// One engine log line joined from texts in a buffer the log keeps, so a line written every
// frame allocates nothing once warm.
template <class... Texts>
void WriteJoinedLogLine(LogLevel level, const Object* context, const Texts&... texts) {
    detail::LogJoinBuffer buffer;
    (buffer.Text().append(std::string_view(texts)), ...);
    Log::Write(level, buffer.Text(), context);
}

}  // namespace platform

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A component that takes named messages sent to its object by name.
class INativeMessageReceiver {
  public:
    virtual ~INativeMessageReceiver() = default;
    // True when the component has a method of that name (it then handled the text).
    virtual bool OnNativeMessage(std::string_view method, const std::string& text) = 0;
};

// Named messages from the native layer to scene objects by name, handled on the main thread. A
// posted message is delivered at the first frame after the one it was posted in, by a small pump
// object kept across scene loads; messages posted while others are delivered wait a frame.
class NativeMessages {
  public:
    static constexpr const char* kPumpName = "NativeMessages";

    // Queues the message for the object named `target`.
    static void Post(std::string target, std::string method, std::string text);
    // Delivers at once to every receiver on the object named `target`; false (with a warning) when
    // no object of that name or no receiver took the method.
    static bool Send(std::string_view target, std::string_view method, const std::string& text);
    // Delivers the messages posted before the current frame, oldest first.
    static void DeliverDue();
    static size_t PendingCount();
};

}  // namespace platform

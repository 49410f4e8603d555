#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class SimulatedDevice;

// A text-to-text map handed to the native layer, entries in the caller's order.
using NativeTextMap = std::vector<std::pair<std::string, std::string>>;
// One argument of a native call: text, a 32-bit integer, a boolean or an ordered text map.
using NativeArg = std::variant<std::string, int, bool, NativeTextMap>;
// What a native call gives back: nothing, a boolean, an integer or a text.
using NativeResult = std::variant<std::monostate, bool, int, std::string>;

// The device's native layer: static methods of named endpoint classes and instance methods of the
// current activity, called by method name. Answers that come later arrive as named messages
// (NativeMessages).
class INativeBridge {
  public:
    virtual ~INativeBridge() = default;

    // Whether the native layer has an endpoint class of this name.
    virtual bool HasClass(std::string_view className) = 0;
    // Whether an activity is current.
    virtual bool HasActivity() = 0;
    virtual NativeResult CallStatic(std::string_view className, std::string_view method,
                                    std::span<const NativeArg> args) = 0;
    virtual NativeResult CallActivity(std::string_view method, std::span<const NativeArg> args) = 0;
};

namespace NativeBridge {
// The bridge in use: the simulated device unless another one is installed.
INativeBridge& Current();
// Installs a bridge (not owned); nullptr restores the simulated device.
void Set(INativeBridge* bridge);
// The default, in-process device.
SimulatedDevice& Simulated();
}  // namespace NativeBridge

// A result read as T (bool, int or text); the default value when it holds something else.
template <class T>
T NativeResultAs(const NativeResult& result) {
    if (const T* value = std::get_if<T>(&result)) return *value;
    return T{};
}

}  // namespace platform

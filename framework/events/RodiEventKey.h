#pragma once

#include <cstdint>
#include <string>

#include "framework/variables/GenericKey.h"

namespace varnel {

// Which table of a keyed registry an event field uses, relative to the field's own main.
enum class RodiEventAddressType : int32_t {
    Self = 0,
    FromUser = 1,
    FromRelative = 2,
    FromUserRelative = 3,
    Global = 4,
};

// A keyed event field's role; only Optional changes a raise (a main's missing entry is tolerated).
enum class RodiEventIntent : int32_t {
    Must = 0,
    Raise = 1,
    Listen = 2,
    Optional = 4,
};

constexpr RodiEventIntent operator|(RodiEventIntent a, RodiEventIntent b) {
    return static_cast<RodiEventIntent>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasIntent(RodiEventIntent value, RodiEventIntent flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

// What an author sets on a keyed event key besides its ID: the declared signature, for the
// fields' editor check; at run time only the ID counts.
struct RodiEventKeyAuthored {
    bool _onlyGlobal = false;
    std::string _arg1Type;
    std::string _arg2Type;
    std::string _returnType;
};

// Names a keyed event: its ID addresses the event's tables in the keyed registries.
class RodiEventKey : public GenericKey, public RodiEventKeyAuthored {
  public:
    bool OnlyGlobal() const { return _onlyGlobal; }
    const std::string& Arg1Type() const { return _arg1Type; }
    const std::string& Arg2Type() const { return _arg2Type; }
    const std::string& ReturnType() const { return _returnType; }

    // Editor hook; nothing to do while running.
    void UpdateNameToMatch() {}
};

}  // namespace varnel

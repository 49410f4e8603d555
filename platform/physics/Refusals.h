#pragma once

#include <string>

#include "platform/core/Log.h"

namespace platform {

class Object;

// A value that is not finite is refused where it comes in: one error line naming it, and the
// owner keeps what it had.
inline bool AcceptFinite(bool finite, const char* owner, const char* what, const Object& context) {
    if (!finite) Log::Error(std::string(owner) + " " + what + " must be finite", &context);
    return finite;
}

}  // namespace platform

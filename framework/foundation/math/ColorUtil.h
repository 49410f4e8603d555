#pragma once

#include "platform/math/Color.h"

namespace varnel {

// Named colours of the framework's debug and editor views.
namespace ColorUtil {

inline const platform::Color DarkRed{0.6f, 0.0f, 0.0f, 1.0f};
inline const platform::Color DarkGreen{0.0f, 0.5f, 0.0f, 1.0f};
inline const platform::Color DarkBlue{0.0f, 0.0f, 0.6f, 1.0f};

}  // namespace ColorUtil
}  // namespace varnel

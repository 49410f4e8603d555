#include "companion/core/utilities/FPSLimiter.h"

#include "platform/rendering/Screen.h"

namespace tavik {

void FPSLimiter::Start() { platform::Screen::SetTargetFrameRate(kTargetFrameRate); }

}  // namespace tavik

#pragma once

#include "platform/objects/Cloneable.h"

namespace tavik {

struct FPSLimiterAuthored {
    int Limit = 460;
};

// Asks the device for 60 frames a second when it starts; the authored Limit is carried but not
// applied.
class FPSLimiter final : public platform::Cloneable<FPSLimiter>, public FPSLimiterAuthored {
  public:
    static constexpr int kTargetFrameRate = 60;

    void Start() override;
};

}  // namespace tavik

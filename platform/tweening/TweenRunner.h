#pragma once

#include "platform/objects/Cloneable.h"

namespace platform {

// The hidden object that advances the tweens of the current world every frame.
class TweenRunner final : public Cloneable<TweenRunner> {
  public:
    void Update() override;
};

}  // namespace platform

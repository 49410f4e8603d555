#pragma once

#include "framework/mains/actors/Actor.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// An actor that begins and stops at once and does nothing else: its running states are entered
// while it is not yet running and left while it still runs.
class StrippedActor : public platform::Cloneable<StrippedActor, Actor> {
  public:
    void Begin() override {
        CheckoutBegin();
        Actor::Begin();
    }
    void Stop() override {
        CheckoutStop();
        Actor::Stop();
    }
};

}  // namespace varnel

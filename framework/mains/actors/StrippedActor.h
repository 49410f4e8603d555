#pragma once

#include "framework/mains/actors/Actor.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// An actor that begins and stops at once and does nothing else: its running states are entered
// while it is not yet running and left while it still runs.
class StrippedActor : public platform::Cloneable<StrippedActor, Actor> {
  public:
    // A state that stops or begins the actor again, or destroys it, from inside the walk has the
    // last word on the running flag.
    void Begin() override {
        if (CheckoutBegin()) Actor::Begin();
    }
    void Stop() override {
        if (CheckoutStop()) Actor::Stop();
    }
};

}  // namespace varnel

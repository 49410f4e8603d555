#pragma once

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/core/Event.h"

namespace varnel::testing {

// An actor that offers its frame update to states and machines; the test runs it by hand.
class TickingActor : public platform::Cloneable<TickingActor, StillActor>, public IUpdateBehaviour {
  public:
    void AddOnUpdate(const UpdateAction& callback) override { _update.Add(callback); }
    void RemoveOnUpdate(const UpdateAction& callback) override { _update.Remove(callback); }
    int Subscribers() const { return _update.Count(); }
    void Update() override { _update.Raise(); }

  private:
    platform::Event<> _update;
};

}  // namespace varnel::testing

#pragma once

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/CustomMainBehaviour.h"
#include "framework/mains/OwnUpdateEvents.h"

namespace varnel {

// A custom main that offers its own update events and raises them each frame, physics step and
// after each frame only while it runs; subscribers added while it is stopped are first called after
// the next begin.
class UpdatingCustomMain : public CustomMainBehaviour, public OwnUpdateEvents, public ILateUpdateBehaviour {
  public:
    void AddOnLateUpdate(const UpdateAction& callback) override { onLateUpdate().Add(callback); }
    void RemoveOnLateUpdate(const UpdateAction& callback) override { onLateUpdate().Remove(callback); }

    void Update() override { RaiseUpdate(IsRunning()); }
    void FixedUpdate() override { RaiseFixedUpdate(IsRunning()); }
    void LateUpdate() override { RaiseLateUpdate(IsRunning()); }

  protected:
    UpdatingCustomMain() = default;
    // A copy starts without subscribers.
    UpdatingCustomMain(const UpdatingCustomMain& other) : CustomMainBehaviour(other), OwnUpdateEvents() {}
};

}  // namespace varnel

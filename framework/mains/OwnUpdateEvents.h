#pragma once

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/core/Event.h"

namespace varnel {

// The frame, physics-step and after-frame events of a main that raises them itself, rather than
// handing its subscribers to the static updater. The frame and physics-step events are offered
// through the update interfaces; a main that offers the after-frame one adds that interface.
class OwnUpdateEvents : public IUpdateBehaviour, public IFixedUpdateBehaviour {
  public:
    void AddOnUpdate(const UpdateAction& callback) override { _onUpdate.Add(callback); }
    void RemoveOnUpdate(const UpdateAction& callback) override { _onUpdate.Remove(callback); }
    void AddOnFixedUpdate(const UpdateAction& callback) override { _onFixedUpdate.Add(callback); }
    void RemoveOnFixedUpdate(const UpdateAction& callback) override { _onFixedUpdate.Remove(callback); }

    platform::Event<>& onUpdate() { return _onUpdate; }
    platform::Event<>& onFixedUpdate() { return _onFixedUpdate; }
    platform::Event<>& onLateUpdate() { return _onLateUpdate; }

  protected:
    // Raise the three events when the main's rule allows.
    void RaiseUpdate(bool allowed) {
        if (allowed) _onUpdate.Raise();
    }
    void RaiseFixedUpdate(bool allowed) {
        if (allowed) _onFixedUpdate.Raise();
    }
    void RaiseLateUpdate(bool allowed) {
        if (allowed) _onLateUpdate.Raise();
    }

  private:
    platform::Event<> _onUpdate;
    platform::Event<> _onFixedUpdate;
    platform::Event<> _onLateUpdate;
};

}  // namespace varnel

#pragma once

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/CustomMainBehaviour.h"
#include "platform/core/Event.h"

namespace varnel {

// A custom main that offers its own update events and raises them each frame, physics step and
// after each frame only while it runs; subscribers added while it is stopped are first called after
// the next begin.
class UpdatingCustomMain : public CustomMainBehaviour,
                           public IUpdateBehaviour,
                           public IFixedUpdateBehaviour,
                           public ILateUpdateBehaviour {
  public:
    void AddOnUpdate(const UpdateAction& callback) override { _onUpdate.Add(callback); }
    void RemoveOnUpdate(const UpdateAction& callback) override { _onUpdate.Remove(callback); }
    void AddOnFixedUpdate(const UpdateAction& callback) override { _onFixedUpdate.Add(callback); }
    void RemoveOnFixedUpdate(const UpdateAction& callback) override { _onFixedUpdate.Remove(callback); }
    void AddOnLateUpdate(const UpdateAction& callback) override { _onLateUpdate.Add(callback); }
    void RemoveOnLateUpdate(const UpdateAction& callback) override { _onLateUpdate.Remove(callback); }

    platform::Event<>& onUpdate() { return _onUpdate; }
    platform::Event<>& onFixedUpdate() { return _onFixedUpdate; }
    platform::Event<>& onLateUpdate() { return _onLateUpdate; }

    void Update() override {
        if (IsRunning()) _onUpdate.Raise();
    }
    void FixedUpdate() override {
        if (IsRunning()) _onFixedUpdate.Raise();
    }
    void LateUpdate() override {
        if (IsRunning()) _onLateUpdate.Raise();
    }

  protected:
    UpdatingCustomMain() = default;
    // A copy starts without subscribers.
    UpdatingCustomMain(const UpdatingCustomMain& other) : CustomMainBehaviour(other) {}

  private:
    platform::Event<> _onUpdate;
    platform::Event<> _onFixedUpdate;
    platform::Event<> _onLateUpdate;
};

}  // namespace varnel

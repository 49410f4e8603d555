#pragma once

#include "framework/states/MonoStateComponent.h"

namespace varnel {

class IVariableBlackboard;

// Subscribes a state's update handler to its main's update, or the static updater without one.
class UpdatingLibraryState : public MonoStateComponent {
  protected:
    UpdatingLibraryState() = default;
    UpdatingLibraryState(const UpdatingLibraryState& o) : MonoStateComponent(o) {}

    void SubscribeUpdate();
    void UnsubscribeUpdate();
    virtual void OnUpdate() {}

  private:
    void OnSourceUpdate() { OnUpdate(); }
};

// The main's own blackboard, never a state's specific one; none without a main that owns one.
IVariableBlackboard* MainOwnBlackboard(IMainBehaviour* main);

}  // namespace varnel

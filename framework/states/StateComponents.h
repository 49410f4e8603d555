#pragma once

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/states/HeldRequest.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateInstances.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct EmptyStateAuthored {
    bool _finishOnEnter = false;
};

// The state component that does nothing; with _finishOnEnter it finishes on entry.
class EmptyState : public platform::Cloneable<EmptyState, MonoStateComponent>, public EmptyStateAuthored {
  public:
    EmptyState() = default;
    EmptyState(const EmptyState& o) : Cloneable(o), EmptyStateAuthored(o) {}

  protected:
    void OnAnyEnter() override {
        MonoStateComponent::OnAnyEnter();
        if (_finishOnEnter) FinishIfNot();
    }
};

// A state component with a one-time set-up with the pool.
class InitializedMonoStateComponent : public MonoStateComponent, public IInitializedSubState {
  public:
    bool IsInitialized() const override { return _isInitialized; }
    // Runs OnInitialize once; later calls do nothing.
    void Initialize(IScriptableObjectPool* pool) override {
        if (_isInitialized) return;
        OnInitialize(pool);
        _isInitialized = true;
    }

  protected:
    virtual void OnInitialize(IScriptableObjectPool* pool) = 0;
    virtual void OnDestroyInitialized() {}
    void OnDestroy() override {
        if (_isInitialized) OnDestroyInitialized();
    }

  private:
    bool _isInitialized = false;
};

// Keeps one child entered and switches between children on request. A switch asked while a child
// is being left waits until the switch under way is done, the last one asked standing.
class BranchMonoStateComponent : public InitializedMonoStateComponent {
  public:
    void SwitchStateIfNotEntered(IActorState* toState);
    IActorState* CurrentState() const { return _currentState.Get(); }

  protected:
    virtual IActorState* InitialState() = 0;

    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    platform::InterfaceRef<IActorState> _currentState;
    // The switch asked while a child was being left, taken once that switch is done.
    HeldRequest<platform::InterfaceRef<IActorState>> _asked;
    bool _leaving = false;
    LeaveCount _leaves;
};

struct UpdatedMonoStateComponentAuthored {
    bool _updateEnabled = true;
    bool _fixedUpdateEnabled = true;
    bool _lateUpdateEnabled = true;
};

// A state component that runs per-frame, physics-step and after-frame hooks while it runs.
class UpdatedMonoStateComponent : public MonoStateComponent, public UpdatedMonoStateComponentAuthored {
  public:
    UpdatedMonoStateComponent() = default;
    UpdatedMonoStateComponent(const UpdatedMonoStateComponent& o)
        : MonoStateComponent(o), UpdatedMonoStateComponentAuthored(o) {}

  protected:
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    // The sources subscribed at entry, so a setting changed while running leaves nothing behind.
    IFixedUpdateBehaviour* _fixed = nullptr;
    IUpdateBehaviour* _update = nullptr;
    ILateUpdateBehaviour* _late = nullptr;
};

}  // namespace varnel

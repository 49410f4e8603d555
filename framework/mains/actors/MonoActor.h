#pragma once

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/actors/Actor.h"
#include "platform/core/EngineEvent.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct MonoActorAuthored {
    bool _stopMeansReturnPool = false;
    bool _stopMeansSetActiveFalse = false;
    bool _initializeOnAwake = false;
    bool _beginSelf = false;
    platform::EngineEvent<> onInitialize;
    platform::EngineEvent<> onBegin;
    platform::EngineEvent<> onStop;
    platform::EngineEvent<> onFinish;
};

// An actor that begins and stops at once, calling its authored event lists at each step. Its
// update subscribers go to the static updater and run every frame whatever the actor's state.
class MonoActor : public platform::Cloneable<MonoActor, Actor>,
                  public MonoActorAuthored,
                  public IUpdateBehaviour,
                  public IFixedUpdateBehaviour,
                  public ILateUpdateBehaviour {
  public:
    MonoActor() = default;
    MonoActor(const MonoActor& o) : Cloneable(o), MonoActorAuthored(o) {}

    void AddOnUpdate(const UpdateAction& callback) override;
    void RemoveOnUpdate(const UpdateAction& callback) override;
    void AddOnFixedUpdate(const UpdateAction& callback) override;
    void RemoveOnFixedUpdate(const UpdateAction& callback) override;
    void AddOnLateUpdate(const UpdateAction& callback) override;
    void RemoveOnLateUpdate(const UpdateAction& callback) override;

    // Test nothing: a second Begin enters the running states again.
    void Begin() override;
    // The stop actions (return to the pool, deactivation) come after the stop events.
    void Stop() override;

    void Awake() override;
    void Start() override;

  protected:
    void InitializeAction() override;
    void FinishAction() override;
};

}  // namespace varnel

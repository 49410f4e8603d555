#pragma once

#include <array>
#include <cstdint>

#include "framework/mains/OwnUpdateEvents.h"
#include "framework/mains/actors/Actor.h"
#include "framework/states/HeldRequest.h"
#include "framework/states/StateReferences.h"
#include "platform/core/Event.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct VizizozActorAuthored {
    bool _useAlwaysState = false;
    // Used only together with _useAlwaysState.
    bool _useAlwaysBeforeInitialize = false;
    StateField _alwaysBeforeInitializeState;
    StateField _alwaysState;
    StateField _initializeState;
    StateField _beginningState;
    StateField _runningState;
    StateField _stoppingState;
    bool _stopMeansReturnPool = false;
    bool _stopMeansSetActiveFalse = false;
    bool _beginAtStart = false;
};

// An actor run through six fixed state slots: the initialise state from initialisation to the
// first stop, a beginning state followed by the running state, and a stopping state after which
// the stop actions (return to the pool, deactivation) apply. Its update events fire only while
// it runs.
class VizizozActor : public platform::Cloneable<VizizozActor, Actor>,
                     public VizizozActorAuthored,
                     public OwnUpdateEvents,
                     public ILateUpdateBehaviour {
  public:
    VizizozActor() = default;
    VizizozActor(const VizizozActor& o) : Cloneable(o), VizizozActorAuthored(o) {}

    void AddOnLateUpdate(const UpdateAction& callback) override { onLateUpdate().Add(callback); }
    void RemoveOnLateUpdate(const UpdateAction& callback) override { onLateUpdate().Remove(callback); }

    void Begin() override;
    void Stop() override;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Slot states inside the template point into the copy.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void InitializeAction() override;
    void FinishAction() override;
    void OnUpdateDataRecursively() override;

  private:
    std::array<StateField*, 6> Slots() {
        return {&_alwaysBeforeInitializeState,
                &_alwaysState,
                &_initializeState,
                &_beginningState,
                &_runningState,
                &_stoppingState};
    }
    bool UsesBeforeInitialize() const { return _useAlwaysState && _useAlwaysBeforeInitialize; }
    void OnBeginningFinish(IActorState* state);
    void OnStoppingFinish(IActorState* state);
    void ReturnToPool();
    static void EnterSlot(StateField& slot, IMainBehaviour* main);
    static void ExitIfRunning(StateField& slot);
    // The slot steps of a begin and a stop; false when a slot's hook destroyed the actor, which
    // then goes no further.
    bool EnterBeginningSlots();
    bool EnterStoppingSlots(bool& stoppedNow);

    // A begin or stop asked from a slot's hook while the slots switch is taken once the command
    // under way is done, the last one standing.
    enum class Command : uint8_t { Begin, Stop };
    bool Held(Command command);
    void TakeAsked();
    bool _switchingSlots = false;
    HeldRequest<Command> _asked;
};

}  // namespace varnel

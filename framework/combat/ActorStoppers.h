#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/timing/Timer.h"
#include "framework/states/ActorState.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class Collider;
}

namespace varnel {

class GameObjectPoolMemberBehaviourCVK;
class ParticleListener;
class TriggerDetector;

// The shared act of the stoppers that choose by a stop mode.
class ModalStopperState : public MonoStateComponent {
  public:
    // What the stopper does when its condition holds.
    enum class StopMode : int32_t {
        StopActor = 0,  // stop the actor
        Finish = 1,     // finish this state
    };
    StopMode _stopMode = StopMode::StopActor;

  protected:
    ModalStopperState() = default;
    ModalStopperState(const ModalStopperState& o) : MonoStateComponent(o), _stopMode(o._stopMode) {}
    void Act();
};

// Acts on every contact of a collider carrying the engine tag.
class StopActorAfterHitState : public platform::Cloneable<StopActorAfterHitState, ModalStopperState> {
  public:
    platform::Ref<TriggerDetector> _triggerDetector;
    std::string _triggerTag;

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnTriggerEnter(platform::Collider& other);
};

// Acts once, on the frame the travelled distance first exceeds the limit.
class StopActorAfterTravelledDistanceState
    : public platform::Cloneable<StopActorAfterTravelledDistanceState, ModalStopperState> {
  public:
    float _distanceToReturn = 0.0f;
    float TravelledDistance() const { return _travelledDistance; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
    platform::Vector3 MovementPosition() const;

    float _travelledDistance = 0.0f;
    bool _hasActed = false;
    platform::Vector3 _oldPosition;
    platform::Vector3 _currentPosition;
};

// Acts on the tick that finishes the timer; each entry restarts it.
class StopActorOnTimerFinishState
    : public platform::Cloneable<StopActorOnTimerFinishState, ModalStopperState> {
  public:
    Timer _timer{1.0f};

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
};

// Stops the actor when another state finishes.
class StopActorOnStateFinishState
    : public platform::Cloneable<StopActorOnStateFinishState, MonoStateComponent> {
  public:
    platform::Ref<MonoStateComponent> _state;

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnStateFinish(IActorState* state);
};

// Stops the actor when its particle system stops.
class OnParticleStopStopActorState
    : public platform::Cloneable<OnParticleStopStopActorState, MonoStateComponent> {
  public:
    platform::Ref<ParticleListener> _particleListener;

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnParticleStopped(ParticleListener& listener);
};

struct ReturnToPoolStateAuthored {
    platform::Ref<GameObjectPoolMemberBehaviourCVK> _poolMemberCVK;
};

// Gives the actor's object back to its pool on entry, unless the actor is being destroyed, and
// finishes either way.
class ReturnToPoolState : public platform::Cloneable<ReturnToPoolState, ActorState>,
                          public ReturnToPoolStateAuthored {
  public:
    ReturnToPoolState() = default;
    ReturnToPoolState(const ReturnToPoolState& o) : Cloneable(o), ReturnToPoolStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

}  // namespace varnel

#pragma once

#include <memory>
#include <vector>

#include "framework/fields/VariableField.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/keys/MainListKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class Actor;

// The fields every targeter publishes: the chosen actor, whether there is one, and the direction to it.
struct TargeterOutputs {
    VariableField<Vector3CVK, platform::Vector3> _targetDirection;
    VariableField<ActorCVK, platform::Ref<Actor>> _mainTargetActor;
    VariableField<boolCVK, bool> _hasMainTargetActor;
};

// Resolves the outputs on entry, runs one update at once and then one on every update of its source.
class TargeterState : public MonoStateComponent {
  protected:
    TargeterState() = default;
    TargeterState(const TargeterState& o) : MonoStateComponent(o) {}

    void OnActorEnter() override;
    void OnActorExit() override;
    virtual void ResolveFields(IVariableBlackboard* blackboard) = 0;
    virtual void OnUpdate() = 0;
    // Publishes the target (none clears the flag) and, with one, the direction to it.
    static void Publish(TargeterOutputs& outputs, IActor& own, varnel::Actor* target);

  private:
    void RunUpdate() { OnUpdate(); }
};

struct ActorDirectionTargeterStateAuthored : TargeterOutputs {
    VariableField<ActorCVK, platform::Ref<Actor>> _actor;
};

// Targets the actor held by a variable; without one the last direction stays.
class ActorDirectionTargeterState final
    : public platform::Cloneable<ActorDirectionTargeterState, TargeterState>,
      public ActorDirectionTargeterStateAuthored {
  public:
    ActorDirectionTargeterState() = default;
    ActorDirectionTargeterState(const ActorDirectionTargeterState& o)
        : Cloneable(o), ActorDirectionTargeterStateAuthored(o) {}

  protected:
    void ResolveFields(IVariableBlackboard* blackboard) override;
    void OnUpdate() override;
};

struct ActorListDirectionTargeterStateAuthored : TargeterOutputs {
    VariableField<ListActorCVK, std::shared_ptr<std::vector<platform::Ref<Actor>>>> _targetList;
    VariableField<Vector3CVK, platform::Vector3> _desiredVelocity;
    // Degrees; the half-angle of the cone around the desired velocity.
    float _angle = 0.0f;
    float _maxDistance = 0.0f;
};

// Targets the nearest listed actor inside a cone along the desired velocity. The choice is kept
// while no listed actor is inside, also across exit and re-entry; without any the direction is the
// actor's forward axis.
class ActorListDirectionTargeterState final
    : public platform::Cloneable<ActorListDirectionTargeterState, TargeterState>,
      public ActorListDirectionTargeterStateAuthored {
  public:
    ActorListDirectionTargeterState() = default;
    ActorListDirectionTargeterState(const ActorListDirectionTargeterState& o)
        : Cloneable(o), ActorListDirectionTargeterStateAuthored(o) {}

    varnel::Actor* SelectedActor() const { return _selectedActor.Get(); }

  protected:
    void ResolveFields(IVariableBlackboard* blackboard) override;
    void OnUpdate() override;

  private:
    platform::Ref<varnel::Actor> _selectedActor;
};

}  // namespace varnel

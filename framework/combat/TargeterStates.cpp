/*
 * Picks a target actor and publishes it, a flag and a direction through blackboard variables.
 * Entry resolves the fields, runs one update and then subscribes to the update source; exit
 * unsubscribes. Each concrete targeter chooses its actor in OnUpdate and hands it to the shared
 * Publish.
 */
#include "framework/combat/TargeterStates.h"

#include <limits>

#include "framework/combat/StateLookups.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/actors/Actor.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

namespace {
using StateLookups::MovementOf;

void ResolveOutputs(TargeterOutputs& outputs, IVariableBlackboard* blackboard) {
    outputs._targetDirection.Get(blackboard);
    outputs._mainTargetActor.Get(blackboard);
    outputs._hasMainTargetActor.Get(blackboard);
}
}  // namespace

void TargeterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // The fields must be resolved before the first OnUpdate, which already reads inputs and writes
    // outputs through them. That first run means the outputs are filled on entry, not one update
    // later.
    ResolveFields(VariableBlackboard());
    OnUpdate();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(UpdateAction::Bind<&TargeterState::RunUpdate>(*this));
}

void TargeterState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&TargeterState::RunUpdate>(*this));
}

// Without a target the direction is not written, so each caller decides what it holds then. With
// one, an own position of (1,0,0) and a target at (4,0,0) publish (1,0,0).
void TargeterState::Publish(TargeterOutputs& outputs, IActor& own, varnel::Actor* target) {
    outputs._hasMainTargetActor.SetValue(target != nullptr);
    outputs._mainTargetActor.SetValue(platform::Ref<varnel::Actor>(target));
    if (target)
        outputs._targetDirection.SetValue(
            (MovementOf(*target).Position() - MovementOf(own).Position()).Normalized());
}

void ActorDirectionTargeterState::ResolveFields(IVariableBlackboard* blackboard) {
    ActorDirectionTargeterStateAuthored::_actor.Get(blackboard);
    ResolveOutputs(*this, blackboard);
}

void ActorDirectionTargeterState::OnUpdate() {
    if (IActor* own = Actor())
        Publish(*this, *own, ActorDirectionTargeterStateAuthored::_actor.Value().Get());
}

void ActorListDirectionTargeterState::ResolveFields(IVariableBlackboard* blackboard) {
    _targetList.Get(blackboard);
    _desiredVelocity.Get(blackboard);
    ResolveOutputs(*this, blackboard);
}

void ActorListDirectionTargeterState::OnUpdate() {
    IActor* own = Actor();
    if (!own) return;
    const platform::Vector3 origin = MovementOf(*own).Position();
    const platform::Vector3 cone = _desiredVelocity.Value().Normalized();
    float best = std::numeric_limits<float>::infinity();
    if (const auto list = _targetList.Value()) {
        for (const platform::Ref<varnel::Actor>& listed : *list) {
            varnel::Actor* candidate = listed.Get();
            if (!candidate) continue;
            const platform::Vector3 toCandidate = MovementOf(*candidate).Position() - origin;
            const float distance = toCandidate.Magnitude();
            // Both limits are exclusive: with _maxDistance 10, an actor at exactly 10 is skipped.
            if (distance >= _maxDistance || platform::Vector3::Angle(cone, toCandidate) >= _angle) continue;
            if (distance < best) {
                best = distance;
                _selectedActor = candidate;
            }
        }
    }
    // Read back from the field rather than the loop, so an earlier choice is published when the
    // loop found nobody.
    varnel::Actor* selected = _selectedActor.Get();
    Publish(*this, *own, selected);
    if (!selected) _targetDirection.SetValue(MovementOf(*own).Forward());
}

}  // namespace varnel

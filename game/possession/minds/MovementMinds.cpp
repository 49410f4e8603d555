/*
 * Moves characters from joystick input or along an authored direction, and picks a starting skill
 * or style by test variant. The joystick mind writes its result into the input and movement data
 * sets each update rather than moving anything itself, whereas the constant mover acts on the
 * rigid body in the fixed update. The two selection states do their work once on entry and act
 * only when the variant is 1.
 */
#include "game/possession/minds/MovementMinds.h"

#include <string>

#include "framework/foundation/devtools/VDebug.h"
#include "framework/foundation/engine/KPhysicsExtension.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/input/Joystick.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AgentLocomotionStyleUsageData.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/rendering/Renderer.h"

namespace qv {

namespace {

platform::Vector3 Flat(platform::Vector3 v) { return {v.x, 0.0f, v.z}; }

// The variant number; a field naming no variable it can reach reads its default.
int SkillOrder(SkillOrderField& field) {
    // A global field also needs a blackboard key. With the default options and no such key, Get is
    // skipped and the value stays 0, which selects nothing.
    const bool reachable = field.Key && (!field.IsGlobal() || field.BlackboardKey);
    if (reachable) field.Get(nullptr, nullptr, false, true);
    return field.Value();
}

}  // namespace

void QVRodiMovementMind::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    _movementData.GetDataSet(*Main());
    _agentPlayerInputData.GetDataSet(*Main());
    _moveSpeed.GetDataSet(*Main());
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&QVRodiMovementMind::OnUpdate>(*this));
}

// Binds the same method and object as the entry did, so that the removal matches the action added
// there.
void QVRodiMovementMind::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&QVRodiMovementMind::OnUpdate>(*this));
}

void QVRodiMovementMind::OnUpdate() {
    varnel::RodiMoveInputDataSet* input = _agentPlayerInputData.Data();
    varnel::RodiMovementDataSet* movement = _movementData.Data();
    if (!input || !movement) return;
    const platform::Vector3 look{varnel::Joystick::Horizontal(), 0.0f, varnel::Joystick::Vertical()};
    // Written before the camera check, so the raw stick direction is recorded even in a frame
    // without a main camera.
    input->SetLookInputDirection(look);
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) return;
    const platform::Transform& view = *camera->GetTransform();
    // Normalising after flattening keeps the camera's pitch from slowing the character. Looking 60
    // degrees down, the flat forward is only 0.5 long; it is stretched back to 1.
    const platform::Vector3 forward = Flat(view.Forward()).Normalized();
    const platform::Vector3 right = Flat(view.Right()).Normalized();
    const platform::Vector3 move = forward * look.z + right * look.x;
    input->SetMoveInputPercentage(move);
    const platform::Vector3 flat = Flat(move);
    // A centred stick gives no direction to look along, so the last desired rotation stays.
    if (!IsBusyUsingAbility() && flat != platform::Vector3())
        movement->SetDesiredLookRotation(platform::Quaternion::LookRotation(flat));
    const varnel::RodiNumericAttributeDataSet* speed = _moveSpeed.Data();
    // The stick's deflection scales the speed: half forward at a speed of 4 asks for 2. Without a
    // speed attribute the velocity is zero, which also replaces the one from the previous update.
    movement->SetDesiredMoveVelocity(move * (speed ? speed->Current() : 0.0f));
}

void ConstantlyMoveState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _movementData = Main()->TryGetDataSet<varnel::RodiMovementDataSet>();
    if (varnel::IFixedUpdateBehaviour* updates = FixedUpdateBehaviour())
        updates->AddOnFixedUpdate(varnel::UpdateAction::Bind<&ConstantlyMoveState::OnFixedUpdate>(*this));
}

void ConstantlyMoveState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::IFixedUpdateBehaviour* updates = FixedUpdateBehaviour())
        updates->RemoveOnFixedUpdate(varnel::UpdateAction::Bind<&ConstantlyMoveState::OnFixedUpdate>(*this));
}

// The direction's length counts towards the speed: (0, 0, 2) at speed 3 over a step of 0.02 moves
// the body by 0.12, not 0.06. Without a body nothing moves.
void ConstantlyMoveState::OnFixedUpdate() {
    _direction = _moveDirection;
    platform::Rigidbody* body = _movementData ? _movementData->Rigidbody() : nullptr;
    if (body)
        varnel::KPhysicsExtension::MoveByVector(*body,
                                                _moveDirection * _moveSpeed * platform::Time::DeltaTime());
}

// Any variant other than 1, or an agent without the "Skill" data set, keeps the index it had.
void AgentSkillOrderAbTestAbilitySelectionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    const int variant = SkillOrder(_skillOrder);
    auto* skills = Main()->TryGetDataSet<AbilityTypeDataSet>("Skill");
    if (variant != 1 || !skills) return;
    skills->SetCurrentSkillIndex(_skillIndexOnEnter);
    varnel::VDebug::Log(Main()->Name() +
                        "'s current skill index changed to : " + std::to_string(_skillIndexOnEnter));
}

// Follows the same rule for the "LocomotionStyle" data set, reading its own variant field, so
// skill and style can be switched separately.
void AgentSkillOrderAbTestStyleSelectionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    const int variant = SkillOrder(_skillOrder);
    auto* styles = Main()->TryGetDataSet<AgentLocomotionStyleUsageData>("LocomotionStyle");
    if (variant != 1 || !styles) return;
    styles->SetCurrentLocomotionIndex(_styleIndexOnEnter);
    varnel::VDebug::Log(Main()->Name() +
                        "'s current style index changed to : " + std::to_string(_styleIndexOnEnter));
}

}  // namespace qv

/*
 * Moves agents by passing a desired velocity and a desired look rotation through the shared
 * movement data set. Input and pathfinding states write those two values, and the handling states
 * apply them to the rigidbody: velocity in the physics step, rotation in the frame update. The
 * root-motion variant takes its velocity from the animator instead and shares just the rotation.
 * States that run over time hook their callbacks on entry and must unhook them on exit, after
 * fetching the data sets those callbacks read. The remaining states make a single change on entry,
 * such as a layer, a tag or a facing, and some put it back on exit.
 */
#include "game/possession/movement/MovementStates.h"

#include "framework/foundation/math/VectorExtensions.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/input/Joystick.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"

namespace qv {

namespace {

// Adds or removes one per-frame callback. Removal builds the binding afresh, so it finds the
// earlier one by method and owner: entry and exit must name the same pair, or the callback would
// go on running after the exit. An owner without an update behaviour is skipped silently and gets
// no frames.
template <auto Method, class Owner>
void FollowUpdate(Owner& owner, bool on) {
    if (varnel::IUpdateBehaviour* updates = owner.UpdateBehaviour()) {
        if (on)
            updates->AddOnUpdate(varnel::UpdateAction::Bind<Method>(owner));
        else
            updates->RemoveOnUpdate(varnel::UpdateAction::Bind<Method>(owner));
    }
}

// The physics-step counterpart of FollowUpdate, with the same pairing rule.
template <auto Method, class Owner>
void FollowFixedUpdate(Owner& owner, bool on) {
    if (varnel::IFixedUpdateBehaviour* updates = owner.FixedUpdateBehaviour()) {
        if (on)
            updates->AddOnFixedUpdate(varnel::UpdateAction::Bind<Method>(owner));
        else
            updates->RemoveOnFixedUpdate(varnel::UpdateAction::Bind<Method>(owner));
    }
}

// The turn of a body towards the look rotation by frame time x turn speed of the way.
void TurnBody(platform::Rigidbody& body, platform::Quaternion look, float turnSpeed) {
    // The factor is a share of the remaining angle, so the turn slows as it nears the goal. At
    // speed 5 and a frame of 0.02 the share is 0.1: 90 degrees off turns 9 degrees, then 8.1. A
    // speed of 0 holds the body where it is.
    body.MoveRotation(
        platform::Quaternion::Slerp(body.Rotation(), look, platform::Time::DeltaTime() * turnSpeed));
}

// Lets entry code set a starting facing even when there is no move transform.
platform::Quaternion RotationOf(const platform::Transform* transform) {
    return transform ? transform->Rotation() : platform::Quaternion::identity;
}

// Does not restore the length, so callers that need a direction normalise afterwards.
platform::Vector3 Flat(platform::Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

// Null until a movement data set has been found, and also when that set has no body, so callers
// check this one result before touching either.
platform::Rigidbody* QVMovementHandlingState::Rigidbody() const {
    return _movementData() ? _movementData()->Rigidbody() : nullptr;
}

platform::Transform* QVMovementHandlingState::MoveTransform() const {
    return _movementData() ? _movementData()->MoveTransform() : nullptr;
}

void QVMovementHandlingState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    // Fetched only when turning is eased; OnUpdate reads it on that path alone.
    if (_hasTurnSpeed) _rotateSpeed.GetDataSet(*Main());
    _movementDataSet.GetDataSet(*Main());
    FollowUpdate<&QVMovementHandlingState::RunUpdate>(*this, true);
    FollowFixedUpdate<&QVMovementHandlingState::OnFixedUpdate>(*this, true);
    // The body does not turn on entry.
    if (varnel::RodiMovementDataSet* movement = _movementData())
        movement->SetDesiredLookRotation(RotationOf(movement->MoveTransform()));
}

void QVMovementHandlingState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    // Nothing writes the velocity once this state is left, so without the reset the body would
    // coast on at its last speed. The vertical part is cleared too, which stops a fall in
    // progress.
    if (platform::Rigidbody* body = Rigidbody()) body->SetVelocity({});
    FollowUpdate<&QVMovementHandlingState::RunUpdate>(*this, false);
    FollowFixedUpdate<&QVMovementHandlingState::OnFixedUpdate>(*this, false);
}

void QVMovementHandlingState::OnFixedUpdate() {
    platform::Rigidbody* body = Rigidbody();
    if (!body) return;
    platform::Vector3 velocity = _movementData()->DesiredMoveVelocity();
    // The vertical speed stays with the physics, so falling goes on while the agent is steered. A
    // desired (3, 0, 4) on a body falling at 2 gives (3, -2, 4); a vertical part in the desired
    // velocity is ignored.
    velocity.y = body->Velocity().y;
    body->SetVelocity(velocity);
}

// Without a turn speed the body takes the desired rotation at once, and CanRotate is consulted
// just for the eased turn.
void QVMovementHandlingState::OnUpdate() {
    platform::Rigidbody* body = Rigidbody();
    if (!body) return;
    varnel::RodiMovementDataSet& movement = *_movementData();
    if (!_hasTurnSpeed) {
        body->MoveRotation(movement.DesiredLookRotation());
    } else if (movement.CanRotate()) {
        varnel::RodiNumericAttributeDataSet* speed = _rotateSpeed.Data();
        // Missing speed data counts as 0, which leaves the body's rotation unchanged.
        TurnBody(*body, movement.DesiredLookRotation(), speed ? speed->Current() : 0.0f);
    }
}

// The override's play data is created once here and reused on every entry. With no setup assigned
// it stays null, and entry then plays nothing.
void AgentGroundedState::OnInitialize(varnel::IScriptableObjectPool* pool) {
    QVMovementHandlingState::OnInitialize(pool);
    if (_overrideAnimation)
        if (varnel::ClipdeckPlayDataSetup* setup = _overrideSetup.Get())
            _overridePlayData = setup->CreatePlayDataInstance();
}

void AgentGroundedState::OnBBMainEnter() {
    QVMovementHandlingState::OnBBMainEnter();
    CharacterDataSet* character = _characterDataSet.GetDataSet(*Main());
    GroundedMoveDataSet* grounded = _groundedMoveDataSet.GetDataSet(*Main());
    // Chosen again on each entry, even when the result is null, so OnUpdate does not carry on with
    // play data from an earlier entry. The override wins over the grounded set's animation and
    // does not fall back to it.
    _currentPlayData = _overrideAnimation ? _overridePlayData.get()
                                          : (grounded ? grounded->GroundedMovementAnimPlay() : nullptr);
    if (!character || !_currentPlayData) return;
    // A missing deck skips only the playing; the pivot offsets are still applied.
    if (platform::AnimationDeck* deck = character->Clipdeck()) _currentPlayData->PlayOnClipdeck(*deck);
    character->HandleAnimPlayPivotOffsets(_currentPlayData);
}

void AgentGroundedState::OnUpdate() {
    QVMovementHandlingState::OnUpdate();
    platform::Rigidbody* body = Rigidbody();
    if (!body || !_currentPlayData) return;
    // Follows the body's measured speed rather than the desired one, so an agent pushed against a
    // wall eases towards its real pace. Vertical speed counts too, as the magnitude covers all
    // three axes.
    SetAnimParameter(platform::Mathf::Lerp(AnimParameter(), body->Velocity().Magnitude(),
                                           platform::Time::DeltaTime() * kParameterRate));
}

void AgentGroundedState::OnBBMainExit() {
    QVMovementHandlingState::OnBBMainExit();
    // The exit counterpart of the pivot offset call made on entry, using the data set already
    // fetched there.
    if (CharacterDataSet* character = _characterDataSet.Data()) character->SetPreviousPivotOffsets();
}

// Follows the entry order of QVMovementHandlingState, but the turn speed is always fetched and the
// desired velocity is not used, since the animator's motion drives the body.
void QVRootmotionMovementHandlingState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    _rotateSpeed.GetDataSet(*Main());
    _animatedCharacter.GetDataSet(*Main());
    _movementDataSet.GetDataSet(*Main());
    FollowUpdate<&QVRootmotionMovementHandlingState::RunUpdate>(*this, true);
    FollowFixedUpdate<&QVRootmotionMovementHandlingState::OnFixedUpdate>(*this, true);
    // Starting from the current rotation leaves the first turn nothing to do; a look rotation left
    // by an earlier state would otherwise swing the body round.
    if (varnel::RodiMovementDataSet* movement = _movementDataSet.Data())
        movement->SetDesiredLookRotation(RotationOf(movement->MoveTransform()));
}

void QVRootmotionMovementHandlingState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    varnel::RodiMovementDataSet* movement = _movementDataSet.Data();
    if (platform::Rigidbody* body = movement ? movement->Rigidbody() : nullptr) body->SetVelocity({});
    FollowUpdate<&QVRootmotionMovementHandlingState::RunUpdate>(*this, false);
    FollowFixedUpdate<&QVRootmotionMovementHandlingState::OnFixedUpdate>(*this, false);
}

void QVRootmotionMovementHandlingState::OnFixedUpdate() {
    varnel::RodiMovementDataSet* movement = _movementDataSet.Data();
    varnel::RodiAnimatedCharacterDataSet* animated = _animatedCharacter.Data();
    platform::Rigidbody* body = movement ? movement->Rigidbody() : nullptr;
    varnel::AnimatorMotion* motion = animated ? animated->AnimatorMotion() : nullptr;
    if (!body) return;
    // Gravity is added as a velocity every step, not integrated.
    const platform::Vector3 rootMotion = motion ? motion->Velocity() : platform::Vector3{};
    // With gravity at -10 and level root motion, the vertical speed is -10 on every step and does
    // not build up. Without animator motion the body just sinks, or stands still when _noGravity
    // is set.
    body->SetVelocity(rootMotion + (_noGravity ? platform::Vector3{} : platform::Physics::Gravity()));
}

void QVRootmotionMovementHandlingState::OnUpdate() {
    varnel::RodiMovementDataSet* movement = _movementDataSet.Data();
    platform::Rigidbody* body = movement ? movement->Rigidbody() : nullptr;
    // A missing data set also makes body null, so the first test guards the CanRotate call after
    // it.
    if (!body || !movement->CanRotate()) return;
    varnel::RodiNumericAttributeDataSet* speed = _rotateSpeed.Data();
    TurnBody(*body, movement->DesiredLookRotation(), speed ? speed->Current() : 0.0f);
}

void AgentInputDesiredVelocityState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _movementData = &Main()->GetDataSet<varnel::RodiMovementDataSet>();
    _moveSpeedData = &Main()->GetDataSet<varnel::RodiNumericAttributeDataSet>(
        _moveSpeedAttributeKey ? _moveSpeedAttributeKey->ID() : std::string());
    _playerInputData = &Main()->GetDataSet<AgentPlayerInputData>();
    // Clears what an earlier state left, so the body is not driven by an old velocity before the
    // first physics step here.
    _movementData->SetDesiredMoveVelocity({});
    FollowFixedUpdate<&AgentInputDesiredVelocityState::OnFixedUpdate>(*this, true);
}

void AgentInputDesiredVelocityState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    FollowFixedUpdate<&AgentInputDesiredVelocityState::OnFixedUpdate>(*this, false);
}

// For a full input of length 1, a speed of 200 and a step of 0.02, the desired velocity is 4 units
// a second. Speed values have to be chosen with that factor in mind, and changing the step length
// changes the pace.
void AgentInputDesiredVelocityState::OnFixedUpdate() {
    // Inside a physics step the frame time is the step's, so the speed scales with the step.
    _movementData->SetDesiredMoveVelocity(_playerInputData->MoveInput() *
                                          (_moveSpeedData->Current() * platform::Time::DeltaTime()));
}

void DesiredInputCalculationState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _movementData = &Main()->GetDataSet<varnel::RodiMovementDataSet>();
    _agentPlayerInputData = &Main()->GetDataSet<AgentPlayerInputData>();
    FollowUpdate<&DesiredInputCalculationState::OnUpdate>(*this, true);
}

void DesiredInputCalculationState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // AgentInputDesiredVelocityState multiplies whatever input is stored, so a value left here
    // would keep the agent walking after steering has ended.
    _agentPlayerInputData->SetMoveInput({});
    FollowUpdate<&DesiredInputCalculationState::OnUpdate>(*this, false);
}

void DesiredInputCalculationState::OnUpdate() {
    AgentPlayerInputData& input = *_agentPlayerInputData;
    // Stored before the camera check, so the raw stick is up to date even when there is no main
    // camera.
    input.AnalogInput = {varnel::Joystick::Horizontal(), 0.0f, varnel::Joystick::Vertical()};
    platform::Camera* camera = platform::Camera::Main();
    if (!camera) return;
    const platform::Transform& view = *camera->GetTransform();
    // Normalised after flattening, so the camera's pitch does not slow the agent: looking down at
    // 60 degrees leaves a flat forward only 0.5 long, which is brought back to 1.
    const platform::Vector3 forward = Flat(view.Forward()).Normalized();
    const platform::Vector3 right = Flat(view.Right()).Normalized();
    // The sum is not normalised, so half a stick gives half a move. Both axes at full deflection
    // give a length of about 1.41.
    const platform::Vector3 move = forward * input.AnalogInput.z + right * input.AnalogInput.x;
    input.SetMoveInput(move);
    // A zero move has no direction to look in, so the last facing is kept when the stick is
    // released.
    if (!varnel::VectorExtensions::IsZero(move))
        _movementData->SetDesiredLookRotation(platform::Quaternion::LookRotation(Flat(move)));
}

void AgentPathfindingDesiredVelocityState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _turnSpeedData = &Main()->GetDataSet<varnel::RodiNumericAttributeDataSet>(
        _turnSpeedAttributeKey ? _turnSpeedAttributeKey->ID() : std::string());
    _movementData = &Main()->GetDataSet<varnel::RodiMovementDataSet>();
    _aiAgentDataSet = &Main()->GetDataSet<AIAgentDataSet>();
    FollowUpdate<&AgentPathfindingDesiredVelocityState::OnUpdate>(*this, true);
}

void AgentPathfindingDesiredVelocityState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    FollowUpdate<&AgentPathfindingDesiredVelocityState::OnUpdate>(*this, false);
}

// The mover works on a plane, so its second component becomes z: (3, 4) turns into (3, 0, 4).
// Without a mover the desired values stay as they were.
void AgentPathfindingDesiredVelocityState::OnUpdate() {
    QVPathfindingState* mover = _aiAgentDataSet->PathfindingState.Get();
    if (!mover) return;
    const platform::Vector2 planar = mover->Pathfinding().FinalVelocity2D();
    const platform::Vector3 velocity{planar.x, 0.0f, planar.y};
    _movementData->SetDesiredMoveVelocity(velocity);
    // The desired rotation itself is eased here, and a handling state with a turn speed eases the
    // body towards it again, so the visible turn lags behind both. A mover at rest gives no
    // direction and leaves the facing alone.
    if (velocity.SqrMagnitude() > 0.0f)
        _movementData->SetDesiredLookRotation(platform::Quaternion::Slerp(
            _movementData->DesiredLookRotation(), platform::Quaternion::LookRotation(velocity),
            TurnSpeed() * platform::Time::DeltaTime()));
}

void AgentRunPathfindingState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _aiData = &Main()->GetDataSet<AIAgentDataSet>();
    QVPathfindingState* mover = _aiData->PathfindingState.Get();
    if (!mover) return;
    // Set before the mover is entered, so it starts with the agent's own position as its goal and
    // does not set off for a destination left from earlier.
    if (platform::Transform* move = Main()->MovementTransform())
        mover->Pathfinding().SetDestination(move->Position());
    mover->CheckoutEnter(Main());
}

void AgentRunPathfindingState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Exits the mover the data set holds at this moment; entry and exit balance only while that is
    // the one entered.
    if (QVPathfindingState* mover = _aiData->PathfindingState.Get()) mover->CheckoutExit();
}

void QVSetGravityState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _movementData = &Main()->GetDataSet<varnel::RodiMovementDataSet>();
    // Hooks the global updater instead of the state's own fixed update, so it runs whether or not
    // the state has one. The removal on exit is what ends the calls to this object.
    varnel::StaticUpdater::onFixedUpdate.Add<&QVSetGravityState::OnFixedUpdate>(*this);
}

void QVSetGravityState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    varnel::StaticUpdater::onFixedUpdate.Remove<&QVSetGravityState::OnFixedUpdate>(*this);
}

void QVSetGravityState::OnFixedUpdate() {
    // The mass factor makes heavy and light bodies gain speed alike. With a Force of 500, a mass
    // of 2 and a step of 0.02, the push is 20 downwards.
    if (platform::Rigidbody* body = _movementData->Rigidbody())
        body->AddForce({0.0f, -Force * body->Mass() * platform::Time::DeltaTime(), 0.0f});
}

void QVOverrideRotation::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // Written once, on entry. The body turns only when a handling state applies the value, and any
    // later writer of the look rotation replaces it.
    Main()->GetDataSet<varnel::RodiMovementDataSet>().SetDesiredLookRotation(
        platform::Quaternion::Euler(0, 0, 0));
}

// Swings the yaw to either side of the rotation found on entry. Starting at 10 degrees with an
// angle of 30, the goals are 40, then -20, then 40 again, so the first leg covers 30 degrees and
// the later ones 60.
void QVConicalRotateLoopState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    platform::Transform* move = Main()->MovementTransform();
    _startRotation = move ? move->EulerAngles() : platform::Vector3{};
    _desiredRotation = _startRotation;
    _desiredRotation.y += _rotateAngle;
    _rotatingToPositive = true;
    FollowFixedUpdate<&QVConicalRotateLoopState::OnFixedUpdate>(*this, true);
}

void QVConicalRotateLoopState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    FollowFixedUpdate<&QVConicalRotateLoopState::OnFixedUpdate>(*this, false);
}

void QVConicalRotateLoopState::OnFixedUpdate() {
    platform::Transform* move = Main()->MovementTransform();
    if (!move) return;
    const platform::Quaternion goal = platform::Quaternion::Euler(_desiredRotation);
    // The speed is in degrees a second: 90 with a step of 0.02 turns 1.8 degrees. RotateTowards
    // ends on the goal instead of passing it, which the comparison below relies on; an easing turn
    // would approach the goal without a definite arrival.
    move->SetRotation(platform::Quaternion::RotateTowards(move->Rotation(), goal,
                                                          _rotationSpeed * platform::Time::DeltaTime()));
    if (move->Rotation() == goal) ReachedDesiredRotation();
}

void QVConicalRotateLoopState::ReachedDesiredRotation() {
    // Each goal is worked out from the stored start, not from the present rotation, so small
    // errors do not add up over many swings.
    _desiredRotation = _startRotation;
    // Reads the flag before it is flipped: having just reached the positive side, the next goal is
    // the negative one.
    _desiredRotation.y += _rotatingToPositive ? -_rotateAngle : _rotateAngle;
    _rotatingToPositive = !_rotatingToPositive;
}

void QVOnEnterSetLayerMovementTransform::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    platform::Transform* move = Main()->MovementTransform();
    if (!move) return;
    // The old layer must be read before it is overwritten, as the exit has no other source for it.
    _default = move->GetSceneObject()->Layer();
    move->GetSceneObject()->SetLayer(platform::LayerMask::NameToLayer(_layer));
}

void QVOnEnterSetLayerMovementTransform::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    platform::Transform* move = Main()->MovementTransform();
    // The transform is looked up again and may be gone by now. Without _onExitReturnDefault the
    // new layer stays after the exit.
    if (_onExitReturnDefault && move) move->GetSceneObject()->SetLayer(_default);
}

void QVOnEnterSetTagMovementTransform::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    platform::Transform* move = Main()->MovementTransform();
    if (!move) return;
    // Saved first, for the same reason as the layer above.
    _default = move->GetSceneObject()->Tag();
    move->GetSceneObject()->SetTag(_tag);
}

void QVOnEnterSetTagMovementTransform::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    platform::Transform* move = Main()->MovementTransform();
    // Puts back the tag found on entry, not a fixed one, so a tag changed by others in the
    // meantime is overwritten.
    if (_onExitReturnDefault && move) move->GetSceneObject()->SetTag(_default);
}

}  // namespace qv

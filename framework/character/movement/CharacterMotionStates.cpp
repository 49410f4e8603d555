/*
 * Turns input and root motion into the desired velocity and look direction kept in the main's
 * RodiMovementDataSet. The stepped states look up their data sets in Resolve at enter, and Step
 * then reads them in the configured update slot until exit; the window state does its work from a
 * group's update event instead. The states meet through the movement data set, so the last write
 * of a value stands, and the look step turns toward whatever velocity was stored before it ran.
 * The locomotion branch is driven by tag changes rather than updates.
 */
#include "framework/character/movement/CharacterMotionStates.h"

#include "framework/foundation/math/VMath.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Transform.h"

namespace varnel {

namespace detail {

void ConfiguredStepState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // Comes before the registration, because RunStep may be called from then on and reads what is
    // looked up here.
    Resolve(*Main());
    _update.RegisterUpdate(*this, platform::Delegate<void()>::Bind<&ConfiguredStepState::RunStep>(*this));
}

void ConfiguredStepState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Built from the same object and method as at enter, so that it names the registration to take
    // back.
    _update.UnregisterUpdate(*this, platform::Delegate<void()>::Bind<&ConfiguredStepState::RunStep>(*this));
}

platform::Vector3 TurnToward(const RodiMovementDataSet& movement, platform::Vector3 target, float rate) {
    const platform::Transform* facing = movement.FacingTransform();
    // With no facing transform the present desired direction is returned, so a caller that stores
    // the result changes nothing. Otherwise the turn starts from the transform's actual rotation,
    // not from the direction desired earlier.
    if (!facing) return movement.DesiredLookDirection();
    return VMath::RotateTowards(facing->Rotation(), target, facing->Up(), facing->Forward(), rate, true);
}

}  // namespace detail

void RodiDesiredVelocityCalculationState::Resolve(IMainBehaviour& main) {
    _moveSpeed.GetDataSet(main);
    _moveInput.GetDataSet(main);
    _movementData.GetDataSet(main);
}

void RodiDesiredVelocityCalculationState::Step() {
    RodiNumericAttributeDataSet* speed = _moveSpeed.Data();
    RodiMoveInputDataSet* input = _moveInput.Data();
    RodiMovementDataSet* movement = _movementData.Data();
    // A missing data set skips the step, which leaves the last desired velocity standing rather
    // than zeroing it.
    if (!speed || !input || !movement) return;
    // Input (0.5, 0, 1) at speed 6 gives a velocity of (3, 0, 6).
    movement->SetDesiredMoveVelocity(input->MoveInputPercentage() * speed->Current());
}

void RodiDesiredMoveVelocityToDesiredLookDirection::Resolve(IMainBehaviour& main) {
    _rotationRate.GetDataSet(main);
    _movementData.GetDataSet(main);
}

void RodiDesiredMoveVelocityToDesiredLookDirection::Step() {
    RodiNumericAttributeDataSet* rate = _rotationRate.Data();
    RodiMovementDataSet* movement = _movementData.Data();
    if (!rate || !movement) return;
    platform::Vector3 target = movement->DesiredMoveVelocity();
    // Drops the vertical part, so that rising or falling does not tilt the look: velocity (3, -9,
    // 4) gives the target (3, 0, 4).
    target.y = 0.0f;
    movement->SetDesiredLookDirection(detail::TurnToward(*movement, target, rate->Current()));
}

void RodiInputLookDirectionToDesiredLookDirection::Resolve(IMainBehaviour& main) {
    _movementData.GetDataSet(main);
    _rotationRate.GetDataSet(main);
    _inputData.GetDataSet(main);
}

void RodiInputLookDirectionToDesiredLookDirection::Step() {
    RodiNumericAttributeDataSet* rate = _rotationRate.Data();
    RodiMovementDataSet* movement = _movementData.Data();
    RodiMoveInputDataSet* input = _inputData.Data();
    if (!rate || !movement || !input) return;
    // The look input is passed on as it is, with its y kept, unlike the velocity target above.
    movement->SetDesiredLookDirection(
        detail::TurnToward(*movement, input->LookInputDirection(), rate->Current()));
}

void RodiWhileWindowLookInputDirection::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_lookGroup._momentState);
}

void RodiWhileWindowLookInputDirection::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _rotateRate.GetDataSet(*Main());
    _movementData.GetDataSet(*Main());
    _inputData.GetDataSet(*Main());
    // The group is remembered so that exit removes the handler from the very group it was added
    // to, whatever the field would return by then.
    _subscribed = _lookGroup.Get();
    if (_subscribed)
        _subscribed->whileGroupUpdate().Add<&RodiWhileWindowLookInputDirection::OnGroupUpdate>(*this);
}

void RodiWhileWindowLookInputDirection::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_subscribed)
        _subscribed->whileGroupUpdate().Remove<&RodiWhileWindowLookInputDirection::OnGroupUpdate>(*this);
    _subscribed = nullptr;
}

void RodiWhileWindowLookInputDirection::OnGroupUpdate(MomentWindowGroup&) {
    RodiNumericAttributeDataSet* rate = _rotateRate.Data();
    RodiMovementDataSet* movement = _movementData.Data();
    RodiMoveInputDataSet* input = _inputData.Data();
    if (!rate || !movement || !input) return;
    movement->SetDesiredLookDirection(
        detail::TurnToward(*movement, input->LookInputDirection(), rate->Current()));
}

void RodiRootMotionDesiredVelocityCalculation::Resolve(IMainBehaviour& main) {
    _movementData.GetDataSet(main);
    _animatedData.GetDataSet(main);
}

void RodiRootMotionDesiredVelocityCalculation::Step() {
    RodiMovementDataSet* movement = _movementData.Data();
    RodiAnimatedCharacterDataSet* animated = _animatedData.Data();
    // A missing data set carries on as a null motion or facing, so one check covers the whole
    // chain. A non-null facing also proves that movement is set, which is why it is used unchecked
    // below.
    AnimatorMotion* motion = animated ? animated->AnimatorMotion() : nullptr;
    const platform::Transform* facing = movement ? movement->FacingTransform() : nullptr;
    if (!motion || !facing) return;
    // In the facing's own space x is the sideways part. A local velocity of (0.4, 0, 2) becomes
    // (0, 0, 2), and with a scale of 1.5 the result is 3 along the facing's forward.
    platform::Vector3 local = facing->InverseTransformDirection(motion->Velocity());
    local.x = 0.0f;
    movement->SetDesiredMoveVelocity(facing->TransformDirection(local) * _velocityScale);
}

void RodiLocomotionBranchState::RemapRefs(const platform::RefMap& map) {
    BranchMonoStateComponent::RemapRefs(map);
    for (StateField* field : {&_groundedState, &_airborneState}) map.RemapInPlace(field->MonoState);
}

void RodiLocomotionBranchState::OnInitialize(IScriptableObjectPool* pool) {
    // Both children are made ready up front, since a later tag change can ask for either.
    _groundedState.InitializeIfNeedsInitialize(pool);
    _airborneState.InitializeIfNeedsInitialize(pool);
}

// A main that is not a MainBehaviour or an unset tag reads as not airborne, so the grounded state
// is the fallback.
bool RodiLocomotionBranchState::IsAirborne() const {
    auto* main = dynamic_cast<MainBehaviour*>(Main());
    const GenericKey* tag = _airborneTag.Get();
    return main && tag && main->ContainsTag(tag->ID());
}

IActorState* RodiLocomotionBranchState::InitialState() {
    return IsAirborne() ? _airborneState.State() : _groundedState.State();
}

void RodiLocomotionBranchState::OnAnyMainEnter() {
    BranchMonoStateComponent::OnAnyMainEnter();
    _subscribed = dynamic_cast<MainBehaviour*>(Main());
    if (MainBehaviour* main = _subscribed.Get())
        main->onTagsChanged().Add<&RodiLocomotionBranchState::OnTagsChanged>(*this);
}

void RodiLocomotionBranchState::OnAnyMainExit() {
    // The handler goes before the base class exits, so a tag change during that exit cannot switch
    // the sub-state through it.
    if (MainBehaviour* main = _subscribed.Get())
        main->onTagsChanged().Remove<&RodiLocomotionBranchState::OnTagsChanged>(*this);
    _subscribed = nullptr;
    BranchMonoStateComponent::OnAnyMainExit();
}

void RodiLocomotionBranchState::OnTagsChanged(MainBehaviour&, const std::string& tag) {
    const GenericKey* airborne = _airborneTag.Get();
    // Changes of other tags are ignored. For the airborne tag the state is read afresh from the
    // main, so one handler serves both its setting and its clearing.
    if (!airborne || tag != airborne->ID()) return;
    SwitchStateIfNotEntered(IsAirborne() ? _airborneState.State() : _groundedState.State());
}

}  // namespace varnel

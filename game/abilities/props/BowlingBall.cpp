/*
 * Lets an occupant roll a bowling ball with the joystick and signals its collisions at a limited
 * rate. The manifest installs the data sets on the main object, and the states look them up by
 * type when they enter. While the ball is occupied, the frame update turns the stick into a
 * camera-relative vector and the fixed update applies it as a force, with the move vector as the
 * link between the two. A separate state listens to the collision detector and raises an event
 * only while it is armed.
 */
#include "game/abilities/props/BowlingBall.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/input/Joystick.h"
#include "platform/objects/Time.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

void BowlingBallManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    // The states fetch their sets with GetDataSet, which hands back a reference, so a set they use
    // has to be installed before they enter.
    InstallData(main, _physicalHitInfoData);
    InstallData(main, _bowlingBallDataSet);
    InstallData(main, _agentConditionData);
    InstallData(main, _targetableData);
    InstallData(main, _movementData);
    InstallData(main, _agentPlayerInputData);
    InstallData(main, _agentTargetingData);
    _attributes.Install(main);
}

void BowlingBallNotOccupiedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _targetableData = &Main()->GetDataSet<AgentTargetableDataSet>();
    _targetableData->SetIsTargetable(true);
}

void BowlingBallOccupiedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _agentPlayerInputData = &Main()->GetDataSet<AgentPlayerInputData>();
    _bowlingBallData = &Main()->GetDataSet<BowlingBallDataSet>();
    _movementData = &Main()->GetDataSet<varnel::RodiMovementDataSet>();
    props::SetActive(_bowlingBallData->_exitButton, true);
    props::SetMaterial(_bowlingBallData->BowlingMesh, _bowlingBallData->OccupiedMaterial.Get());
    props::SetActive(_bowlingBallData->_canvas, true);
    // The text shows only the first time this state object is entered. The flag is set after the
    // check, and exit hides the text again.
    if (!_occupiedOnce) props::SetActive(_bowlingBallData->_text, true);
    _occupiedOnce = true;
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&BowlingBallOccupiedState::OnUpdate>(*this));
    if (varnel::IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->AddOnFixedUpdate(varnel::UpdateAction::Bind<&BowlingBallOccupiedState::OnFixedUpdate>(*this));
}

void BowlingBallOccupiedState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    props::SetActive(_bowlingBallData->_exitButton, false);
    props::SetActive(_bowlingBallData->_text, false);
    props::SetActive(_bowlingBallData->_canvas, false);
    // Bind is given the same method and object as on entry, which is how the removal matches the
    // callback that was added.
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&BowlingBallOccupiedState::OnUpdate>(*this));
    if (varnel::IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->RemoveOnFixedUpdate(
            varnel::UpdateAction::Bind<&BowlingBallOccupiedState::OnFixedUpdate>(*this));
}

void BowlingBallOccupiedState::OnUpdate() {
    // The stick's vertical axis goes into z and y stays 0, so the input already lies on the ground
    // plane.
    _agentPlayerInputData->AnalogInput = {varnel::Joystick::Horizontal(), 0.0f, varnel::Joystick::Vertical()};
    platform::Vector3 forward;
    platform::Vector3 right;
    if (platform::Camera* camera = platform::Camera::Main()) {
        const platform::Transform& view = camera->GetSceneObject()->GetTransform();
        forward = view.Forward();
        right = view.Right();
    }
    // Flattening comes before normalizing, so a tilted camera does not weaken the push: a forward
    // of (0, -0.6, 0.8) becomes (0, 0, 0.8) and then (0, 0, 1). A stick pushed halfway up then
    // gives (0, 0, 0.5).
    forward.y = 0.0f;
    right.y = 0.0f;
    const platform::Vector3 input = _agentPlayerInputData->AnalogInput;
    _moveVector = forward.Normalized() * input.z + right.Normalized() * input.x;
}

void BowlingBallOccupiedState::OnFixedUpdate() {
    // Force mode takes the body's mass into account, so a heavier ball needs a larger move force
    // for the same acceleration.
    if (platform::Rigidbody* body = _movementData->Rigidbody())
        body->AddForce(_moveVector * _bowlingBallData->MoveForce(), platform::ForceMode::Force);
}

void QVBowlingCollisionImpactDetectionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (varnel::CollisionDetector* detector = _collisionDetector.Get())
        detector->onAnyCollisionEnter().Add<&QVBowlingCollisionImpactDetectionState::OnAnyCollisionEnter>(
            *this);
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(
            varnel::UpdateAction::Bind<&QVBowlingCollisionImpactDetectionState::OnUpdate>(*this));
}

void QVBowlingCollisionImpactDetectionState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::CollisionDetector* detector = _collisionDetector.Get())
        detector->onAnyCollisionEnter().Remove<&QVBowlingCollisionImpactDetectionState::OnAnyCollisionEnter>(
            *this);
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(
            varnel::UpdateAction::Bind<&QVBowlingCollisionImpactDetectionState::OnUpdate>(*this));
}

void QVBowlingCollisionImpactDetectionState::OnUpdate() {
    const float now = platform::Time::Time();
    // The arming runs on its own clock, not from the last impact. With a delay of 0.5 and an
    // arming at 10.0, the next one comes at the first update from 10.5 on, whether or not a
    // collision used the last.
    if (now < _nextImpactTime) return;
    _canImpact = true;
    _nextImpactTime = now + _impactDelay;
}

void QVBowlingCollisionImpactDetectionState::OnAnyCollisionEnter(const platform::Collision&) {
    // Collisions before the first update find the flag still false and are ignored. A missing
    // event still uses up the arming.
    if (!_canImpact) return;
    if (varnel::EventSignalContainer* event = _collisionEvent.Get()) event->Raise();
    _canImpact = false;
}

}  // namespace qv

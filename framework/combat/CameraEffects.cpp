/*
 * Drives cameras from events, states and the global blackboard. The field-of-view kick and the
 * explosion rumble live across frames: an event sets the strength or restarts the timer, and a
 * per-frame step plays the effect out. The remaining classes write follow, look-at or group
 * targets once, when entered or greeted, and run no updates.
 */
#include "framework/combat/CameraEffects.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/haptics/Haptics.h"
#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnel {

void FOVKickOnEvent::OnAnyMainEnter() {
    _virtualCamera.Get(VariableBlackboard());
    // The camera rests where it stood on entry, so a kick returns it to its own lens.
    if (platform::VirtualCamera* camera = _virtualCamera.Value().Get())
        _restingFieldOfView = camera->fieldOfView;
    if (EventSignalContainer* signal = _eventSignal.Get()) signal->Register<&FOVKickOnEvent::OnKick>(*this);
    // Only binds the step; calls begin when OnKick registers the listener, so a state with no kick
    // running does no work per frame.
    _updateListener.onInvoked = UpdateAction::Bind<&FOVKickOnEvent::OnStep>(*this);
}

void FOVKickOnEvent::OnAnyMainExit() {
    // A kick cut short would leave the lens partway along the curve, so the resting value is put
    // back first. With no kick running the camera is not touched, and a field of view set
    // elsewhere in the meantime stays.
    if (_updateListener.IsRegistered()) {
        SetFieldOfView(_restingFieldOfView);
        _updateListener.UnregisterTry();
    }
    if (EventSignalContainer* signal = _eventSignal.Get()) signal->Unregister<&FOVKickOnEvent::OnKick>(*this);
}

// A kick during a kick only rewinds the timer. The listener is not registered twice, and the
// resting value is not read again, which would capture a lens in mid-kick.
void FOVKickOnEvent::OnKick() {
    _timer.Reset();
    if (!_updateListener.IsRegistered()) _updateListener.RegisterTry(UpdateBehaviour());
}

void FOVKickOnEvent::OnStep() {
    _timer.Tick(1.0f);
    // The curve gives the blend between the two lenses: 0 is the resting one, 1 is _curveOneValue.
    // Resting at 60 with a value of 70, a curve reading of 0.5 gives 65.
    SetFieldOfView(
        platform::Mathf::Lerp(_restingFieldOfView, _curveOneValue, _curve.Evaluate(_timer.Percentage())));
    if (!_timer.IsFinished()) return;
    // The curve need not end at 0, so the resting value is written outright before the updates
    // stop.
    SetFieldOfView(_restingFieldOfView);
    _updateListener.UnregisterTry();
}

void FOVKickOnEvent::SetFieldOfView(float fieldOfView) {
    if (platform::VirtualCamera* camera = _virtualCamera.Value().Get()) camera->fieldOfView = fieldOfView;
}

void ExplosionCameraRumble::Start() {
    if (ExplosionEventSignalContainer* event = _explosionEvent.Get()) {
        event->Register<&ExplosionCameraRumble::OnExplosion>(*this);
        _registered = true;
    }
    // Starting at the full cooldown lets the first explosion give a haptic at once.
    _hapticElapsed = _hapticCooldown;
}

// Unregisters only what Start registered, and clears the flag so that a repeated call does not do
// it again.
void ExplosionCameraRumble::OnDestroy() {
    if (ExplosionEventSignalContainer* event = _explosionEvent.Get(); event && _registered)
        event->Unregister<&ExplosionCameraRumble::OnExplosion>(*this);
    _registered = false;
}

void ExplosionCameraRumble::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    map.RemapInPlace(_virtualCamera);
    map.RemapInPlace(_playerPosition);
}

// The curve is read at 1 on top of the explosion and at 0 on the edge of the range: with a range
// of 15 and a distance of 3 it is read at 0.8. The result replaces the current shake, even a
// stronger one, and is not added to it. Explosions out of range leave the shake as it is. The
// range check up front also keeps the division from meeting 0.
void ExplosionCameraRumble::OnExplosion(ExplosionArgs args) {
    platform::Transform* player = _playerPosition.Get();
    if (!player || _maxDistance <= 0.0f) return;
    const float distance = platform::Vector3::Distance(args.Origin, player->Position());
    if (distance > _maxDistance) return;
    const float frequency =
        _perUnitFrequency * _distanceCurve.Evaluate((_maxDistance - distance) / _maxDistance);
    _currentFrequency = frequency;
    if (_alsoHaptic && CanHaptic()) {
        _hapticElapsed = 0.0f;
        // Three bands without gaps: light below half the cap, medium up to the cap, heavy above.
        const float half = _totalMaxFrequency * 0.5f;
        if (frequency < half) {
            platform::Haptics::Play(platform::HapticKind::LightImpact);
        } else if (frequency <= _totalMaxFrequency) {
            platform::Haptics::Play(platform::HapticKind::MediumImpact);
        } else {
            platform::Haptics::Play(platform::HapticKind::HeavyImpact);
        }
    }
    // The cap comes after the haptic choice, which needs the raw strength; capped earlier, the
    // heavy band could not be reached. With a cap of 4, a strength of 5 plays heavy but shakes at
    // 4.
    if (_currentFrequency > _totalMaxFrequency) _currentFrequency = _totalMaxFrequency;
}

void ExplosionCameraRumble::Update() {
    const float dt = platform::Time::DeltaTime();
    if (_hapticElapsed < _hapticCooldown) _hapticElapsed += dt;
    // Takes off a share of what is left, so the fade is fast at first and then slows: a frame of
    // 0.02 s keeps 98 percent. It runs before the camera check, so the shake dies down even while
    // there is no noise to write to.
    _currentFrequency = platform::Mathf::Lerp(_currentFrequency, 0.0f, dt);
    platform::VirtualCamera* camera = _virtualCamera.Get();
    platform::CameraNoise* noise = camera ? camera->Noise() : nullptr;
    if (!noise) return;
    noise->frequencyGain = 0.25f * _currentFrequency;
    noise->amplitudeGain = 0.5f * _currentFrequency;
    if (_currentFrequency == 0.0f)
        noise->pivotOffset = platform::Vector3::Lerp(noise->pivotOffset, platform::Vector3::zero, dt);
}

void GlobalCameraPointSetter::OnGameModeGreet(bool wasGreet) {
    GameModeBehaviour::OnGameModeGreet(wasGreet);
    platform::VirtualCamera* camera = _virtualCamera.Get();
    const BlackboardKey* key = _globalBBKey.Get();
    if (!camera || !key) return;
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*key);
    auto transformOf = [&](const platform::Ref<GameObjectCVK>& objectKey) -> platform::Transform* {
        if (!objectKey) return nullptr;
        platform::SceneObject* object = objectKey->Get(blackboard)->Value().Get();
        return object ? &object->GetTransform() : nullptr;
    };
    // An unset key, or a variable holding no object, yields null, which clears the target instead
    // of keeping the previous one.
    camera->follow = transformOf(_pointCVK);
    camera->lookAt = transformOf(_lookAtCVK);
}

void SetTransformCamrig::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _camrigCamera.Get(blackboard);
    _transform.Get(blackboard);
    if (platform::VirtualCamera* camera = _camrigCamera.Value().Get()) {
        // The reference is passed on as it is, so an empty one clears each target that is switched
        // on. A target not switched on keeps its value.
        const platform::Ref<platform::Transform> target = _transform.Value();
        if (_toFollow) camera->follow = target;
        if (_toLookAt) camera->lookAt = target;
    }
    FinishIfNot();
}

void AddTransformCamrigTargetGroupState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _targetGroup.Get(blackboard);
    _transform.Get(blackboard);
    platform::CameraTargetGroup* group = _targetGroup.Value().Get();
    platform::Transform* member = _transform.Value().Get();
    if (group && member) group->AddMember(*member, _weight, _radius);
    FinishIfNot();
}

// Works on the fields that entry resolved, with the same null checks as the adding.
void AddTransformCamrigTargetGroupState::OnActorExit() {
    if (!_alsoRemoveAtExit) return;
    platform::CameraTargetGroup* group = _targetGroup.Value().Get();
    platform::Transform* member = _transform.Value().Get();
    if (group && member) group->RemoveMember(*member);
}

}  // namespace varnel

#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/events/InteractionArgs.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/mains/UpdateListener.h"
#include "framework/mains/application/GameModeBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/CamrigKeys.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class BlackboardKey;

struct FOVKickOnEventAuthored {
    platform::Ref<EventSignalContainer> _eventSignal;
    VarField<CamrigVirtualCameraCVK, platform::Ref<platform::VirtualCamera>> _virtualCamera;
    Timer _timer;
    platform::AnimationCurve _curve;
    float _curveOneValue = 0.0f;
};

// Kicks a camera's field of view along a curve each time an event is raised, from and back to the
// field of view the camera had when the state was entered; a kick raised again restarts.
class FOVKickOnEvent : public platform::Cloneable<FOVKickOnEvent, MonoStateComponent>,
                       public FOVKickOnEventAuthored {
  public:
    FOVKickOnEvent() = default;
    FOVKickOnEvent(const FOVKickOnEvent& o) : Cloneable(o), FOVKickOnEventAuthored(o) {}

    float RestingFieldOfView() const { return _restingFieldOfView; }
    bool IsKicking() const { return _updateListener.IsRegistered(); }

  protected:
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    void OnKick();
    void OnStep();
    void SetFieldOfView(float fieldOfView);

    UpdateListener _updateListener;
    float _restingFieldOfView = 60.0f;
};

struct ExplosionCameraRumbleAuthored {
    platform::Ref<ExplosionEventSignalContainer> _explosionEvent;
    platform::Ref<platform::VirtualCamera> _virtualCamera;
    platform::Ref<platform::Transform> _playerPosition;
    float _maxDistance = 15.0f;
    float _perUnitFrequency = 0.2f;
    platform::AnimationCurve _distanceCurve;
    float _totalMaxFrequency = 4.0f;
    bool _alsoHaptic = false;
    float _hapticCooldown = 2.0f;
};

// Shakes a camera's noise on nearby explosions, the closer the harder, decaying each frame, and
// gives a haptic impact by strength at most once per cooldown.
class ExplosionCameraRumble : public platform::Cloneable<ExplosionCameraRumble, platform::Behaviour>,
                              public ExplosionCameraRumbleAuthored {
  public:
    ExplosionCameraRumble() = default;
    ExplosionCameraRumble(const ExplosionCameraRumble& o) : Cloneable(o), ExplosionCameraRumbleAuthored(o) {}

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void RemapRefs(const platform::RefMap& map) override;

    void OnExplosion(ExplosionArgs args);
    bool CanHaptic() const { return _hapticElapsed >= _hapticCooldown; }
    float CurrentFrequency() const { return _currentFrequency; }

  private:
    float _hapticElapsed = 0.0f;
    float _currentFrequency = 0.0f;
    bool _registered = false;
};

struct GlobalCameraPointSetterAuthored {
    platform::Ref<platform::VirtualCamera> _virtualCamera;
    platform::Ref<BlackboardKey> _globalBBKey;
    platform::Ref<GameObjectCVK> _pointCVK;
    platform::Ref<GameObjectCVK> _lookAtCVK;
};

// Aims a camera at the follow and look-at objects of a global blackboard when the game mode greets.
class GlobalCameraPointSetter : public platform::Cloneable<GlobalCameraPointSetter, GameModeBehaviour>,
                                public GlobalCameraPointSetterAuthored {
  public:
    GlobalCameraPointSetter() = default;
    GlobalCameraPointSetter(const GlobalCameraPointSetter& o)
        : Cloneable(o), GlobalCameraPointSetterAuthored(o) {}

  protected:
    void OnGameModeGreet(bool wasGreet) override;
};

struct SetTransformCamrigAuthored {
    VarField<CamrigVirtualCameraCVK, platform::Ref<platform::VirtualCamera>> _camrigCamera;
    RelationVariableField<TransformCVK, platform::Ref<platform::Transform>> _transform;
    bool _toFollow = false;
    bool _toLookAt = false;
};

// Gives a camera a follow and/or look-at target from a variable, then finishes.
class SetTransformCamrig : public platform::Cloneable<SetTransformCamrig, MonoStateComponent>,
                           public SetTransformCamrigAuthored {
  public:
    SetTransformCamrig() = default;
    SetTransformCamrig(const SetTransformCamrig& o) : Cloneable(o), SetTransformCamrigAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct AddTransformCamrigTargetGroupStateAuthored {
    VarField<CamrigTargetGroupCVK, platform::Ref<platform::CameraTargetGroup>> _targetGroup;
    RelationVariableField<TransformCVK, platform::Ref<platform::Transform>> _transform;
    float _weight = 0.0f;
    float _radius = 0.0f;
    bool _alsoRemoveAtExit = false;
};

// Puts a transform into a camera target group, then finishes; optionally takes it out on exit.
class AddTransformCamrigTargetGroupState
    : public platform::Cloneable<AddTransformCamrigTargetGroupState, MonoStateComponent>,
      public AddTransformCamrigTargetGroupStateAuthored {
  public:
    AddTransformCamrigTargetGroupState() = default;
    AddTransformCamrigTargetGroupState(const AddTransformCamrigTargetGroupState& o)
        : Cloneable(o), AddTransformCamrigTargetGroupStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

}  // namespace varnel

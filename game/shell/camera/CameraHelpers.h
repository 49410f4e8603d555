#pragma once

#include "framework/fields/VariableField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/ContactHandler.h"
#include "platform/rendering/Renderer.h"

namespace qv {

class PlayerFollow;

// Trigger zones that ask the camera follower to turn when the player crosses them.
class TurnCameraForward final : public platform::Cloneable<TurnCameraForward>,
                                public platform::IContactHandler {
  public:
    void OnTriggerEnter(platform::Collider& other) override;
};
class TurnCameraLeft final : public platform::Cloneable<TurnCameraLeft>, public platform::IContactHandler {
  public:
    void OnTriggerEnter(platform::Collider& other) override;
};
class TurnCameraRight final : public platform::Cloneable<TurnCameraRight>, public platform::IContactHandler {
  public:
    void OnTriggerEnter(platform::Collider& other) override;
};

struct QVCameraPositionOverriderAuthored {
    platform::Vector3 _cameraOffset;
    float _speed = 2.0f;
};

// While entered, moves the player-following rig towards the player plus an offset instead.
class QVCameraPositionOverrider final
    : public platform::Cloneable<QVCameraPositionOverrider, varnel::MonoStateComponent>,
      public QVCameraPositionOverriderAuthored {
  public:
    QVCameraPositionOverrider() = default;
    QVCameraPositionOverrider(const QVCameraPositionOverrider& o)
        : Cloneable(o), QVCameraPositionOverriderAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    platform::Ref<PlayerFollow> _playerFollow;
};

// Keeps its forward direction on the main camera's, taken at start.
class WorldUICameraRotator final : public platform::Cloneable<WorldUICameraRotator> {
  public:
    void Start() override;
    void Update() override;

  private:
    platform::Ref<platform::Transform> _cameraTransform;
};

// Keeps its forward direction on the current main camera's.
class QVAlwaysLookAtCamera final : public platform::Cloneable<QVAlwaysLookAtCamera> {
  public:
    void Update() override;
};

struct UIRotationStateAuthored {
    varnel::VariableField<varnel::TransformCVK, platform::Ref<platform::Transform>> _transformToLookAt;
    platform::Ref<platform::Transform> _lookingTransform;
    platform::Vector3 _offset;
};

// While entered, turns a transform to the looked-at transform's x and y angles plus an offset.
class UIRotationState final : public platform::Cloneable<UIRotationState, varnel::MonoStateComponent>,
                              public UIRotationStateAuthored {
  public:
    UIRotationState() = default;
    UIRotationState(const UIRotationState& o) : Cloneable(o), UIRotationStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();

    platform::Ref<platform::Transform> _lookedAt;
};

struct FollowObjectWithYAuthored {
    platform::Ref<platform::SceneObject> target;
    platform::Vector3 offset;
    float smoothSpeed = 0.2f;
};

// Follows a target's height only, smoothly.
class FollowObjectWithY final : public platform::Cloneable<FollowObjectWithY>,
                                public FollowObjectWithYAuthored {
  public:
    FollowObjectWithY() = default;
    FollowObjectWithY(const FollowObjectWithY& o) : Cloneable(o), FollowObjectWithYAuthored(o) {}

    void LateUpdate() override;

    platform::Vector3 velocity;
};

// At start, stacks this object's camera over the main camera.
class OnStartAddToMainCamera final : public platform::Cloneable<OnStartAddToMainCamera> {
  public:
    void Start() override;
};

struct OnEnterInjectCameraAsOverlayStateAuthored {
    varnel::VariableField<varnel::CameraCVK, platform::Ref<platform::Camera>> _uiCamera;
};

// Resolves the UI camera on entry and changes nothing else.
class OnEnterInjectCameraAsOverlayState final
    : public platform::Cloneable<OnEnterInjectCameraAsOverlayState, varnel::MonoStateComponent>,
      public OnEnterInjectCameraAsOverlayStateAuthored {
  public:
    OnEnterInjectCameraAsOverlayState() = default;
    OnEnterInjectCameraAsOverlayState(const OnEnterInjectCameraAsOverlayState& o)
        : Cloneable(o), OnEnterInjectCameraAsOverlayStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

}  // namespace qv

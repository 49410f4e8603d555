#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/FloatCVK.h"
#include "platform/animation/Animator.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"

namespace qv {

struct RocketPiecesParentAuthored {
    // One piece of the rocket model and the item that stands for it.
    struct Piece {
        platform::Ref<varnel::ItemKeyProvider> _itemKey;
        platform::Ref<platform::SceneObject> _prefab;
    };
    std::vector<Piece> AllPieces;
};

// The rocket model: shows every piece the player owns.
class RocketPiecesParent
    : public platform::Cloneable<RocketPiecesParent, varnel::VizizozApplicationBehaviour>,
      public RocketPiecesParentAuthored {
  public:
    RocketPiecesParent() = default;
    RocketPiecesParent(const RocketPiecesParent& o) : Cloneable(o), RocketPiecesParentAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    // Shows each owned piece; never hides one.
    void UpdatePieces();
};

struct RocketLaunchButtonAuthored {
    platform::Ref<platform::Animator> RocketAnimator, RocketLaunchButtonAnimator;
    platform::Ref<qv::RocketPiecesParent> RocketPiecesParent;
    varnel::VarField<varnel::boolCVK, bool> _completedAllpieces;
};

// Launches the rocket once every piece is owned.
class RocketLaunchButton : public platform::Cloneable<RocketLaunchButton>, public RocketLaunchButtonAuthored {
  public:
    RocketLaunchButton() = default;
    RocketLaunchButton(const RocketLaunchButton& o) : Cloneable(o), RocketLaunchButtonAuthored(o) {}

    void OnEnable() override;
    void LaunchRocket();
};

struct RocketLaunchButtonMatCtrlAuthored {
    float FlickSpeed = 25.0f;
    float LerpedExtraAmount = 0.0f;
    varnel::VarField<varnel::boolCVK, bool> _allPiecesCompleted;
};

// Makes the launch button's material flicker once every piece is owned.
class RocketLaunchButtonMatCtrl : public platform::Cloneable<RocketLaunchButtonMatCtrl>,
                                  public RocketLaunchButtonMatCtrlAuthored {
  public:
    RocketLaunchButtonMatCtrl() = default;
    RocketLaunchButtonMatCtrl(const RocketLaunchButtonMatCtrl& o)
        : Cloneable(o), RocketLaunchButtonMatCtrlAuthored(o) {}

    void Awake() override;
    void Update() override;

  private:
    bool _increase = false;
    platform::Ref<platform::MeshRenderer> _renderer;
};

struct RocketCameraShakeAuthored {
    bool start = false;
    platform::AnimationCurve curve;
    float duration = 1.0f;
    platform::Ref<platform::Transform> _camera;
};

// Shakes the launch camera along a curve, and turns it for the launch.
class RocketCameraShake : public platform::Cloneable<RocketCameraShake>, public RocketCameraShakeAuthored {
  public:
    // The launch view: tilted 21 degrees up about the x axis.
    static platform::Quaternion LaunchRotation();

    RocketCameraShake() = default;
    RocketCameraShake(const RocketCameraShake& o) : Cloneable(o), RocketCameraShakeAuthored(o) {}

    void StartShake();
    void RotateCamera();
    void Update() override;

  private:
    platform::Routine Shaking();
    platform::Routine Turning();
};

struct RocketCameraShake1Authored {
    platform::Ref<platform::VirtualCamera> _virtualCamera;
    float ShakeTime = 0.0f;
    float intensity = 0.0f;
};

// Shakes a virtual camera through its noise gain, fading out over the shake time.
class RocketCameraShake1 : public platform::Cloneable<RocketCameraShake1>, public RocketCameraShake1Authored {
  public:
    RocketCameraShake1() = default;
    RocketCameraShake1(const RocketCameraShake1& o) : Cloneable(o), RocketCameraShake1Authored(o) {}

    void ShakeCamera();
    void Update() override;

  private:
    void SetGain(float gain);

    float shakeTimer = 0.0f;
    float shakeTimerTotal = 0.0f;
    float startingIntensity = 0.0f;
};

struct DoMoveToTargetAuthored {
    platform::Ref<platform::Transform> _target;
    int _duration = 0;
    platform::AnimationCurve _ease;
};

// Moves the rocket to its target in real time, eased by a curve.
class DoMoveToTarget : public platform::Cloneable<DoMoveToTarget>, public DoMoveToTargetAuthored {
  public:
    DoMoveToTarget() = default;
    DoMoveToTarget(const DoMoveToTarget& o) : Cloneable(o), DoMoveToTargetAuthored(o) {}

    void MoveRocket();
};

// The rocket-shop scene vanishes while the win view is up.
class RocketShopSceneAction : public platform::Cloneable<RocketShopSceneAction> {
  public:
    void Awake() override;
    void OnDestroy() override;
    void Hide();
    void Show();
};

struct QVTogglePlayButtonOnRocketShopEventAuthored {
    platform::Ref<platform::SceneObject> _playButtonGO;
    platform::Ref<varnel::EventSignalContainer> _openedEvent, _closedEvent;
};

// While its state is entered, keeps the play button hidden once the shop opens or closes.
class QVTogglePlayButtonOnRocketShopEvent
    : public platform::Cloneable<QVTogglePlayButtonOnRocketShopEvent, varnel::MonoStateComponent>,
      public QVTogglePlayButtonOnRocketShopEventAuthored {
  public:
    QVTogglePlayButtonOnRocketShopEvent() = default;
    QVTogglePlayButtonOnRocketShopEvent(const QVTogglePlayButtonOnRocketShopEvent& o)
        : Cloneable(o), QVTogglePlayButtonOnRocketShopEventAuthored(o) {}

    void OnOpened();
    void OnClosed();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
};

struct DisableSettingsButtonOnCaveAuthored {
    varnel::VarField<varnel::boolCVK, bool> CaveSceneOpened;
    platform::Ref<platform::SceneObject> SettingsButton;
};

// Hides the settings button when the cave scene opens; closing it does not bring it back.
class DisableSettingsButtonOnCave
    : public platform::Cloneable<DisableSettingsButtonOnCave, varnel::VizizozGameModeBehaviour>,
      public DisableSettingsButtonOnCaveAuthored {
  public:
    DisableSettingsButtonOnCave() = default;
    DisableSettingsButtonOnCave(const DisableSettingsButtonOnCave& o)
        : Cloneable(o), DisableSettingsButtonOnCaveAuthored(o) {}

    void OnGameModeInitialize(bool wasInitialized) override;

  protected:
    void OnValidDestroy() override;

  private:
    void OnOpenedChanged(const bool& opened);

    bool _isEventRegistered = false;
};

struct RocketShopButtonAuthored {
    // Kept for authored content; nothing reads it.
    varnel::VarField<varnel::intCVK, int> _levelIndex;
};

// The start page's rocket-shop button holder.
class RocketShopButton : public platform::Cloneable<RocketShopButton, varnel::VizizozGameModeBehaviour>,
                         public RocketShopButtonAuthored {
  public:
    RocketShopButton() = default;
    RocketShopButton(const RocketShopButton& o) : Cloneable(o), RocketShopButtonAuthored(o) {}
};

}  // namespace qv

#pragma once

#include <string>
#include <vector>

#include "framework/events/PanelSignalContainers.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/animation/Animator.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/ContactHandler.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"

namespace qv {

struct QVToggleJoystickPanelStateAuthored {
    bool _setActive = false;
    bool _returnDefaultOnExit = false;
};

// Shows or hides the joystick panel while entered; optionally restores it on exit.
class QVToggleJoystickPanelState final
    : public platform::Cloneable<QVToggleJoystickPanelState, varnel::MonoStateComponent>,
      public QVToggleJoystickPanelStateAuthored {
  public:
    QVToggleJoystickPanelState() = default;
    QVToggleJoystickPanelState(const QVToggleJoystickPanelState& o)
        : Cloneable(o), QVToggleJoystickPanelStateAuthored(o) {}

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    bool _defaultValue = false;
};

// Retags the player's followers as enemies, tag and layer.
class QVWomanAdChangeMindControlledTagsAndLayers final
    : public platform::Cloneable<QVWomanAdChangeMindControlledTagsAndLayers, varnel::MonoStateComponent> {
  protected:
    void OnAnyEnter() override;
};

struct QVSetProximityDetectionTagsStateAuthored {
    std::vector<std::string> _hostileTags;
};

// Replaces the collider tags the own main's proximity detection treats as hostile.
class QVSetProximityDetectionTagsState final
    : public platform::Cloneable<QVSetProximityDetectionTagsState, varnel::MonoStateComponent>,
      public QVSetProximityDetectionTagsStateAuthored {
  public:
    QVSetProximityDetectionTagsState() = default;
    QVSetProximityDetectionTagsState(const QVSetProximityDetectionTagsState& o)
        : Cloneable(o), QVSetProximityDetectionTagsStateAuthored(o) {}

  protected:
    void OnAnyMainEnter() override;
};

// Makes the own main forget the player as detected and as its target.
class QVRemovePlayerFromProximityDetectionState final
    : public platform::Cloneable<QVRemovePlayerFromProximityDetectionState, varnel::MonoStateComponent> {
  protected:
    void OnAnyMainEnter() override;
};

struct QVReduceBlobParticleTrailStateAuthored {
    platform::Ref<platform::ParticleSystem> BlobTrail;
    float TrailLifeTimeOnAirborne = 0.0f;
};

// Shortens the player's trail while entered (airborne).
class QVReduceBlobParticleTrailState final
    : public platform::Cloneable<QVReduceBlobParticleTrailState, varnel::MonoStateComponent>,
      public QVReduceBlobParticleTrailStateAuthored {
  public:
    QVReduceBlobParticleTrailState() = default;
    QVReduceBlobParticleTrailState(const QVReduceBlobParticleTrailState& o)
        : Cloneable(o), QVReduceBlobParticleTrailStateAuthored(o) {}

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    float _initLifeTime = 0.0f;
};

// Tells the state-driven camera that the player is grounded.
class QVHandleCameraGroundedCondition final
    : public platform::Cloneable<QVHandleCameraGroundedCondition, varnel::MonoStateComponent> {
  public:
    void Start() override;

  protected:
    void OnAnyEnter() override;

  private:
    platform::Ref<platform::StateDrivenCamera> _stateDrivenCamera;
    platform::Ref<platform::Animator> _animator;
};

struct QVOnEnterAddToUniqueListAuthored {
    varnel::VarField<varnel::GenericKeyCVK, platform::Ref<varnel::GenericKey>> _listKey;
    bool _removeOnExit = false;
};

// Joins the named group of mains on entry; optionally leaves it on exit.
class QVOnEnterAddToUniqueList final
    : public platform::Cloneable<QVOnEnterAddToUniqueList, varnel::MonoStateComponent>,
      public QVOnEnterAddToUniqueListAuthored {
  public:
    QVOnEnterAddToUniqueList() = default;
    QVOnEnterAddToUniqueList(const QVOnEnterAddToUniqueList& o)
        : Cloneable(o), QVOnEnterAddToUniqueListAuthored(o) {}

  protected:
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;
};

struct QVOnExitRemoveFromUniqueListAuthored {
    varnel::VarField<varnel::GenericKeyCVK, platform::Ref<varnel::GenericKey>> _listKey;
    bool _addOnExit = false;
};

// Leaves the named group of mains on entry; optionally joins it on exit.
class QVOnExitRemoveFromUniqueList final
    : public platform::Cloneable<QVOnExitRemoveFromUniqueList, varnel::MonoStateComponent>,
      public QVOnExitRemoveFromUniqueListAuthored {
  public:
    QVOnExitRemoveFromUniqueList() = default;
    QVOnExitRemoveFromUniqueList(const QVOnExitRemoveFromUniqueList& o)
        : Cloneable(o), QVOnExitRemoveFromUniqueListAuthored(o) {}

  protected:
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;
};

struct QVOnEnterMultiplySizeStateAuthored {
    platform::Ref<platform::Transform> _transform;
    float _factor = 1.0f;
};

// Scales a transform while entered and restores the scale of the entry on exit.
class QVOnEnterMultiplySizeState final
    : public platform::Cloneable<QVOnEnterMultiplySizeState, varnel::MonoStateComponent>,
      public QVOnEnterMultiplySizeStateAuthored {
  public:
    QVOnEnterMultiplySizeState() = default;
    QVOnEnterMultiplySizeState(const QVOnEnterMultiplySizeState& o)
        : Cloneable(o), QVOnEnterMultiplySizeStateAuthored(o) {}

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    platform::Vector3 _defaultSize;
};

struct QVGameplayPanelHandlingAuthored {
    platform::Ref<varnel::PanelRequestSignalContainer> _closeRequest;
    platform::Ref<varnel::UIPanelKey> _gameplayKey;
    float _timeToClose = 0.0f;
};

// Asks the gameplay panel to close a while after entry, unless left first.
class QVGameplayPanelHandling final
    : public platform::Cloneable<QVGameplayPanelHandling, varnel::MonoStateComponent>,
      public QVGameplayPanelHandlingAuthored {
  public:
    QVGameplayPanelHandling() = default;
    QVGameplayPanelHandling(const QVGameplayPanelHandling& o)
        : Cloneable(o), QVGameplayPanelHandlingAuthored(o) {}

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    platform::Routine CloseLater();
};

// At the level's bounds: the player's collider entering it costs the player 500 health.
class QVOutLevelTriggerDamage final : public platform::Cloneable<QVOutLevelTriggerDamage>,
                                      public platform::IContactHandler {
  public:
    static constexpr float kDamage = 500.0f;
    static constexpr const char* kNoHealth =
        "QVLevelFlow: The player main that left the level has no \"Health\".";

    void OnTriggerEnter(platform::Collider& other) override;
};

struct LightConfigurationAuthored {
    platform::Color AmbientLight;
    platform::Color RealtimeShadowColor;
    float AmbientIntensity = 1.0f;
    platform::Ref<platform::Material> Skybox;
    platform::AmbientMode AmbientMode = platform::AmbientMode::Skybox;
    bool Fog = false;
};

// The five lighting settings a level may share with others.
class LightConfiguration final : public platform::Cloneable<LightConfiguration, platform::DataAsset>,
                                 public LightConfigurationAuthored {
  public:
    LightConfiguration() = default;
    LightConfiguration(const LightConfiguration& o) : Cloneable(o), LightConfigurationAuthored(o) {}

    void SetLightingData() { Transfer(true); }
    void RefreshLightingData() { Transfer(false); }

  private:
    void Transfer(bool toSettings);
};

struct LevelLightingKeeperAuthored {
    platform::Ref<qv::LightConfiguration> LightConfiguration;
    bool UseConfiguration = false;
    platform::Color AmbientLight;
    platform::Color RealtimeShadowColor;
    platform::Color EquatorColor;
    platform::Color GroundColor;
    float AmbientIntensity = 1.0f;
    platform::Ref<platform::Material> Skybox;
    platform::AmbientMode AmbientMode = platform::AmbientMode::Skybox;
    bool Fog = false;
    platform::Color FogColor;
    platform::FogMode FogMode = platform::FogMode::ExponentialSquared;
    float FogDensity = 0.0f;
    float FogStartDistance = 0.0f;
    float FogEndDistance = 0.0f;
};

// Applies a level's lighting to the scene's render settings when its object is created.
class LevelLightingKeeper final : public platform::Cloneable<LevelLightingKeeper>,
                                  public LevelLightingKeeperAuthored {
  public:
    LevelLightingKeeper() = default;
    LevelLightingKeeper(const LevelLightingKeeper& o) : Cloneable(o), LevelLightingKeeperAuthored(o) {}

    void Awake() override { SetLightingData(); }
    void SetLightingData();
    void RefreshLightingData();
    // All thirteen settings, in the engine's order: ambient light and intensity, shadow, ground and
    // equator colours, sky, ambient mode, then the fog.
    void SetLightingDataOnSelf() { Transfer(true); }
    void RefreshLightingDataOnSelf() { Transfer(false); }

  private:
    void Transfer(bool toSettings);
};

}  // namespace qv

#pragma once

#include <string>

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/animation/AnimationDataSets.h"
#include "framework/character/animation/RodiAnimationMomentState.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/AgentData.h"
#include "game/agents/CharacterDataSet.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"

namespace qv {

struct CharacterAbilityAnimPlayStateAuthored {
    int32_t _layer = 0;
    // The ability main's play data set.
    platform::Ref<varnel::GenericKey> _animPlayDataKey;
    bool _animateWeightCurve = false;
    // Layer weight over the animation's normalised time.
    platform::AnimationCurve _weightCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
};

// Plays the ability's animation on its user, alternating the two swap slots from one use to the
// next, optionally weighting the layer along a curve; leaving puts the pivots back and the layer
// weight to 0.
class CharacterAbilityAnimPlayState
    : public platform::Cloneable<CharacterAbilityAnimPlayState, varnel::MonoStateComponent>,
      public CharacterAbilityAnimPlayStateAuthored {
  public:
    CharacterAbilityAnimPlayState() = default;
    CharacterAbilityAnimPlayState(const CharacterAbilityAnimPlayState& o)
        : Cloneable(o), CharacterAbilityAnimPlayStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    varnel::RodiAnimPlayDataSet* _animPlayDataSet = nullptr;
    CharacterDataSet* _characterDataSet = nullptr;
    varnel::RodiGeneralAbilityDataSet* _abilityData = nullptr;
    bool _isSwap = false;
};

struct AutoStopAfterAbilityFinishAuthored {
    float _autoStopDelay = 1.0f;
    bool _ensureStopOnExit = true;
};

// Stops the ability main a while after its ability finished or was cancelled, or on leaving.
class AutoStopAfterAbilityFinish
    : public platform::Cloneable<AutoStopAfterAbilityFinish, varnel::MonoStateComponent>,
      public AutoStopAfterAbilityFinishAuthored {
  public:
    AutoStopAfterAbilityFinish() = default;
    AutoStopAfterAbilityFinish(const AutoStopAfterAbilityFinish& o)
        : Cloneable(o), AutoStopAfterAbilityFinishAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnCancelledOrFinished(varnel::IMainBehaviour*);
    platform::Routine StopLater();

    varnel::RodiGeneralAbilityDataSet* _abilityData = nullptr;
};

struct MomentBasedAbilityFinisherAuthored {
    std::string _momentID;
};

// Finishes the ability when an animation moment passes, once per entry; a cancel request cancels it.
class MomentBasedAbilityFinisher
    : public platform::Cloneable<MomentBasedAbilityFinisher, varnel::InitializedMonoStateComponent>,
      public MomentBasedAbilityFinisherAuthored {
  public:
    MomentBasedAbilityFinisher() = default;
    MomentBasedAbilityFinisher(const MomentBasedAbilityFinisher& o)
        : Cloneable(o), MomentBasedAbilityFinisherAuthored(o) {}

  protected:
    void OnInitialize(varnel::IScriptableObjectPool* pool) override;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnMomentPassed(varnel::AnimPlayMoment&);
    void OnRequestCancel(varnel::IMainBehaviour*);
    void LeaveMoment();

    platform::Ref<varnel::RodiAnimationMomentState> _momentState;
    varnel::RodiGeneralAbilityDataSet* _abilityData = nullptr;
    varnel::AnimPlayMoment* _moment = nullptr;
    bool _registeredToMoment = false;
};

struct ClipdeckLayerHandlerStateAuthored {
    int32_t _layerIndex = 1;
    platform::Ref<platform::AvatarMask> _upperBodyMask;
};

// Masks a layer of the character's animation component; nothing is undone on leaving.
class ClipdeckLayerHandlerState
    : public platform::Cloneable<ClipdeckLayerHandlerState, varnel::MonoStateComponent>,
      public ClipdeckLayerHandlerStateAuthored {
  public:
    ClipdeckLayerHandlerState() = default;
    ClipdeckLayerHandlerState(const ClipdeckLayerHandlerState& o)
        : Cloneable(o), ClipdeckLayerHandlerStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

using PivotField = varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>>;

struct EquipWeaponStateAuthored {
    platform::Ref<platform::SceneObject> _weaponGO;
    // Optional.
    platform::Ref<platform::SceneObject> _weaponGO2;
    // The hand pivots, from the main's blackboard.
    PivotField _pivot;
    PivotField _pivot2;
    // Entered together with this state, when set; not left with it.
    platform::Ref<varnel::MonoStateComponent> _gameObjectMultiState;
};

// Puts the weapons in the character's hands while entered and back where they were on leaving.
class EquipWeaponState : public platform::Cloneable<EquipWeaponState, varnel::MonoStateComponent>,
                         public EquipWeaponStateAuthored {
  public:
    EquipWeaponState() = default;
    EquipWeaponState(const EquipWeaponState& o) : Cloneable(o), EquipWeaponStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    platform::Ref<platform::Transform> _formerParentGO;
    platform::Ref<platform::Transform> _formerParentGO2;
    platform::Vector3 _weaponGOLocalScale;
    platform::Vector3 _weaponGO2LocalScale;
};

struct PivotParentStateAuthored {
    platform::Ref<platform::Transform> _pivotOnStyle;
};

// Moves the character's bullet pivot under the style's pivot while entered.
class PivotParentState : public platform::Cloneable<PivotParentState, varnel::InitializedMonoStateComponent>,
                         public PivotParentStateAuthored {
  public:
    PivotParentState() = default;
    PivotParentState(const PivotParentState& o) : Cloneable(o), PivotParentStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnInitialize(varnel::IScriptableObjectPool*) override {}
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    AgentShootingData* _shootingData = nullptr;
    platform::Ref<platform::Transform> _parentStore;
};

}  // namespace qv

#pragma once

#include <string>
#include <vector>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/CharacterDataSet.h"
#include "game/possession/disables/DisableDataSets.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"

namespace qv {

using KeyList = std::vector<platform::Ref<varnel::GenericKey>>;

// The Disabled state of an agent's base body: runs the receiver's active disable template with the
// agent as its user, replaces it when the receiver starts another, and clears the receiver when the
// disable finishes by itself.
class AgentDisableState : public platform::Cloneable<AgentDisableState, varnel::MonoStateComponent> {
  public:
    varnel::IMainBehaviour* CurrentDisableMain() const { return _currentDisableMain.Get(); }
    bool IsDisableFinished() const { return _isDisableFinished; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void StartCurrent();
    void OnDisableMustBegin(varnel::IMainBehaviour* main, platform::Template* disable);
    void OnDisableFinished(varnel::IMainBehaviour* main);
    void OnDisableCancelled(varnel::IMainBehaviour* main);
    void ReleaseCurrentDisable(varnel::IMainBehaviour* main);
    void Unlisten();

    varnel::RodiDisableReceiverDataSet* _disableReceiverData = nullptr;
    bool _isDisableFinished = false;
    platform::InterfaceRef<varnel::IMainBehaviour> _currentDisableMain;
    varnel::RodiGeneralAbilityDataSet* _abilityDataCurrent = nullptr;
};

struct GenericDisableStateAuthored {
    // Added to the user while the disable runs.
    KeyList _disableTags;
    // Taken from the user while the disable runs.
    KeyList _removedTagsWhileDisabled;
};

// The base of most disable states, on the disable's own main: the user's tags while disabled, and a
// cancel request that stops the disable main.
class GenericDisableState : public varnel::MonoStateComponent, public GenericDisableStateAuthored {
  public:
    varnel::IMainBehaviour* User() const { return _abilityData ? _abilityData->AbilityUser() : nullptr; }
    void FinishDisable();
    void OnRequestCancel(varnel::IMainBehaviour* main);

  protected:
    GenericDisableState() = default;
    GenericDisableState(const GenericDisableState& o)
        : MonoStateComponent(o), GenericDisableStateAuthored(o) {}

    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    virtual void OnDisableBegin() = 0;
    virtual void OnDisableEnd() = 0;

    varnel::RodiGeneralAbilityDataSet* _abilityData = nullptr;
    CharacterDataSet* _characterData = nullptr;

  private:
    // The removed tags this use really took away: only these come back.
    std::vector<std::string> _takenTags;
};

struct StunnedDisableStateAuthored {
    // The transform on the user's blackboard the effects sit on.
    varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>> _fxTransform;
};

// Plays the stun animation and hangs the stun effects on the user until it is cancelled.
class StunnedDisableState : public platform::Cloneable<StunnedDisableState, GenericDisableState>,
                            public StunnedDisableStateAuthored {
  public:
    StunnedDisableState() = default;
    StunnedDisableState(const StunnedDisableState& o) : Cloneable(o), StunnedDisableStateAuthored(o) {}

    const std::vector<platform::Ref<platform::SceneObject>>& InstanceFXList() const {
        return _instanceFXList;
    }

  protected:
    void OnDisableBegin() override;
    void OnDisableEnd() override;

    StunnedDisableDataSet* _stunnedDisableData = nullptr;
    std::vector<platform::Ref<platform::SceneObject>> _instanceFXList;
};

struct ElectrocuteDisableStateAuthored {
    // 0: no end of its own.
    float _autoStopDelay = 0.0f;
};

// A stun that reports a finish after its delay.
class ElectrocuteDisableState : public platform::Cloneable<ElectrocuteDisableState, StunnedDisableState>,
                                public ElectrocuteDisableStateAuthored {
  public:
    ElectrocuteDisableState() = default;
    ElectrocuteDisableState(const ElectrocuteDisableState& o)
        : Cloneable(o), ElectrocuteDisableStateAuthored(o) {}

  protected:
    void OnDisableBegin() override;
    void OnDisableEnd() override;

  private:
    platform::Routine FinishLater();
};

struct CloningDisableStateAuthored {
    float _autoStopDelay = 0.0f;
};

// Drives the user forward every physics step, its fall kept, until its delay reports a finish.
class CloningDisableState : public platform::Cloneable<CloningDisableState, GenericDisableState>,
                            public CloningDisableStateAuthored {
  public:
    CloningDisableState() = default;
    CloningDisableState(const CloningDisableState& o) : Cloneable(o), CloningDisableStateAuthored(o) {}

  protected:
    void OnDisableBegin() override;
    void OnDisableEnd() override;

  private:
    platform::Routine FinishLater();
    void OnFixedUpdate();

    varnel::RodiMovementDataSet* _movementData = nullptr;
    StunnedDisableDataSet* _stunnedDisableData = nullptr;
};

// Plays the kneel animation until it is cancelled.
class KneelDisableState : public platform::Cloneable<KneelDisableState, GenericDisableState> {
  protected:
    void OnDisableBegin() override;
    void OnDisableEnd() override {}

  private:
    KneelDisableDataSet* _kneelDisableData = nullptr;
};

struct DoNothingDisableStateAuthored {
    bool _ragdoll = false;
};

// Stops the user where it stands, its locomotion blend at rest, and with _ragdoll lets its bones fall.
class DoNothingDisableState : public platform::Cloneable<DoNothingDisableState, GenericDisableState>,
                              public DoNothingDisableStateAuthored {
  public:
    DoNothingDisableState() = default;
    DoNothingDisableState(const DoNothingDisableState& o) : Cloneable(o), DoNothingDisableStateAuthored(o) {}

  protected:
    void OnDisableBegin() override;
    void OnDisableEnd() override;
};

struct CannonFlyingDisableStateAuthored {
    // 0 or less: no time limit.
    float DisableDuration = 0.0f;
};

// The flight out of the cannon: ends itself once its duration has passed.
class CannonFlyingDisableState : public platform::Cloneable<CannonFlyingDisableState, GenericDisableState>,
                                 public CannonFlyingDisableStateAuthored {
  public:
    CannonFlyingDisableState() = default;
    CannonFlyingDisableState(const CannonFlyingDisableState& o)
        : Cloneable(o), CannonFlyingDisableStateAuthored(o) {}

  protected:
    void OnDisableBegin() override;
    void OnDisableEnd() override;

  private:
    void OnUpdate();

    float _endTime = 0.0f;
    bool _subscribed = false;
};

struct StaggerDisableStateAuthored {
    // The dying style of a user whose health runs out while staggered.
    platform::Ref<platform::Template> _dyingStyle;
    platform::Ref<varnel::GenericKey> _staggerKey;
    platform::Ref<varnel::GenericKey> _healthKey;
};

// Plays the stagger animation and finishes at its end; the user wears the stagger tag meanwhile.
class StaggerDisableState : public platform::Cloneable<StaggerDisableState, varnel::MonoStateComponent>,
                            public StaggerDisableStateAuthored {
  public:
    StaggerDisableState() = default;
    StaggerDisableState(const StaggerDisableState& o) : Cloneable(o), StaggerDisableStateAuthored(o) {}

    varnel::IMainBehaviour* User() const { return _abilityData ? _abilityData->AbilityUser() : nullptr; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnRequestCancel(varnel::IMainBehaviour* main);
    void OnMinimumReachedWhileStaggered(varnel::IMainBehaviour* main, float old, float value);
    void OnAnimationEnd(varnel::ClipdeckPlayData& playData);

    varnel::RodiNumericAttributeDataSet* _healthData = nullptr;
    varnel::RodiGeneralAbilityDataSet* _abilityData = nullptr;
    CharacterDataSet* _characterData = nullptr;
    varnel::RodiLivingDataSet* _livingData = nullptr;
    StaggerDisableDataSet* _staggerDisableData = nullptr;
    platform::InterfaceRef<varnel::IMainBehaviour> _user;
};

struct FreezeDisableStateAuthored {
    platform::Ref<varnel::GenericKey> _frozenDisableTag;
    platform::Ref<varnel::GenericKey> _healthAttributeKey;
    // The dying style of a user whose health runs out while frozen.
    platform::Ref<platform::Template> _shatterDyingStyle;
};

// Stops the user's pose and dresses it in ice; leaving breaks the ice and gives the materials back.
class FreezeDisableState : public platform::Cloneable<FreezeDisableState, varnel::MonoStateComponent>,
                           public FreezeDisableStateAuthored {
  public:
    FreezeDisableState() = default;
    FreezeDisableState(const FreezeDisableState& o) : Cloneable(o), FreezeDisableStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnCancelAbility(varnel::IMainBehaviour* main);
    void OnMinimumHealthReachedWhileFrozen(varnel::IMainBehaviour* main, float old, float value);

    varnel::RodiNumericAttributeDataSet* _healthAttribute = nullptr;
    varnel::RodiLivingDataSet* _livingData = nullptr;
    varnel::RodiGeneralAbilityDataSet* _abilityData = nullptr;
    CharacterDataSet* _characterData = nullptr;
    FreezeDisableDataSet* _freezeDisableData = nullptr;
    std::vector<std::vector<platform::Ref<platform::Material>>> _storedMaterials;
    platform::Vector3 _freezePosition;
    platform::InterfaceRef<varnel::IMainBehaviour> _user;
};

}  // namespace qv

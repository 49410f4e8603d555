#pragma once

#include <unordered_map>
#include <vector>

#include "framework/combat/EffectApplication.h"
#include "framework/detection/MainDetectionStates.h"
#include "framework/detection/TagContainer.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/hits/DetectionRecords.h"
#include "framework/detection/hits/HitDetectionKeys.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/fields/EffectRelationVariableField.h"
#include "framework/fields/FieldKeys.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VariableField.h"
#include "framework/fields/operations/GeneralFloatOperationEffect.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/states/EffectState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// The owner main of the stack's relation, else the state's own main.
IMainBehaviour* SourceOf(const RelationStackDefinition* stack, IMainBehaviour* ownMain);

struct ApplyEffectsOnDetectorListHitStateAuthored {
    RelationVariableField<ListHitDetectionStateCVK, ListHitDetectionStateCVK::TList> _stateList;
    platform::Ref<RelationStackDefinition> _sourceStack;
    EffectApplyHandler _effectApplyHandler;
};

// Applies its handler's effects to every main that a listed hit-detection state hits.
class ApplyEffectsOnDetectorListHitState final
    : public platform::Cloneable<ApplyEffectsOnDetectorListHitState, MonoStateComponent>,
      public ApplyEffectsOnDetectorListHitStateAuthored {
  public:
    ApplyEffectsOnDetectorListHitState() = default;
    ApplyEffectsOnDetectorListHitState(const ApplyEffectsOnDetectorListHitState& o)
        : Cloneable(o), ApplyEffectsOnDetectorListHitStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnHit(const DetectionEventArg& hit);
};

struct InteractionEventHandlerStateAuthored {
    platform::Ref<MainToMainEventSignalContainer> _handledInteractionEvent;
    EffectApplyHandler _effectApplyHandler;
};

// Applies its handler's effects for every interaction raised on its event asset, with the source,
// target, applier and place the interaction carries.
class InteractionEventHandlerState final
    : public platform::Cloneable<InteractionEventHandlerState, MonoStateComponent>,
      public InteractionEventHandlerStateAuthored {
  public:
    InteractionEventHandlerState() = default;
    InteractionEventHandlerState(const InteractionEventHandlerState& o)
        : Cloneable(o), InteractionEventHandlerStateAuthored(o) {}

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void OnInteraction(MainToMainInteractionArgs args);
};

struct ApplyEffectStateOnPointHitAuthored {
    platform::Ref<HitDetectionState> _state;
    platform::Ref<RelationStackDefinition> _sourceStack;
    std::vector<platform::Ref<EffectState>> _instantEffects;
    platform::Ref<platform::SceneObject> _prefab;
    VariableField<IGameObjectPoolKeeperCVK, platform::InterfaceRef<IGameObjectPoolKeeper>> _pool;
};

// Runs its instant effects on its actor for every hit of one hit-detection state, optionally
// placing a pooled object at the hit point.
class ApplyEffectStateOnPointHit final
    : public platform::Cloneable<ApplyEffectStateOnPointHit, MonoStateComponent>,
      public ApplyEffectStateOnPointHitAuthored {
  public:
    ApplyEffectStateOnPointHit() = default;
    ApplyEffectStateOnPointHit(const ApplyEffectStateOnPointHit& o)
        : Cloneable(o), ApplyEffectStateOnPointHitAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnHit(const DetectionEventArg& hit);
};

struct CollisionApplierAuthored {
    platform::Ref<BaseCollisionMainDetectionState> _mainCollisionState;
    platform::Ref<RelationStackDefinition> _sourceRelation;
    std::vector<EffectStateField> _instantEffects;
    std::vector<LingeringEffectSetup> _lingeringEffects;
};

// What the two collision appliers share: the first contact of each main applies the effects.
class CollisionApplierState : public MonoStateComponent, public CollisionApplierAuthored {
  protected:
    CollisionApplierState() = default;
    CollisionApplierState(const CollisionApplierState& o)
        : MonoStateComponent(o), CollisionApplierAuthored(o) {}

    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;
    virtual void ApplyTo(IMainBehaviour* source, IMainBehaviour* target,
                         const PositionalEffectData& data) = 0;

  private:
    void OnUniqueEnter(const CollisionEventArgs& args);
};

struct ApplyEffectsOnMainCollisionDetectorHitStateAuthored {
    RelationVariableField<EffectStackCVK, platform::Ref<EffectStack>> _effectStack;
};

// Applies its effects, then its effect stack's, with tag filters, to each main that collides.
class ApplyEffectsOnMainCollisionDetectorHitState final
    : public platform::Cloneable<ApplyEffectsOnMainCollisionDetectorHitState, CollisionApplierState>,
      public ApplyEffectsOnMainCollisionDetectorHitStateAuthored {
  public:
    ApplyEffectsOnMainCollisionDetectorHitState() = default;
    ApplyEffectsOnMainCollisionDetectorHitState(const ApplyEffectsOnMainCollisionDetectorHitState& o)
        : Cloneable(o), ApplyEffectsOnMainCollisionDetectorHitStateAuthored(o) {}

  protected:
    void OnAnyMainEnter() override;
    void ApplyTo(IMainBehaviour* source, IMainBehaviour* target, const PositionalEffectData& data) override;
};

// Applies its effects, unfiltered and with instant ones on its actor, to each main that collides.
class ApplySelfEffectsOnTriggerEnterState final
    : public platform::Cloneable<ApplySelfEffectsOnTriggerEnterState, CollisionApplierState> {
  protected:
    void ApplyTo(IMainBehaviour* source, IMainBehaviour* target, const PositionalEffectData& data) override;
};

struct OnTriggerDetectorEnterApplyEffectAuthored {
    platform::Ref<TriggerDetector> _triggerDetector;
    platform::Ref<RelationStackDefinition> _sourceRelation;
    platform::Ref<RelationKey> _targetedRelation;
    std::vector<EffectStateField> _instantEffects;
    std::vector<LingeringEffectSetup> _lingeringEffects;
};

// Applies its effects to a main when the first of its colliders enters the trigger; it forgets the
// mains inside when left, so a later entry applies again.
class OnTriggerDetectorEnterApplyEffect final
    : public platform::Cloneable<OnTriggerDetectorEnterApplyEffect, MonoStateComponent>,
      public OnTriggerDetectorEnterApplyEffectAuthored {
  public:
    OnTriggerDetectorEnterApplyEffect() = default;
    OnTriggerDetectorEnterApplyEffect(const OnTriggerDetectorEnterApplyEffect& o)
        : Cloneable(o), OnTriggerDetectorEnterApplyEffectAuthored(o) {}

  protected:
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    void OnEnter(const TriggerEventArgs& args);
    void OnExit(const TriggerEventArgs& args);

    std::unordered_map<platform::InterfaceRef<IMainBehaviour>, std::vector<platform::Ref<platform::Collider>>>
        _enteredSet;
};

struct ApplyFloatEffectsOnBoolValueStateAuthored {
    std::vector<platform::Ref<GeneralFloatOperationEffect>> _effects;
    platform::Ref<FloatVariableOperatorComponentCVK> _floatOperatorCVK;
    platform::Ref<boolCVK> _boolValueCVK;
    bool _requiredValue = true;
};

// Keeps its float operations installed while entered and the switch holds the required value.
class ApplyFloatEffectsOnBoolValueState final
    : public platform::Cloneable<ApplyFloatEffectsOnBoolValueState, MonoStateComponent>,
      public ApplyFloatEffectsOnBoolValueStateAuthored {
  public:
    ApplyFloatEffectsOnBoolValueState() = default;
    ApplyFloatEffectsOnBoolValueState(const ApplyFloatEffectsOnBoolValueState& o)
        : Cloneable(o), ApplyFloatEffectsOnBoolValueStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnSwitch(const bool& value);
    void ApplyAll();
    void StopAll();

    IVariable<platform::Ref<FloatVariableOperatorComponent>>* _floatOperator = nullptr;
    IVariable<bool>* _boolValue = nullptr;
};

struct ApplyFloatEffectsToOtherAuthored {
    platform::Ref<Actor> _ownerActor;
    platform::Ref<FloatVariableOperatorComponentCVK> _otherActorOperatorCVK;
    std::vector<platform::Ref<GeneralFloatOperationEffect>> _effects;
    std::string _requiredTag;
    platform::Ref<TransformCVK> _currentTargetCVK;
};

// Runs its owner actor's float operations on the actor of the current target while entered, when
// the target carries the required tag and an operator.
class ApplyFloatEffectsToOther final
    : public platform::Cloneable<ApplyFloatEffectsToOther, MonoStateComponent>,
      public ApplyFloatEffectsToOtherAuthored {
  public:
    ApplyFloatEffectsToOther() = default;
    ApplyFloatEffectsToOther(const ApplyFloatEffectsToOther& o)
        : Cloneable(o), ApplyFloatEffectsToOtherAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

    // The actor the operations run on; none while nothing is applied.
    IActor* Current() const { return _current.Get(); }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    IVariable<platform::Ref<platform::Transform>>* _currentTarget = nullptr;
    platform::Ref<TagContainer> _tagContainer;
    platform::InterfaceRef<IActor> _current;
};

struct ApplyEffectsOnEffectEventStateAuthored {
    std::vector<platform::Ref<RegisterableInstantEffect>> _registerableInstantEffects;
    std::vector<EffectStateField> _instantEffects;
};

// Carries effect lists for registerable effects; entering it applies nothing.
class ApplyEffectsOnEffectEventState final
    : public platform::Cloneable<ApplyEffectsOnEffectEventState, MonoStateComponent>,
      public ApplyEffectsOnEffectEventStateAuthored {
  public:
    ApplyEffectsOnEffectEventState() = default;
    ApplyEffectsOnEffectEventState(const ApplyEffectsOnEffectEventState& o)
        : Cloneable(o), ApplyEffectsOnEffectEventStateAuthored(o) {}
};

struct LingeringFloatAdditionEffectAuthored {
    float _maxDuration = 5.0f;
    EffectRelationVariableField<floatCVK, float> _modified;
    EffectRelationVariableField<floatCVK, float> _modifier;
    EffectRelationVariableField<boolCVK, bool> _endingTriggerBool;
};

// Raises a float for a while: until its duration passes or its ending bool changes. Leaving takes
// back what it added.
class LingeringFloatAdditionEffect final
    : public platform::Cloneable<LingeringFloatAdditionEffect, EffectState>,
      public LingeringFloatAdditionEffectAuthored {
  public:
    LingeringFloatAdditionEffect() = default;
    LingeringFloatAdditionEffect(const LingeringFloatAdditionEffect& o)
        : Cloneable(o), LingeringFloatAdditionEffectAuthored(o) {}

    float Elapsed() const { return _elapsed; }

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void OnFrame();
    void OnEndingBool(const bool&) { Finish(); }

    float _elapsed = 0.0f;
    float _added = 0.0f;
    IVariable<float>* _modifiedVariable = nullptr;
    IVariable<bool>* _endingVariable = nullptr;
};

struct EventSignalInstantEffectAuthored {
    std::vector<platform::Ref<EventSignalContainer>> _eventSignals;
};

// Raises its event assets, in list order, whenever it is entered.
class EventSignalInstantEffect final : public platform::Cloneable<EventSignalInstantEffect, EffectState>,
                                       public EventSignalInstantEffectAuthored {
  public:
    EventSignalInstantEffect() = default;
    EventSignalInstantEffect(const EventSignalInstantEffect& o)
        : Cloneable(o), EventSignalInstantEffectAuthored(o) {}

  protected:
    void OnAnyEnter() override;
};

struct InteractionEventSignalInstantEffectAuthored {
    std::vector<platform::Ref<MainToMainEventSignalContainer>> _eventSignals;
};

// Raises its interaction events, in list order, whenever it is entered: the actor it runs on applies,
// with the effect's own source, target and place.
class InteractionEventSignalInstantEffect final
    : public platform::Cloneable<InteractionEventSignalInstantEffect, PositionalEffectState>,
      public InteractionEventSignalInstantEffectAuthored {
  public:
    InteractionEventSignalInstantEffect() = default;
    InteractionEventSignalInstantEffect(const InteractionEventSignalInstantEffect& o)
        : Cloneable(o), InteractionEventSignalInstantEffectAuthored(o) {}

  protected:
    void OnAnyEnter() override;
};

}  // namespace varnel

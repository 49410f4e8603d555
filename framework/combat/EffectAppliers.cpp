/*
 * Connects hits, collisions, trigger contacts, interaction events and bool switches to effects.
 * The listening states subscribe on entry and unsubscribe on exit; their callbacks work out
 * source, target and place and pass them to an EffectApplyHandler, to the EffectApplying functions
 * or straight to the effects. Two further states apply float operation effects while they are
 * active and stop them through the same kind of operator lookup. At the end come effects
 * themselves: one shifts a float for as long as it lasts, the others raise signals when entered.
 */
#include "framework/combat/EffectAppliers.h"

#include "framework/detection/VActorExtension.h"
#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/fields/operations/FloatVariableOperatorComponent.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/IActor.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/states/EffectState.h"
#include "platform/core/Errors.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnel {
namespace {

// A missing collider counts as disabled, so callbacks can drop such a contact with a single test.
bool EnabledCollider(const platform::Collider* collider) { return collider && collider->Enabled(); }

platform::SceneObject* ObjectOf(IMainBehaviour* main) { return main ? main->GetSceneObject() : nullptr; }

// The actor's operator variable under the key, when its blackboard has one.
IVariable<platform::Ref<FloatVariableOperatorComponent>>* OperatorVariableOf(
    IActor* actor, const platform::Ref<FloatVariableOperatorComponentCVK>& key) {
    // A null actor, blackboard, key or variable all give null, which callers take as nothing to
    // do. A variable that exists but holds no operator is still returned, so its value needs a
    // check of its own.
    IVariableBlackboard* board = actor ? VActorExtension::GetBlackboard(*actor) : nullptr;
    IVariable<platform::Ref<FloatVariableOperatorComponent>>* variable = nullptr;
    if (!board || !key || !key->TryGet(*board, variable)) return nullptr;
    return variable;
}

}  // namespace

// The own main stands in only when no relation is authored. With a relation, its owner is returned
// as it is, without a fallback.
IMainBehaviour* SourceOf(const RelationStackDefinition* stack, IMainBehaviour* ownMain) {
    return stack ? stack->GetRelation().OwnerMain() : ownMain;
}

void ApplyEffectsOnDetectorListHitState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    auto* variable = _stateList.Get(VariableBlackboard());
    if (!variable || !variable->Value()) return;
    // Entries may be null and are passed over. One handler serves all detectors of the list, so a
    // hit does not tell which of them noticed it.
    for (const platform::Ref<HitDetectionState>& state : *variable->Value())
        if (state) state->onHit().Add<&ApplyEffectsOnDetectorListHitState::OnHit>(*this);
}

void ApplyEffectsOnDetectorListHitState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Uses the variable that entry resolved instead of looking it up again.
    auto* variable = _stateList.Variable();
    if (!variable || !variable->Value()) return;
    for (const platform::Ref<HitDetectionState>& state : *variable->Value())
        if (state) state->onHit().Remove<&ApplyEffectsOnDetectorListHitState::OnHit>(*this);
}

void ApplyEffectsOnDetectorListHitState::OnHit(const DetectionEventArg& hit) {
    IMainBehaviour* target = hit.ColliderOwner.Get();
    // The target must be ready for use: a main that is not yet initialized or is already being
    // destroyed gets no effects.
    if (!EnabledCollider(hit.Collider.Get()) || !target || !target->IsInitialized() ||
        target->IsBeingDestroyed())
        return;
    EffectApplyArgs args;
    args.Source = SourceOf(_sourceStack.Get(), Main());
    args.Target = target;
    // The applier stays the own main even when a relation names another source, so conditions,
    // effect stack and pools come from this side.
    args.Applier = Main();
    args.PositionalData.SourcePoint = hit.HitFrameInfo.HitFrameCenter;
    args.PositionalData.OtherCollider = hit.Collider;
    args.PositionalData.Point = hit.HitFrameInfo.HitPoint;
    args.PositionalData.EffectDirection = hit.HitFrameInfo.FrameDirection;
    _effectApplyHandler.Apply(args);
}

void InteractionEventHandlerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (_handledInteractionEvent)
        _handledInteractionEvent->Register<&InteractionEventHandlerState::OnInteraction>(*this);
}

void InteractionEventHandlerState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (_handledInteractionEvent)
        _handledInteractionEvent->Unregister<&InteractionEventHandlerState::OnInteraction>(*this);
}

// All three roles come from the event, so the applier can be a main other than the one this state
// belongs to. The handler copes with a null applier, but then no lingering copy can be made, as
// there are no pools to take it from.
void InteractionEventHandlerState::OnInteraction(MainToMainInteractionArgs interaction) {
    EffectApplyArgs args;
    args.Source = interaction.Source.Get();
    args.Target = interaction.Target.Get();
    args.Applier = interaction.Applier.Get();
    args.PositionalData = interaction.PositionalEffectData;
    _effectApplyHandler.Apply(args);
}

void ApplyEffectStateOnPointHit::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Resolved on entry because OnHit only reads the value; without this call the pool keeper
    // would be looked for in vain.
    _pool.Get(VariableBlackboard());
    if (_state) _state->onHit().Add<&ApplyEffectStateOnPointHit::OnHit>(*this);
}

void ApplyEffectStateOnPointHit::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (_state) _state->onHit().Remove<&ApplyEffectStateOnPointHit::OnHit>(*this);
}

void ApplyEffectStateOnPointHit::OnHit(const DetectionEventArg& hit) {
    // Unlike the other appliers, this one insists on an authored relation and throws before
    // anything is spawned or applied.
    if (!_sourceStack) throw platform::NullReferenceError("No source relation on " + Name());
    IMainBehaviour* source = SourceOf(_sourceStack.Get(), Main());
    // The prefab is optional, and a pool keeper is needed only when one is set. Only the position
    // is written, so rotation and scale stay as the pool delivers them.
    if (platform::SceneObject* prefab = _prefab.Get()) {
        IGameObjectPoolKeeper* pool = _pool.Value().Get();
        if (!pool) throw platform::NullReferenceError("No pool keeper for " + Name());
        if (platform::SceneObject* placed = pool->Retrieve(prefab))
            placed->GetTransform().SetPosition(hit.HitFrameInfo.HitPoint);
    }
    for (const platform::Ref<EffectState>& effect : _instantEffects) {
        if (!effect) continue;
        effect->SetSource(source);
        effect->SetTarget(hit.ColliderOwner.Get());
        if (auto* positional = dynamic_cast<PositionalEffectState*>(effect.Get())) {
            // Starts from the data the effect already holds, so the fields not written here, such
            // as SourcePoint, keep their values.
            PositionalEffectData data = positional->PositionalEffectData();
            data.OtherCollider = hit.Collider;
            data.Point = hit.HitFrameInfo.HitPoint;
            data.EffectDirection = hit.HitFrameInfo.FrameDirection;
            positional->SetPositionalEffectData(data);
        }
        // Entered and left in one go, so whatever the effect does has to happen in its enter and
        // exit steps; it gets no frames in between.
        effect->CheckoutEnter(Actor());
        effect->CheckoutExit();
    }
}

void CollisionApplierState::OnAnyMainEnter() {
    MonoStateComponent::OnAnyMainEnter();
    if (_mainCollisionState)
        _mainCollisionState->onUniqueEnter().Add<&CollisionApplierState::OnUniqueEnter>(*this);
}

void CollisionApplierState::OnAnyMainExit() {
    MonoStateComponent::OnAnyMainExit();
    if (_mainCollisionState)
        _mainCollisionState->onUniqueEnter().Remove<&CollisionApplierState::OnUniqueEnter>(*this);
}

// Shared by the derived states: it turns a collision into source, target and place, and leaves the
// choice of effects and filter to ApplyTo.
void CollisionApplierState::OnUniqueEnter(const CollisionEventArgs& args) {
    IMainBehaviour* target = args.CollidedMain();
    if (!EnabledCollider(args.Collision.collider.Get()) || !target || target->IsBeingDestroyed()) return;
    PositionalEffectData data;
    if (CollisionDetector* detector = args.Detector.Get()) {
        data.SourcePoint = detector->GetTransform()->Position();
        data.SourceCollider = detector->Collider();
    }
    data.OtherCollider = args.Collision.collider;
    // Only the first contact point is used. A collision without contacts leaves Point at its
    // default, so the front element must not be read unchecked.
    if (!args.Collision.contacts.empty()) data.Point = args.Collision.contacts.front().point;
    // The direction follows the relative velocity of the two bodies, not the line between them;
    // its length is dropped.
    data.EffectDirection = args.Collision.relativeVelocity.Normalized();
    ApplyTo(SourceOf(_sourceRelation.Get(), Main()), target, data);
}

void ApplyEffectsOnMainCollisionDetectorHitState::OnAnyMainEnter() {
    CollisionApplierState::OnAnyMainEnter();
    // ApplyTo reads the variable found here and does no lookup of its own, so the effect stack is
    // chosen once per entry. The effects inside it are read at each collision.
    _effectStack.Get(VariableBlackboard());
}

void ApplyEffectsOnMainCollisionDetectorHitState::ApplyTo(IMainBehaviour* source, IMainBehaviour* target,
                                                          const PositionalEffectData& data) {
    // The default filter checks tags but carries no evaluations, so a ConditionID on an entry
    // blocks nothing here.
    const EffectApplying::Filter tags;
    EffectApplying::Instant(Main(), source, target, _instantEffects, data, tags);
    EffectApplying::Lingering(Main(), source, target, _lingeringEffects, data, tags, this);
    auto* variable = _effectStack.Variable();
    if (EffectStack* stack = variable ? variable->Value().Get() : nullptr) {
        EffectApplying::Instant(Main(), source, target, stack->InstantEffects, data, tags);
        EffectApplying::Lingering(Main(), source, target, stack->LingeringEffectSetups, data, tags, this);
    }
}

void ApplySelfEffectsOnTriggerEnterState::ApplyTo(IMainBehaviour* source, IMainBehaviour* target,
                                                  const PositionalEffectData& data) {
    // Switches the filter off altogether: neither tags nor condition IDs are looked at, and every
    // entry that has an effect is applied.
    const EffectApplying::Filter none{false};
    // Instant effects run on the actor, while the copies of lingering ones come from the pools of
    // the main.
    EffectApplying::Instant(Actor(), source, target, _instantEffects, data, none);
    EffectApplying::Lingering(Main(), source, target, _lingeringEffects, data, none, this);
}

void OnTriggerDetectorEnterApplyEffect::OnAnyMainEnter() {
    MonoStateComponent::OnAnyMainEnter();
    if (!_triggerDetector) return;
    _triggerDetector->onArgTriggerEnter().Add<&OnTriggerDetectorEnterApplyEffect::OnEnter>(*this);
    _triggerDetector->onArgTriggerExit().Add<&OnTriggerDetectorEnterApplyEffect::OnExit>(*this);
}

void OnTriggerDetectorEnterApplyEffect::OnAnyMainExit() {
    MonoStateComponent::OnAnyMainExit();
    if (_triggerDetector) {
        _triggerDetector->onArgTriggerEnter().Remove<&OnTriggerDetectorEnterApplyEffect::OnEnter>(*this);
        _triggerDetector->onArgTriggerExit().Remove<&OnTriggerDetectorEnterApplyEffect::OnExit>(*this);
    }
    // Contacts that end while nobody listens would otherwise hold their main inside for good.
    _enteredSet.clear();
}

// Applies effects once per main, however many of its colliders touch. If colliders A and B of one
// main enter, A triggers the effects and B is only recorded; when A leaves, B still holds the main
// inside. After B leaves too, the next contact triggers again.
void OnTriggerDetectorEnterApplyEffect::OnEnter(const TriggerEventArgs& args) {
    IMainBehaviour* main = args.CollidedMain.Get();
    if (!main) return;
    auto found = _enteredSet.find(args.CollidedMain);
    if (found != _enteredSet.end()) {
        found->second.push_back(args.OtherCollider);
        return;
    }
    // Recorded before the checks below, so a contact that yields no effects still counts as inside
    // and is matched by its exit.
    _enteredSet[args.CollidedMain].push_back(args.OtherCollider);
    platform::Collider* other = args.OtherCollider.Get();
    if (!EnabledCollider(other) || main->IsBeingDestroyed()) return;
    IMainBehaviour* target = main;
    // With a relation set, the effects go to the owner of that relation on the entering main
    // instead of the main itself. Without such a relation the target is null.
    if (_targetedRelation) {
        auto* relations = KGameObjectExtension::ComponentInterfaceAs<IRelationObject>(main);
        IRelationObject* related = relations ? relations->GetRelation(*_targetedRelation) : nullptr;
        target = related ? related->OwnerMain() : nullptr;
    }
    PositionalEffectData data;
    if (BaseTriggerDetector* detector = args.Detector.Get()) {
        data.SourcePoint = detector->GetTransform()->Position();
        data.SourceCollider = detector->Collider();
    }
    data.OtherCollider = args.OtherCollider;
    const platform::Vector3 otherPosition = other->GetTransform()->Position();
    // A trigger contact brings no contact point, so the midpoint stands in for it. A detector at
    // (0, 0, 0) and a collider at (4, 0, 0) give the point (2, 0, 0) and the direction (1, 0, 0).
    data.Point = (data.SourcePoint + otherPosition) * 0.5f;
    data.EffectDirection = (otherPosition - data.SourcePoint).Normalized();
    const EffectApplying::Filter none{false};
    IMainBehaviour* source = SourceOf(_sourceRelation.Get(), Main());
    EffectApplying::Instant(Main(), source, target, _instantEffects, data, none);
    EffectApplying::Lingering(Main(), source, target, _lingeringEffects, data, none, this);
}

// Removes the one collider and forgets the main only when its last collider has gone. An exit
// without a recorded enter, as after _enteredSet was cleared, is ignored.
void OnTriggerDetectorEnterApplyEffect::OnExit(const TriggerEventArgs& args) {
    auto found = _enteredSet.find(args.CollidedMain);
    if (found == _enteredSet.end()) return;
    std::erase(found->second, args.OtherCollider);
    if (found->second.empty()) _enteredSet.erase(found);
}

// Keeps the effects applied exactly while the bool equals _requiredValue. Both keys are mandatory
// and are checked before anything is applied or subscribed.
void ApplyFloatEffectsOnBoolValueState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (!_floatOperatorCVK || !_boolValueCVK || !VariableBlackboard())
        throw platform::NullReferenceError("No operator or switch key on " + Name());
    _floatOperator = _floatOperatorCVK->Get(*VariableBlackboard());
    _boolValue = _boolValueCVK->Get(*VariableBlackboard());
    // The handler hears later changes only, so a value that already matches has to be acted on
    // here.
    if (_boolValue->Value() == _requiredValue) ApplyAll();
    _boolValue->onVariableValueChanged().Add<&ApplyFloatEffectsOnBoolValueState::OnSwitch>(*this);
}

void ApplyFloatEffectsOnBoolValueState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (!_boolValue) return;
    // If the value does not match, OnSwitch has already stopped the effects or they were never
    // applied.
    if (_boolValue->Value() == _requiredValue) StopAll();
    _boolValue->onVariableValueChanged().Remove<&ApplyFloatEffectsOnBoolValueState::OnSwitch>(*this);
    // Marks the state as left; a further exit returns early instead of stopping the effects twice.
    _boolValue = nullptr;
}

// With a required value of false, a change to false applies the effects and a change to true stops
// them.
void ApplyFloatEffectsOnBoolValueState::OnSwitch(const bool& value) {
    if (value == _requiredValue) {
        ApplyAll();
    } else {
        StopAll();
    }
}

void ApplyFloatEffectsOnBoolValueState::ApplyAll() {
    FloatVariableOperatorComponent* floatOperator = _floatOperator ? _floatOperator->Value().Get() : nullptr;
    if (!floatOperator) throw platform::NullReferenceError("No float operator for " + Name());
    for (const platform::Ref<GeneralFloatOperationEffect>& effect : _effects)
        if (effect) effect->ApplyEffect(ObjectOf(Actor()), *floatOperator, Actor(), Actor());
}

// Returns quietly without an operator, where ApplyAll throws: an exception here would keep
// OnActorExit from unsubscribing.
void ApplyFloatEffectsOnBoolValueState::StopAll() {
    FloatVariableOperatorComponent* floatOperator = _floatOperator ? _floatOperator->Value().Get() : nullptr;
    if (!floatOperator) return;
    for (const platform::Ref<GeneralFloatOperationEffect>& effect : _effects)
        if (effect) effect->StopEffect(ObjectOf(Actor()), *floatOperator);
}

void ApplyFloatEffectsToOther::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    // The owner is a reference to another object, so it has to go through the map along with those
    // of the base class.
    map.RemapInPlace(_ownerActor);
}

// The target is chosen once, on entry; a later change of the current target variable is not
// followed until the state is entered again.
void ApplyFloatEffectsToOther::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (!_currentTargetCVK || !VariableBlackboard())
        throw platform::NullReferenceError("No current target key on " + Name());
    _currentTarget = _currentTargetCVK->Get(*VariableBlackboard());
    platform::Transform* target = _currentTarget->Value().Get();
    _tagContainer = target ? target->GetComponent<TagContainer>() : nullptr;
    // A target that is missing or lacks the required tag is a normal case: nothing is applied, and
    // _current stays empty for the exit.
    if (!_tagContainer || !_tagContainer->Contains(_requiredTag)) return;
    IActor* other = VActorExtension::GetActor(*target);
    auto* operatorVariable = OperatorVariableOf(other, _otherActorOperatorCVK);
    if (!operatorVariable) return;
    FloatVariableOperatorComponent* floatOperator = operatorVariable->Value().Get();
    if (!floatOperator) throw platform::NullReferenceError("No float operator on " + other->Name());
    // Remembered so that the exit stops the effects on the actor they were applied to, even if the
    // current target has changed by then.
    _current = other;
    // Duration and modifier come from the owner; the modified value lives on the other actor.
    IActor* owner = _ownerActor.Get();
    // The order matters, since each position supplies the actor for one of the effect's variables.
    IActor* const params[] = {owner, owner, other};
    for (const platform::Ref<GeneralFloatOperationEffect>& effect : _effects)
        if (effect) effect->ApplyEffect(ObjectOf(owner), *floatOperator, nullptr, nullptr, params);
}

void ApplyFloatEffectsToOther::OnActorExit() {
    MonoStateComponent::OnActorExit();
    IActor* current = _current.Get();
    // Cleared before the early returns below, so no actor is carried over into the next entry.
    _current = nullptr;
    varnel::Actor* owner = _ownerActor.Get();
    auto* operatorVariable = OperatorVariableOf(current, _otherActorOperatorCVK);
    if (!owner || !operatorVariable) return;
    // Stopping passes the owner's scene object, the same one given to ApplyEffect, and not that of
    // the affected actor.
    if (FloatVariableOperatorComponent* floatOperator = operatorVariable->Value().Get())
        for (const platform::Ref<GeneralFloatOperationEffect>& effect : _effects)
            if (effect) effect->StopEffect(owner->GetSceneObject(), *floatOperator);
}

// Adds the modifier to the variable once, on entry, and then only counts time. The end comes
// through OnFrame or the ending bool, and OnAnyExit takes the addition back.
void LingeringFloatAdditionEffect::OnAnyEnter() {
    EffectState::OnAnyEnter();
    _modifiedVariable = _modified.Get(*this);
    _modifier.Get(*this);
    _endingVariable = _endingTriggerBool.Get(*this);
    _elapsed = 0.0f;
    if (_endingVariable)
        _endingVariable->onVariableValueChanged().Add<&LingeringFloatAdditionEffect::OnEndingBool>(*this);
    // The amount is stored because the modifier may change meanwhile. From 10 with a modifier of 5
    // the variable goes to 15; if something else adds 3, the exit turns 18 into 13, not back into
    // 10.
    _added = _modifier.Value();
    if (_modifiedVariable) _modifiedVariable->SetValue(_modifiedVariable->Value() + _added);
    StaticUpdater::onUpdate.Add<&LingeringFloatAdditionEffect::OnFrame>(*this);
}

void LingeringFloatAdditionEffect::OnFrame() {
    // The update keeps calling until the exit unsubscribes, so a finished effect must neither
    // count on nor finish again.
    if (IsFinished()) return;
    _elapsed += platform::Time::DeltaTime();
    // Strictly greater, so reaching the limit exactly does not finish yet. With a limit of 2, an
    // elapsed 1.9 and a frame of 0.2 give 2.1, which is cut to 2 before finishing.
    if (_elapsed > _maxDuration) {
        _elapsed = _maxDuration;
        Finish();
    }
}

// Runs for every way of leaving, so the addition is also undone when the effect is stopped before
// its time is up.
void LingeringFloatAdditionEffect::OnAnyExit() {
    EffectState::OnAnyExit();
    StaticUpdater::onUpdate.Remove<&LingeringFloatAdditionEffect::OnFrame>(*this);
    if (_endingVariable)
        _endingVariable->onVariableValueChanged().Remove<&LingeringFloatAdditionEffect::OnEndingBool>(*this);
    _endingVariable = nullptr;
    // What this entry added, whatever the modifier holds now.
    if (_modifiedVariable) _modifiedVariable->SetValue(_modifiedVariable->Value() - _added);
    // Forgetting the variable and the amount keeps a repeated exit from subtracting again.
    _modifiedVariable = nullptr;
    _added = 0.0f;
}

// Signals are raised in list order on entry, and nothing is undone on exit.
void EventSignalInstantEffect::OnAnyEnter() {
    EffectState::OnAnyEnter();
    for (const platform::Ref<EventSignalContainer>& signal : _eventSignals)
        if (signal) signal->Raise();
}

// Passes on the effect's own source, target and place, with the actor it runs on as applier. These
// are the fields InteractionEventHandlerState::OnInteraction reads, so one effect can set off a
// whole further application elsewhere.
void InteractionEventSignalInstantEffect::OnAnyEnter() {
    PositionalEffectState::OnAnyEnter();
    MainToMainInteractionArgs args;
    args.Applier = Actor();
    args.Source = Source();
    args.Target = Target();
    args.PositionalEffectData = PositionalEffectData();
    for (const platform::Ref<MainToMainEventSignalContainer>& signal : _eventSignals)
        if (signal) signal->Raise(args);
}

}  // namespace varnel

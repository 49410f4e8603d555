/*
 * Changes float and bool variables on blackboards in response to updates, trigger enters and
 * collisions. Entry looks up what the state needs and subscribes a handler; the handler does the
 * work, and exit removes it. The two modify states share ApplyFloatModify, which does the
 * arithmetic and signals a zero divisor, and ReportOnce, which limits the error to one per flag
 * reset. The two collision states share Listen and StopListening and differ in what OnCollision
 * does. TransferFloatVariable instead links to one target on entry and moves an amount between two
 * pools on each update.
 */
#include "framework/combat/ValueTransferStates.h"

#include <algorithm>
#include <cmath>

#include "framework/combat/StateLookups.h"
#include "framework/detection/TagContainer.h"
#include "framework/detection/VActorExtension.h"
#include "framework/detection/VDetectionUtil.h"
#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/hits/DetectionRecords.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IActor.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"

namespace varnel {

namespace {
constexpr const char* kDivisorZero = "The divisor is 0: the value is kept";
constexpr const char* kNegativeFactor = "The per-second factor is negative: the value is kept";

IVariable<float>* Lookup(const platform::Ref<floatCVK>& key, IVariableBlackboard* blackboard) {
    return StateLookups::Required<float>(key, blackboard);
}
// For keys whose variable may be absent: callers fall back to a default or skip the change, so a
// miss is not reported. Lookup is for variables that are expected to exist.
IVariable<float>* Optional(const platform::Ref<floatCVK>& key, IVariableBlackboard* blackboard) {
    return StateLookups::Optional<float>(key, blackboard);
}

// The flag belongs to the calling state, which resets it on entry. A handler that fails on every
// frame therefore logs once per entry instead of once per frame.
void ReportOnce(bool& reported, const char* text, const platform::Object* context) {
    if (reported) return;
    reported = true;
    platform::Log::Error(text, context);
}
}  // namespace

// `result` is written on every path, also when the answer is false. With value 10 and modifier 4,
// Multiply gives 40, Divide 2.5, Subtract 6 and Add 14.
bool ApplyFloatModify(FloatModifyOperation operation, float value, float modifier, float& result) {
    switch (operation) {
        case FloatModifyOperation::Multiply:
            result = value * modifier;
            return true;
        case FloatModifyOperation::Divide:
            if (modifier == 0.0f) {
                result = value;
                return false;
            }
            result = value / modifier;
            return true;
        case FloatModifyOperation::Subtract:
            result = value - modifier;
            return true;
        case FloatModifyOperation::Add:
            result = value + modifier;
            return true;
    }
    // Reached only by a number outside the enum: the value is kept and this does not count as a
    // failure.
    result = value;
    return true;
}

void TransferFloatVariable::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Cleared before any of the early returns below, so an entry that finds no usable target
    // leaves IsTransferring false and no link from the previous entry.
    _current = nullptr;
    _targetBlackboard = nullptr;
    _tagContainer = nullptr;
    IVariableBlackboard* blackboard = VariableBlackboard();
    const TransformCVK* targetKey = _currentTargetCVK.Get();
    IVariable<platform::Ref<platform::Transform>>* targetVariable =
        targetKey && blackboard ? targetKey->Get(*blackboard) : nullptr;
    platform::Transform* target = targetVariable ? targetVariable->Value().Get() : nullptr;
    if (!target) return;
    TagContainer* tags = target->GetSceneObject()->GetComponent<TagContainer>();
    if (!tags) {
        platform::Log::Warning("No container", target);
        return;
    }
    IActor* targetActor = VActorExtension::GetActor(*target);
    if (!targetActor)
        throw platform::NullReferenceError("The transfer target " + target->Name() + " has no actor");
    // A target whose actor is not running is not linked or subscribed to, and it is not tried
    // again until the next entry.
    if (!targetActor->IsRunning()) return;
    _tagContainer = tags;
    _current = targetActor;
    _targetBlackboard = &targetActor->VariableBlackboard();
    // An unset limit key means no limit. Checking the key once here also avoids a lookup in Give
    // or Take for a limit that was never configured.
    _appliesSourceMinimumCheck = static_cast<bool>(_sourceMinimumPoolCVK);
    _appliesSourceMaximumCheck = static_cast<bool>(_sourceMaximumPoolCVK);
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(UpdateAction::Bind<&TransferFloatVariable::OnUpdate>(*this));
}

void TransferFloatVariable::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&TransferFloatVariable::OnUpdate>(*this));
    _targetBlackboard = nullptr;
    _current = nullptr;
}

void TransferFloatVariable::OnUpdate() {
    TagContainer* tags = _tagContainer.Get();
    if (!_current || !_targetBlackboard || !tags) return;
    // Looked up on each update, so a changed rate counts from the next one; a missing rate moves
    // nothing. At rate 10 and a frame time of 0.02 the amount is 0.2, or 0.4 with the critical
    // tag.
    const IVariable<float>* rate = Lookup(_transferRateCVK, VariableBlackboard());
    float amount = (rate ? rate->Value() : 0.0f) * platform::Time::DeltaTime();
    if (tags->Contains(_criticalTag)) amount *= 2.0f;
    // The tags are independent. With both present, Give runs first and Take then works on the
    // pools as Give left them, with the same starting amount.
    if (tags->Contains(_restoreTag)) Give(amount);
    if (tags->Contains(_leachingTag)) Take(amount);
}

void TransferFloatVariable::Give(float amount) {
    // Without an actor there is no own blackboard, so the lookup yields nothing and the transfer
    // is skipped.
    IVariableBlackboard* own = Actor() ? &Actor()->VariableBlackboard() : nullptr;
    IVariable<float>* mine = Lookup(_transferPoolCVK, own);
    IVariable<float>* theirs = Lookup(_transferPoolCVK, _targetBlackboard.Get());
    if (!mine || !theirs) return;
    // A pool already at or under its minimum gives nothing; it never takes by giving.
    if (_appliesSourceMinimumCheck)
        if (const IVariable<float>* minimum = Lookup(_sourceMinimumPoolCVK, own))
            amount = std::min(amount, std::max(0.0f, mine->Value() - minimum->Value()));
    // The target is written first and read back, because its variable may store something other
    // than what was set. If 99 + 5 were stored as 100, the actor would lose 1, not 5, and the sum
    // of both pools would stay the same.
    const float before = theirs->Value();
    theirs->SetValue(before + amount);
    mine->SetValue(mine->Value() - (theirs->Value() - before));
}

void TransferFloatVariable::Take(float amount) {
    IVariableBlackboard* own = Actor() ? &Actor()->VariableBlackboard() : nullptr;
    IVariable<float>* mine = Lookup(_transferPoolCVK, own);
    IVariable<float>* theirs = Lookup(_transferPoolCVK, _targetBlackboard.Get());
    if (!mine || !theirs) return;
    // A pool already at or over its maximum takes nothing; it never gives by taking.
    if (_appliesSourceMaximumCheck)
        if (const IVariable<float>* maximum = Lookup(_sourceMaximumPoolCVK, own))
            amount = std::min(amount, std::max(0.0f, maximum->Value() - mine->Value()));
    // Mirrors Give: the actor gains the measured loss of the target. If a target pool of 3 stops
    // at 0 when 5 is taken, the actor gains 3.
    const float before = theirs->Value();
    theirs->SetValue(before - amount);
    mine->SetValue(mine->Value() + (before - theirs->Value()));
}

void SelfFloatModifyUpdateState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    StaticUpdater::onUpdate.Add<&SelfFloatModifyUpdateState::OnUpdate>(*this);
    // The rate may be absent, in which case _defaultModifyRate is used; the modified value is
    // required, so its absence is reported. Both variables are held from here on and not looked up
    // per frame.
    _modifyRate.Set(Optional(_modifyRateCVK, blackboard));
    _hasModifyRate = _modifyRate.Get() != nullptr;
    _modifiedValue.Set(Lookup(_modifiedValueCVK, blackboard));
    _reportedInvalid = false;
}

void SelfFloatModifyUpdateState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    StaticUpdater::onUpdate.Remove<&SelfFloatModifyUpdateState::OnUpdate>(*this);
}

void SelfFloatModifyUpdateState::OnUpdate() {
    IVariable<float>* value = _modifiedValue.Get();
    if (!value) return;
    float rate = _hasModifyRate && _modifyRate.Get() ? _modifyRate.Get()->Value() : _defaultModifyRate;
    // Adding 3 per second at a frame time of 0.02 adds 0.06 per frame. Multiplying by 0.5 per
    // second uses 0.5 to the power 0.02, about 0.986, which over 50 such frames comes to 0.5.
    if (_isPerSecond) {
        const float dt = platform::Time::DeltaTime();
        // Factors compound from frame to frame, so they need a power; scaling 0.5 by 0.02 would
        // multiply by 0.01 on each frame.
        if (_operation == Operation::Multiply || _operation == Operation::Divide) {
            // A negative factor has no power for a part of a second.
            if (rate < 0.0f) {
                ReportOnce(_reportedInvalid, kNegativeFactor, this);
                return;
            }
            rate = std::pow(rate, dt);
        } else {
            rate *= dt;
        }
    }
    float result = 0.0f;
    // A per-second divisor of 0 still ends up here, since 0 raised to a positive frame time is 0.
    if (!ApplyFloatModify(_operation, value->Value(), rate, result)) {
        ReportOnce(_reportedInvalid, kDivisorZero, this);
        return;
    }
    value->SetValue(result);
}

// Points the detector reference at its counterpart in the map. Entry copies this reference into
// _subscribed, so a remap affects the subscription only from the next entry on.
void TriggerFloatModifyState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_triggerDetector);
}

void TriggerFloatModifyState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _effectedActors.clear();
    _reportedDivisor = false;
    // Keeps the detector that was actually subscribed to, so exit unsubscribes from that one even
    // if _triggerDetector has changed in the meantime.
    _subscribed = _triggerDetector;
    if (TriggerDetector* detector = _subscribed.Get())
        detector->onTriggerEnter().Add<&TriggerFloatModifyState::OnEnter>(*this);
}

void TriggerFloatModifyState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (TriggerDetector* detector = _subscribed.Get())
        detector->onTriggerEnter().Remove<&TriggerFloatModifyState::OnEnter>(*this);
    _subscribed = nullptr;
}

// One match is enough, either _extraTag or any entry of _extraTags. The tags are read from the
// actor's own scene object, and an actor without a TagContainer does not qualify.
bool TriggerFloatModifyState::HasExtraTag(IActor& actor) const {
    TagContainer* tags = actor.GetSceneObject()->GetComponent<TagContainer>();
    if (!tags) return false;
    if (tags->Contains(_extraTag)) return true;
    return std::ranges::any_of(_extraTags, [tags](const std::string& tag) { return tags->Contains(tag); });
}

void TriggerFloatModifyState::OnEnter(platform::Collider& collider) {
    if (!collider.CompareTag(_triggerTag)) return;
    platform::Transform* root = KColliderExtension::GetPointedRootTransform(collider);
    IActor* actor = root ? VActorExtension::GetActor(*root) : nullptr;
    if (!actor) return;
    // Compares actors, not colliders, so an actor with several colliders in the trigger is changed
    // once.
    const auto same = [actor](const platform::InterfaceRef<IActor>& affected) {
        return affected.Get() == actor;
    };
    if (std::ranges::any_of(_effectedActors, same)) return;
    if (_requireExtraTagOnActor && !HasExtraTag(*actor)) return;
    // Recorded after the tag check but before the value lookup. An actor refused for its tags can
    // still qualify with a later enter, while one without the float, or met with a zero divisor,
    // is done for this entry.
    _effectedActors.emplace_back(actor);
    IVariable<float>* value = Optional(_modifiedValueCVK, &actor->VariableBlackboard());
    if (!value) return;
    // The modifier comes from this state's blackboard, the modified value from the entering
    // actor's.
    const IVariable<float>* modifier = Optional(_modifierValueCVK, VariableBlackboard());
    float result = 0.0f;
    if (!ApplyFloatModify(_operation, value->Value(), modifier ? modifier->Value() : _defaultModifierValue,
                          result)) {
        ReportOnce(_reportedDivisor, kDivisorZero, this);
        return;
    }
    value->SetValue(result);
}

// Holds the detector itself, not the variable: a detector assigned to the variable later is not
// followed until the next Listen. Without a key, blackboard or detector nothing is subscribed.
void CollisionEnterState::Listen(const CollisionDetectorCVK* key) {
    IVariableBlackboard* blackboard = VariableBlackboard();
    IVariable<platform::Ref<CollisionDetector>>* variable =
        key && blackboard ? key->Get(*blackboard) : nullptr;
    _collisionDetector = variable ? variable->Value() : nullptr;
    if (CollisionDetector* detector = _collisionDetector.Get())
        detector->onCollisionEnter().Add<&CollisionEnterState::OnCollisionEnter>(*this);
}

void CollisionEnterState::StopListening() {
    if (CollisionDetector* detector = _collisionDetector.Get())
        detector->onCollisionEnter().Remove<&CollisionEnterState::OnCollisionEnter>(*this);
    // Dropping the reference makes a second call do nothing.
    _collisionDetector = nullptr;
}

void OnCollisionEnterAddFloatValue::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    Listen(_collisionDetectorCVK.Get());
}

void OnCollisionEnterAddFloatValue::OnActorExit() {
    MonoStateComponent::OnActorExit();
    StopListening();
}

void OnCollisionEnterAddFloatValue::OnCollision(const CollisionEventArgs& args) {
    platform::Collider* collider = args.Collision.collider.Get();
    if (!collider) return;
    if (_requireTagContainer) {
        // Looks for the tags on the collider's own scene object, not on the actor's, so a tag
        // found only on the actor does not count.
        TagContainer* tags = collider->GetSceneObject()->GetComponent<TagContainer>();
        if (!tags || !tags->Contains(_requiredTag)) return;
    }
    IActor* actor = VActorExtension::GetActor(*collider);
    if (!actor) return;
    // There is no once-per-actor rule here: with _value 5, two collisions of the same actor add
    // 10. An actor whose blackboard lacks the variable has the miss reported and is left
    // unchanged.
    if (IVariable<float>* added = Lookup(_addedFloatCVK, &actor->VariableBlackboard()))
        added->SetValue(added->Value() + _value);
}

void OnCollisionEnterSetBoolValueState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    const boolCVK* key = _booleanCVK.Get();
    IVariableBlackboard* blackboard = VariableBlackboard();
    // Resolved before Listen, so the flag is already held when the first collision arrives. Exit
    // goes the other way round and stops listening before it lets go of the flag.
    _boolean.Set(key && blackboard ? key->Get(*blackboard) : nullptr);
    Listen(_collisionDetectorCVK.Get());
}

void OnCollisionEnterSetBoolValueState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    StopListening();
    _boolean.Set(nullptr);
}

void OnCollisionEnterSetBoolValueState::OnCollision(const CollisionEventArgs&) {
    if (IVariable<bool>* flag = _boolean.Get()) flag->SetValue(true);
}

}  // namespace varnel

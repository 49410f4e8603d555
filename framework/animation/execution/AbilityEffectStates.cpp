/*
 * Applies one-shot effects to a target when they are entered: pushes, explosions, float changes
 * and spawns. Each runs its base enter, resolves its fields from the effect, checks its guards and
 * then acts. The two explosions share their fields and differ only in the centre, and the two
 * float effects share the arithmetic. The item effect changes the float first and reports the hit
 * second under one tag, the order StaggerEnablerState needs to pair them.
 */
#include "framework/animation/execution/AbilityEffectStates.h"

#include <charconv>

#include "framework/foundation/engine/PositionalEventRegistry.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnel {
namespace {

// True when the field names a variable that holds true.
bool HoldsTrue(EffectBoolField& field, IEffectState& effect) {
    // A missing variable counts as false, so an effect without an invulnerability variable still
    // acts.
    IVariable<bool>* variable = field.Get(effect);
    return variable && variable->Value();
}

// The changed value for the two operations these effects know; none for the others.
std::optional<float> Operate(FloatOperationType type, float modified, float amount) {
    // From 10 with an amount of 4, Add gives 14 and Subtract gives 6. The empty result tells
    // callers to leave the value untouched.
    if (type == FloatOperationType::Add) return modified + amount;
    if (type == FloatOperationType::Subtract) return modified - amount;
    return std::nullopt;
}

}  // namespace

void DirectionalActorBasedForceEffectState::OnBlackboardOwnerEnter() {
    PositionalEffectState::OnBlackboardOwnerEnter();
    if (HoldsTrue(_isInvulnerable, *this)) return;
    _explosionPoint.Get(*this);
    IVariable<platform::Ref<platform::Rigidbody>>* body = _rigidbody.Get(*this);
    _force.Get(*this);
    _upwardsModifier.Get(*this);
    platform::Rigidbody* rigidbody = body ? body->Value().Get() : nullptr;
    platform::Transform* point = _explosionPoint.Value().Get();
    if (!rigidbody || !point) return;
    // Normalised, so the distance to the point does not change the strength of the push.
    platform::Vector3 direction = (rigidbody->Position() - point->Position()).Normalized();
    // Applied after normalising, so the push can grow or shrink: (0.6, 0.8, 0) with a modifier of
    // 2 becomes (0.6, 1.6, 0), and a modifier of 0 keeps the push level.
    direction.y *= _upwardsModifier.Value();
    rigidbody->AddForce(direction * (_force.Value() * _magnitude), _forceMode);
}

// Invulnerability is tested first, and then the remaining fields are left unresolved. Call Explode
// only after this has returned a body, because it reads the values resolved here.
platform::Rigidbody* ExplosionForceFields::Resolve(IEffectState& effect) {
    if (HoldsTrue(_isInvulnerable, effect)) return nullptr;
    IVariable<platform::Ref<platform::Rigidbody>>* body = _rigidbody.Get(effect);
    _force.Get(effect);
    _radius.Get(effect);
    _upwardsModifier.Get(effect);
    return body ? body->Value().Get() : nullptr;
}

void ExplosionForceFields::Explode(platform::Rigidbody& body, platform::Vector3 centre) const {
    body.AddExplosionForce(_magnitude * _force.Value(), centre, _radius.Value(), _upwardsModifier.Value(),
                           _forceMode);
}

void ExplosionForceEffectState::OnBlackboardOwnerEnter() {
    EffectState::OnBlackboardOwnerEnter();
    platform::Rigidbody* body = Resolve(*this);
    _explosionPoint.Get(*this);
    platform::Transform* point = _explosionPoint.Value().Get();
    // Needs both the body and the transform; if either is absent the effect does nothing.
    if (body && point) Explode(*body, point->Position());
}

void PositionalExplosionForceEffectState::OnBlackboardOwnerEnter() {
    PositionalEffectState::OnBlackboardOwnerEnter();
    // The centre is the effect's own hit point, so no transform field is resolved.
    if (platform::Rigidbody* body = Resolve(*this)) Explode(*body, Point());
}

void InstantFloatEffectState::OnBlackboardOwnerEnter() {
    EffectState::OnBlackboardOwnerEnter();
    IVariable<float>* modified = _modifiedFloat.Get(*this);
    _modifierFloat.Get(*this);
    if (!modified || HoldsTrue(_isInvulnerable, *this)) return;
    // Per second, a modifier of 5 with magnitude 2 and a frame of 0.02 seconds changes the value
    // by 0.2 for each entry.
    const float factor = _isPerSecond ? platform::Time::DeltaTime() : 1.0f;
    const std::optional<float> changed =
        Operate(Type, modified->Value(), factor * (_modifierFloat.Value() * _magnitude));
    if (!changed) return;
    modified->SetValueDelegated(*changed, true, false, {});
}

// Instance ID 42 with effect type "fire" gives "42:fire", and without a type "42:". The returned
// reference is to the member, which the next call rewrites.
const std::string& InstantItemAttributeAbilityFloatEffectState::Tag() {
    // A 64-bit integer needs at most 20 characters with its sign, so the conversion has room.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, GetInstanceID());
    _tag.assign(digits, written.ptr);
    _tag += ':';
    if (const GenericKey* type = _effectType.Get()) _tag += type->ID();
    return _tag;
}

void InstantItemAttributeAbilityFloatEffectState::OnBlackboardOwnerEnter() {
    PositionalEffectState::OnBlackboardOwnerEnter();
    IVariable<float>* modified = _modifiedFloat.Get(*this);
    _attributeValue.Get(*this, true, _attributeStack);
    _itemValue.Get(*this, true, _itemStack);
    _positionalEventRegistry.Get(*this);
    const bool invulnerable = HoldsTrue(_isInvulnerable, *this);
    const bool dead = HoldsTrue(_isDead, *this);
    _abilityMagnitude.Get(VariableBlackboard());
    if (dead || invulnerable || !modified) return;
    // An attribute of 1.5, an item value of 20 and a magnitude of 2 give 60; a zero in any of them
    // makes the amount zero.
    const float amount = _attributeValue.Value() * _itemValue.Value() * _abilityMagnitude.Value();
    const std::optional<float> changed = Operate(Type, modified->Value(), amount);
    if (!changed) return;
    const std::string& tag = Tag();
    // A change that is turned down ends here, so no hit is reported for it.
    if (!modified->SetValueDelegated(*changed, true, true, tag).ShouldChange) return;
    PositionalEventRegistry* registry = _positionalEventRegistry.Value().Get();
    // The registry is required only once a change has been accepted; the earlier returns work
    // without one.
    if (!registry) throw platform::NullReferenceError("No positional event registry for " + Name());
    PositionalEventArgs arguments;
    arguments.Source = Source();
    arguments.EventSender = Main();
    arguments.Target = Target();
    arguments.Collider = OtherCollider();
    arguments.Point = Point();
    arguments.Direction = EffectDirection();
    // Sent under the same tag as the change, which is what lets a listener match the hit's point
    // and direction to the drop it has just seen.
    registry->NotifyPositionalEvent(tag, arguments);
}

void PositionalSpawnEffectState::OnBlackboardOwnerEnter() {
    PositionalEffectState::OnBlackboardOwnerEnter();
    _prefab.Get(*this);
    platform::SceneObject* prefab = _prefab.Value().Get();
    IMainBehaviour* main = Main();
    // Missing setup is an error and throws, whereas a pool that returns nothing just ends the
    // effect below.
    if (!prefab || !main || !main->GOPool())
        throw platform::NullReferenceError("No template or pool keeper to spawn from for " + Name());
    platform::SceneObject* spawned = main->GOPool()->Retrieve(prefab);
    if (!spawned) return;
    // Turns the object's forward axis along the effect's direction, with world up as the
    // reference.
    spawned->GetTransform().SetPositionAndRotation(
        Point(), platform::Quaternion::LookRotation(EffectDirection(), platform::Vector3::up));
}

}  // namespace varnel

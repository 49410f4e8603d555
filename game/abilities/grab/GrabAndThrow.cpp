/*
 * Moves a loose object between a character's hand and free physics, and throws it at the user's
 * target. A detected object gets the character as its grabber and the character records it as
 * held; each of these writes raises an event. The object's state machine answers the grabber event
 * by entering its held or free state at once, while the character's handling state answers the
 * other by releasing the previous object and following the new one. A drop therefore runs from the
 * character's record to the object's grabber to the machine, and the throw needs that chain
 * finished before its impulse.
 */
#include "game/abilities/grab/GrabAndThrow.h"

#include "framework/detection/VActorExtension.h"
#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/mains/MainBehaviour.h"
#include "game/abilities/FrameFollowing.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/CharacterDataSet.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Lifetime.h"
#include "platform/core/RefMap.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/IgnoredCollisions.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

namespace {

// An empty tag, which is what IdOf returns for an unset key, is skipped, and so is a main that
// does not cast to MainBehaviour. Callers can therefore pass optional tags without checking them.
void SetMainTag(varnel::IMainBehaviour* main, const std::string& tag, bool value) {
    if (tag.empty()) return;
    if (auto* tagged = platform::InterfaceCast<varnel::MainBehaviour>(main))
        tagged->ModifyFlagTag(tag, value);
}

platform::Rigidbody* BodyOf(varnel::RodiMovementDataSet* movement) {
    return movement ? movement->Rigidbody() : nullptr;
}

}  // namespace

void GrabObjectDataSet::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // The timers are this data set's own.
    _internalGrabCooldown.onFinishAny().Add<&GrabObjectDataSet::OnFinishCooldown>(
        platform::OutlivesCallee(*this));
    _grabCooldown.onFinishAny().Add<&GrabObjectDataSet::OnFinishCooldown>(platform::OutlivesCallee(*this));
}

// The flag and the tag are written before the event because the object's state machine evaluates
// Held() inside Raise; with the old flag it would stay in its present state. Setting the same
// grabber again raises nothing, so several release paths can each pass null without repeating the
// switch.
void GrabObjectDataSet::SetGrabber(varnel::IMainBehaviour* value) {
    varnel::IMainBehaviour* old = _grabber.Get();
    _grabber = value;
    if (old == value) return;
    _isGotGrabbed = value != nullptr;
    SetMainTag(Main(), IdOf(_gotGrabbedTag), _isGotGrabbed);
    _onGrabberChanged.Raise(Main(), old, value);
}

// The stored flag is the value asked for; the cooldowns count only in the comparison with the old
// flag. Refusing an allowed object compares false with true however the timers stand, so the tag,
// the event and the release follow. Refusing it a second time compares false with false and stops
// there.
void GrabObjectDataSet::EvaluateAndSetCanBeGrabbed(bool value) {
    // A listener may destroy the object and this data set with it: the scope keeps them until the
    // refusal has let go of the grabber.
    platform::detail::EngineScope scope;
    const bool old = _canBeGrabbed;
    const bool ready = DelegateCooldown();
    _canBeGrabbed = value;
    if ((value && ready) == old) return;
    SetMainTag(Main(), IdOf(_canBeGrabbedTag), value);
    // A handling state that follows this object may clear the held object and the grabber from
    // inside this call. The release below then finds no change and raises nothing.
    _onCanBeGrabbedChanged.Raise(Main(), old, value);
    // A listener may have allowed the object again.
    if (!_canBeGrabbed) SetGrabber(nullptr);
}

// The duration goes in first so that the reset already works with the new length.
void GrabObjectDataSet::SetGrabCooldown(float duration) {
    _grabCooldown.SetDuration(duration);
    _grabCooldown.Reset();
}

void QVGrabObjectManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallData(main, _grabObjectData);
    InstallData(main, _movementData);
}

// After cloning, each state field has to point at the copied state rather than at the source's. A
// state field added to this machine must join this list too.
void GrabObjectSMC::RemapRefs(const platform::RefMap& map) {
    MoldedStateMachineComponent::RemapRefs(map);
    for (varnel::StateField* field : {&_initial, &_grabbed, &_notGrabbed}) map.RemapInPlace(field->MonoState);
}

// The data pointer is set before the base call, so a condition tested during that call can read
// the grabber; while the pointer is null, Held() answers false.
void GrabObjectSMC::OnBBMainEnter() {
    _grabObjectData = &Main()->GetDataSet<GrabObjectDataSet>();
    MoldedStateMachineComponent::OnBBMainEnter();
    _grabObjectData->onGrabberChanged().Add<&GrabObjectSMC::OnGrabberChanged>(*this);
}

void GrabObjectSMC::OnBBMainExit() {
    MoldedStateMachineComponent::OnBBMainExit();
    _grabObjectData->onGrabberChanged().Remove<&GrabObjectSMC::OnGrabberChanged>(*this);
}

// The two conditions are exact opposites, so one of them holds whenever the machine is evaluated
// and the initial state is left at the first evaluation. No transition leads back to it, so the
// start position is recorded once for each run of the machine.
void GrabObjectSMC::OnRequireAddTransitions() {
    auto held = varnel::TransitionCondition::FromLambda(this, 1, [this] { return Held(); });
    auto free = varnel::TransitionCondition::FromLambda(this, 2, [this] { return !Held(); });
    AddCallbackTransition(_initial, _grabbed, held);
    AddCallbackTransition(_initial, _notGrabbed, free);
    AddCallbackTransition(_grabbed, _notGrabbed, free);
    AddCallbackTransition(_notGrabbed, _grabbed, held);
}

// Without a movement transform the authored default position stays in force.
void GrabObjectInitialState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (platform::Transform* own = Main()->MovementTransform())
        Main()->GetDataSet<GrabObjectDataSet>().SetDefaultPosition(own->Position());
}

// Parks the object in the hand: colliders off, body stopped, transform moved under the grabber's
// pivot. Leaving this state undoes none of it; the free state's entry restores the physics and the
// parent.
void GrabObjectGrabbedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _movementData = &Main()->GetDataSet<varnel::RodiMovementDataSet>();
    _grabObjectData = &Main()->GetDataSet<GrabObjectDataSet>();
    varnel::IMainBehaviour* grabber = _grabObjectData->Grabber();
    // The pivot comes from the grabber's blackboard under the key that the object carries, so one
    // object fits different characters. If the grabber, its blackboard, the key or the variable is
    // missing, the pivot stays null and the object is parented to nothing.
    platform::Transform* pivot = nullptr;
    if (grabber)
        if (varnel::IVariableBlackboard* board = varnel::VActorExtension::GetBlackboard(*grabber))
            if (const varnel::TransformCVK* key = _grabObjectData->GrabPivotCVK())
                if (auto* variable = board->Get<platform::Ref<platform::Transform>>(*key))
                    pivot = variable->Value().Get();
    auto* grabberCharacter = grabber ? grabber->TryGetDataSet<CharacterDataSet>() : nullptr;
    for (const auto& entry : _grabObjectData->PhysicalColliders()) {
        platform::Collider* collider = entry.Get();
        if (!collider) continue;
        if (platform::Collider* ignored = _ignoredCollider.Get()) {
            platform::IgnoredCollisions::Set(*collider, *ignored, false);
            _ignoredCollider = nullptr;
        }
        if (grabberCharacter) {
            _ignoredCollider = grabberCharacter->Collider;
            if (platform::Collider* theirs = _ignoredCollider.Get())
                platform::IgnoredCollisions::Set(*collider, *theirs);
        }
        collider->SetEnabled(false);
    }
    if (platform::Rigidbody* body = BodyOf(_movementData)) {
        // The velocities are cleared before the body turns kinematic, so the motion it had when
        // caught is not carried into the hold.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    if (platform::Transform* own = Main()->MovementTransform()) {
        // The parent has to be saved before the move under the pivot; read afterwards it would be
        // the pivot itself, and a release would put the object back in the hand.
        _grabObjectData->SetDefaultParent(own->Parent());
        own->SetParent(pivot, true);
        own->SetLocalPosition({});
        own->SetLocalRotation(platform::Quaternion::identity);
    }
    if (const platform::Transform* offset = _grabObjectData->GrabOffsetDefiner()) {
        // The position is negated: an offset of (0, 0.2, 0) places the object at (0, -0.2, 0)
        // under the pivot. If the definer is a direct child of an unrotated, unscaled object, its
        // point then lies exactly on the pivot. The rotation is used as it is.
        _localPosition = -offset->LocalPosition();
        _localRotation = offset->LocalRotation();
    } else {
        _localPosition = {};
        _localRotation = platform::Quaternion::identity;
    }
    detail::FollowFrames<&GrabObjectGrabbedState::OnUpdate>(*this, true);
}

// Only the frame following stops here. Kinematic mode, disabled colliders and the pivot parent
// remain until the free state is entered.
void GrabObjectGrabbedState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    detail::FollowFrames<&GrabObjectGrabbedState::OnUpdate>(*this, false);
}

// Writing the pose again each frame undoes whatever else moved the object inside the hand. It also
// first applies the offset, since entry leaves the local pose at zero.
void GrabObjectGrabbedState::OnUpdate() {
    if (platform::Transform* own = Main()->MovementTransform()) {
        own->SetLocalPosition(_localPosition);
        own->SetLocalRotation(_localRotation);
    }
}

void GrabObjectNotGrabbedState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_detector);
}

// Makes the object a physics body again. It runs for a release and also for an object that starts
// out free, so it must not assume that a hold came before.
void GrabObjectNotGrabbedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _grabObjectData = &Main()->GetDataSet<GrabObjectDataSet>();
    _movementData = &Main()->GetDataSet<varnel::RodiMovementDataSet>();
    // Each entry into the free state restarts this cooldown, whichever path released the object.
    _grabObjectData->InternalGrabCooldown().Reset();
    if (platform::Rigidbody* body = BodyOf(_movementData)) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    // After a hold this is the parent recorded when the object was grabbed. Coming from the
    // initial state, no grab has recorded one yet, so the authored parent is used.
    if (platform::Transform* own = Main()->MovementTransform())
        own->SetParent(_grabObjectData->DefaultParent(), true);
    for (const auto& collider : _grabObjectData->PhysicalColliders())
        if (collider) collider->SetEnabled(true);
    Paint(_grabObjectData->NotGrabbedMaterial());
    detail::FollowFrames<&GrabObjectNotGrabbedState::OnUpdate>(*this, true);
    if (varnel::CollisionDetector* detector = _detector.Get())
        detector->onCollisionEnter().Add<&GrabObjectNotGrabbedState::OnCollisionEnter>(*this);
}

void GrabObjectNotGrabbedState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::CollisionDetector* detector = _detector.Get())
        detector->onCollisionEnter().Remove<&GrabObjectNotGrabbedState::OnCollisionEnter>(*this);
    detail::FollowFrames<&GrabObjectNotGrabbedState::OnUpdate>(*this, false);
    // The held look is applied on leaving the free state, not on entering the grabbed one. An
    // object that goes straight from the initial state to the grabbed one is not repainted here.
    Paint(_grabObjectData->GrabbedMaterial());
}

// Both cooldowns advance here, in the free state; the grabbed state's update does not tick them.
void GrabObjectNotGrabbedState::OnUpdate() {
    _grabObjectData->InternalGrabCooldown().Tick(1.0f);
    _grabObjectData->GrabCooldown().Tick(1.0f);
}

// Contact with something tagged "Outlevel" puts the object back at its recorded start position.
// Rotation and velocity are left as they are.
void GrabObjectNotGrabbedState::OnCollisionEnter(const varnel::CollisionEventArgs& args) {
    const varnel::CollisionDetectable* detectable = args.Detectable.Get();
    if (!detectable || !detectable->GetSceneObject()->CompareTag("Outlevel")) return;
    if (platform::Transform* own = Main()->MovementTransform())
        own->SetPosition(_grabObjectData->DefaultPosition());
}

// Every slot gets the same material and the number of slots is kept: a renderer with three
// materials ends with three references to this one.
void GrabObjectNotGrabbedState::Paint(platform::Material* material) {
    for (const auto& renderer : _grabObjectData->Renderers())
        if (platform::Renderer* live = renderer.Get())
            live->materials.assign(live->materials.size(), material);
}

void ObjectGrabberDataSet::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // SetCanGrab touches the tag only on a change, so the authored starting value has to be
    // written here.
    SetMainTag(Main(), IdOf(_canGrabTag), _canGrab);
}

void ObjectGrabberDataSet::SetCanGrab(bool value) {
    // A listener may destroy the grabber and this data set with it.
    platform::detail::EngineScope scope;
    const bool old = _canGrab;
    _canGrab = value;
    if (old == value) return;
    _onCanGrabChanged.Raise(Main(), old, value);
    // The tag follows the flag as the listeners left it.
    SetMainTag(Main(), IdOf(_canGrabTag), _canGrab);
}

// Records the hold on the character's side alone. The object's own grabber is changed by whoever
// calls this or by the handling state that listens to the event.
void ObjectGrabberDataSet::SetGrabbedObject(varnel::IMainBehaviour* value) {
    platform::detail::EngineScope scope;
    varnel::IMainBehaviour* old = _grabbedObject.Get();
    _grabbedObject = value;
    if (old == value) return;
    _onGrabbedObjectChanged.Raise(Main(), old, value);
    // The tag follows the object held as the listeners left it.
    SetMainTag(Main(), IdOf(_grabbingObjectTag), _grabbedObject.Get() != nullptr);
}

void ObjectGrabberAndThrowerManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    _grabObjectDetectionData.InstallField(main);
    InstallData(main, _grabberData);
}

void GrabbingAssignState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _objectGrabberData = &Main()->GetDataSet<ObjectGrabberDataSet>();
    _objectGrabberData->onCanGrabChanged().Add<&GrabbingAssignState::OnCanGrabChanged>(*this);
    _proximityDataSet = &Main()->GetDataSet<varnel::RodiProximityDetectionDataSet>(
        _proximityDataKey ? _proximityDataKey->ID() : std::string());
    _proximityDataSet->onDetectedAdded().Add<&GrabbingAssignState::OnDetectedAdded>(*this);
}

void GrabbingAssignState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // The drop comes before the listeners are removed and goes through the held-object event, so
    // the object's grabber is cleared by the handling state if that is still listening. With the
    // option off, the hold outlasts this state.
    if (_dropOnExit) _objectGrabberData->SetGrabbedObject(nullptr);
    _objectGrabberData->onCanGrabChanged().Remove<&GrabbingAssignState::OnCanGrabChanged>(*this);
    _proximityDataSet->onDetectedAdded().Remove<&GrabbingAssignState::OnDetectedAdded>(*this);
}

// An object that someone holds or that refuses is passed over. A grabber that already holds
// something is not turned away: with A in hand and B detected, B gets its grabber, then the held
// object changes from A to B, and the handling state releases A.
void GrabbingAssignState::OnDetectedAdded(varnel::IMainBehaviour*, varnel::IMainBehaviour* detected) {
    if (!_objectGrabberData->CanGrab() || !detected) return;
    auto* object = detected->TryGetDataSet<GrabObjectDataSet>();
    if (!object || object->IsGotGrabbed() || !object->CanBeGrabbed()) return;
    // The grabber is set first, so the object's machine has already reacted when listeners on the
    // character hear of the new hold.
    object->SetGrabber(Main());
    _objectGrabberData->SetGrabbedObject(detected);
}

void GrabbingAssignState::OnCanGrabChanged(varnel::IMainBehaviour*, bool, bool) {
    // A listener before this one may have allowed the grab again.
    if (_objectGrabberData->CanGrab()) return;
    // The object is released directly, so this path works without a handling state. If one is
    // listening, its own release then finds the grabber already null and does nothing.
    if (varnel::IMainBehaviour* held = _objectGrabberData->GrabbedObject())
        if (auto* object = held->TryGetDataSet<GrabObjectDataSet>()) object->SetGrabber(nullptr);
    _objectGrabberData->SetGrabbedObject(nullptr);
}

void GrabHandlingState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // An object held already is not followed until the next change.
    _objectGrabberData = &Main()->GetDataSet<ObjectGrabberDataSet>();
    _objectGrabberData->onGrabbedObjectChanged().Add<&GrabHandlingState::OnGrabbedObjectChanged>(*this);
}

void GrabHandlingState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _objectGrabberData->onGrabbedObjectChanged().Remove<&GrabHandlingState::OnGrabbedObjectChanged>(*this);
}

void GrabHandlingState::OnGrabbedObjectChanged(varnel::IMainBehaviour*, varnel::IMainBehaviour* old,
                                               varnel::IMainBehaviour*) {
    // A listener before this one may have changed the held object again, so the arguments can be
    // stale: the old object is let go only when it is no longer held, and the hand follows the
    // object held now.
    if (old && old != _objectGrabberData->GrabbedObject())
        if (auto* object = old->TryGetDataSet<GrabObjectDataSet>()) object->SetGrabber(nullptr);
    varnel::IMainBehaviour* held = _objectGrabberData->GrabbedObject();
    varnel::IMainBehaviour* followed = _followedObject.Get();
    // Following the same object twice would add the listener twice, so an unchanged hold ends
    // here.
    if (followed == held) return;
    if (auto* data = followed ? followed->TryGetDataSet<GrabObjectDataSet>() : nullptr)
        data->onCanBeGrabbedChanged().Remove<&GrabHandlingState::OnCanBeGrabbedChanged>(*this);
    auto* data = held ? held->TryGetDataSet<GrabObjectDataSet>() : nullptr;
    // An object without grab data cannot refuse, so nothing is followed for it.
    _followedObject = data ? held : nullptr;
    if (data) data->onCanBeGrabbedChanged().Add<&GrabHandlingState::OnCanBeGrabbedChanged>(*this);
}

void GrabHandlingState::OnCanBeGrabbedChanged(varnel::IMainBehaviour* object, bool, bool) {
    // Only a refusal of the object held now, still standing, drops it.
    if (!object || object != _objectGrabberData->GrabbedObject()) return;
    // Clearing the held object raises the change event, whose handler above then clears the
    // object's grabber and stops following it.
    if (auto* data = object->TryGetDataSet<GrabObjectDataSet>(); data && !data->CanBeGrabbed())
        _objectGrabberData->SetGrabbedObject(nullptr);
}

void QVThrowGrabbedObjectAbilityManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallData(main, _generalAbilityData);
    _mainAnimationData.InstallField(main);
    InstallData(main, _objectThrowAbilityData);
}

// The component is looked up on this state's own scene object and may be absent; entry checks for
// that.
void ThrowMomentHandlerState::OnInitialize(varnel::IScriptableObjectPool*) {
    _momentState = GetSceneObject()->GetComponent<varnel::RodiAnimationMomentState>();
}

void ThrowMomentHandlerState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    _abilityData = &Main()->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    _throwAbilityDataSet = &Main()->GetDataSet<ObjectThrowAbilityDataSet>();
    varnel::RodiAnimationMomentState* state = _momentState.Get();
    // With no animation state the moment stays null, and the throw is never triggered from here.
    // The pointer is kept so that exit unsubscribes from the very moment that entry subscribed to.
    _moment = state ? state->GetMoment(_throwMomentID) : nullptr;
    if (_moment) _moment->onMomentPassed().Add<&ThrowMomentHandlerState::OnMomentPassed>(*this);
}

void ThrowMomentHandlerState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    if (_moment) _moment->onMomentPassed().Remove<&ThrowMomentHandlerState::OnMomentPassed>(*this);
    _moment = nullptr;
}

// The hold, the target and the start point are read from the ability's user, while the force comes
// from the ability's own data. With no user, no grabber data or empty hands, nothing happens.
void ThrowMomentHandlerState::OnMomentPassed(varnel::AnimPlayMoment&) {
    varnel::IMainBehaviour* user = User();
    auto* grabber = user ? user->TryGetDataSet<ObjectGrabberDataSet>() : nullptr;
    varnel::IMainBehaviour* object = grabber ? grabber->GrabbedObject() : nullptr;
    if (!object) return;
    auto* targeting = user->TryGetDataSet<AgentTargetingDataSet>();
    // The aim point is half a unit above the target position. Without targeting data it is (0,
    // 0.5, 0).
    const platform::Vector3 aim =
        (targeting ? targeting->TargetPosition() : platform::Vector3{}) + platform::Vector3::up * 0.5f;
    platform::Transform* own = user->MovementTransform();
    // The direction starts at the user, not at the object in the hand. For a user at the origin
    // and a target at (3, 0, 4), the aim is (3, 0.5, 4), its length about 5.02 and the direction
    // about (0.60, 0.10, 0.80).
    const platform::Vector3 direction = (aim - (own ? own->Position() : platform::Vector3{})).Normalized();
    // This must come before the impulse. With the handling state listening, the call clears the
    // object's grabber and its machine enters the free state before returning; a body that is
    // still kinematic would not respond to the force.
    grabber->SetGrabbedObject(nullptr);
    auto* objectData = object->TryGetDataSet<GrabObjectDataSet>();
    // This cooldown is separate from the internal one, which the entry into the free state has
    // just reset.
    if (objectData) objectData->SetGrabCooldown(2.0f);
    auto* movement = object->TryGetDataSet<varnel::RodiMovementDataSet>();
    if (platform::Rigidbody* body = BodyOf(movement))
        body->AddForce(direction * _throwAbilityDataSet->ThrowForce(), platform::ForceMode::Impulse);
}

}  // namespace qv

/*
 * Turns moments of an animation into game actions: hits in a sphere, particles, a sound, tags, or
 * finishing the used main. Entry looks the moment up by ID and subscribes to it; when it fires,
 * OnMoment calls the OnMomentAction override and then lets the subscription go. Exit releases what
 * entry took. The tag state holds its own subscription for the whole entry instead, so it reacts
 * again after a loop.
 */
#include "framework/character/animation/MomentActionStates.h"

#include "framework/character/data/TagStates.h"
#include "framework/detection/VDetectionUtil.h"
#include "framework/foundation/collections/VCollectionPool.h"
#include "framework/foundation/engine/AudioExtension.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"

namespace varnel {

void BaseRodiMomentActionState::RemapRefs(const platform::RefMap& map) {
    InitializedMonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_momentState);
}

void BaseRodiMomentActionState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    // Stays false when the state reference is empty or the ID is not defined; the action then does
    // not run during this entry.
    _registeredToMoment =
        _subscription.Subscribe<&BaseRodiMomentActionState::OnMoment>(_momentState.Get(), _momentID, *this);
}

void BaseRodiMomentActionState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    DropMoment();
}

void BaseRodiMomentActionState::DropMoment() {
    // Reached from the moment itself, from exit and from the finisher's cancel handler, so it can
    // run more than once per entry. The flag turns the repeats into no-ops.
    if (_registeredToMoment) _subscription.Unsubscribe<&BaseRodiMomentActionState::OnMoment>(*this);
    _registeredToMoment = false;
}

void BaseRodiMomentActionState::OnMoment(AnimPlayMoment&) {
    OnMomentAction();
    // Once per entry; the action may have left the state, which let go already.
    DropMoment();
}

void RodiMomentActionOverlapSphereEventState::OnBBMainEnter() {
    BaseRodiMomentActionState::OnBBMainEnter();
    // The clamp comes before the cast because a negative amount would turn into a huge size_t: -5
    // asks for 0 slots.
    _colliders = VArrayPool<platform::Collider*>::Get(static_cast<size_t>(std::max(_bufferAmount, 0)));
    _hasBuffer = true;
}

void RodiMomentActionOverlapSphereEventState::OnBBMainExit() {
    BaseRodiMomentActionState::OnBBMainExit();
    if (_hasBuffer) VArrayPool<platform::Collider*>::Return(_colliders);
    _colliders = {};
    _hasBuffer = false;
}

bool RodiMomentActionOverlapSphereEventState::PassesTags(IMainBehaviour& target) const {
    // The three lists have the same type, so swapped arguments would still compile. The order here
    // is any, must-not, must, which differs from the order of the fields.
    return detail::PassesTargetTags(target, _anyExistTagsOnTarget, _mustNotExistOnTargetTag,
                                    _mustExistTagsOnTarget);
}

void RodiMomentActionOverlapSphereEventState::OnMomentAction() {
    IMainBehaviour* owner = _owner.GetAddressMain(Main());
    platform::Transform* centre = owner ? owner->MovementTransform() : nullptr;
    if (!centre || !_hasBuffer) return;
    // Hits land in the rented span, so its length caps them: with 100 slots and 130 colliders in
    // range, 30 are left out. Slots from count onwards do not belong to this query.
    const int count = platform::Physics::OverlapSphereNonAlloc(centre->Position(), _overlapRadius, _colliders,
                                                               _overlapLayer);
    // The sphere is centred on the owner's movement transform, while the reported source point is
    // this component's own transform, so the two positions can differ.
    const platform::Vector3 sourcePoint = GetTransform()->Position();
    for (int i = 0; i < count; ++i) {
        platform::Collider* collider = _colliders[static_cast<size_t>(i)];
        IMainBehaviour* target = nullptr;
        platform::Transform* targetTransform = nullptr;
        if (!collider ||
            !KColliderExtension::GetFinalPointedColliderOwner(*collider, target, targetTransform))
            continue;
        // Keeps the owner from hitting itself through its own colliders, which the sphere around
        // it can contain.
        if (!target || target == owner) continue;
        // A collider whose owner fails the tag tests is passed over; later ones are still looked at.
        if (!PassesTags(*target)) continue;
        MainToMainInteractionArgs args;
        args.Applier = Main();
        args.Source = owner;
        args.Target = target;
        args.PositionalEffectData.SourcePoint = sourcePoint;
        if (_interactionEvent.HasKey()) _interactionEvent.Raise(Main(), args);
    }
}

void RodiMomentActionParticleEffectState::RemapRefs(const platform::RefMap& map) {
    BaseRodiMomentActionState::RemapRefs(map);
    map.RemapInPlace(_particleSystem);
}

void RodiMomentActionParticleEffectState::OnMomentAction() {
    // With an empty reference nothing plays, yet the moment still counts as used for this entry.
    if (platform::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
}

void RodiMomentActionPlayAudioState::RemapRefs(const platform::RefMap& map) {
    BaseRodiMomentActionState::RemapRefs(map);
    // _clip is not remapped, so a copy keeps the clip reference it was copied with.
    map.RemapInPlace(_audioSource);
}

void RodiMomentActionPlayAudioState::OnMomentAction() {
    AudioExtension::SafePlayOneShot(_audioSource.Get(), _clip.Get(), _volumeScale);
}

void RodiAddTagsOnMoment::RemapRefs(const platform::RefMap& map) {
    InitializedMonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_momentState);
}

void RodiAddTagsOnMoment::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    _subscription.Subscribe<&RodiAddTagsOnMoment::OnMoment>(_momentState.Get(), _addMomentID, *this);
}

void RodiAddTagsOnMoment::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    _subscription.Unsubscribe<&RodiAddTagsOnMoment::OnMoment>(*this);
    if (_removeAddedTagsOnExit) detail::ModifyTags(_mainAddress.GetAddressMain(Main()), _addedTags, false);
}

void RodiAddTagsOnMoment::OnMoment(AnimPlayMoment&) {
    detail::ModifyTags(_mainAddress.GetAddressMain(Main()), _addedTags, true);
}

void RodiMomentBasedMainFinisher::OnBBMainEnter() {
    BaseRodiMomentActionState::OnBBMainEnter();
    // Main() is dereferenced here, so it must not be null at entry.
    _usedMain = _usedMainData.GetDataSet(*Main());
    if (_usedMain)
        _usedMain->onMainCancelOrFinish().Add<&RodiMomentBasedMainFinisher::OnCancelOrFinish>(*this);
}

void RodiMomentBasedMainFinisher::OnBBMainExit() {
    BaseRodiMomentActionState::OnBBMainExit();
    // The pointer is cleared after this, because it is needed to take the handler off the same
    // data set that got it.
    if (_usedMain)
        _usedMain->onMainCancelOrFinish().Remove<&RodiMomentBasedMainFinisher::OnCancelOrFinish>(*this);
    _usedMain = nullptr;
}

void RodiMomentBasedMainFinisher::OnMomentAction() {
    // If finishing raises the cancel-or-finish event, OnCancelOrFinish drops the moment during
    // this call, and the DropMoment that follows in OnMoment finds nothing left to do.
    if (_usedMain) _usedMain->CheckoutMainFinished("MomentFinished");
}

}  // namespace varnel

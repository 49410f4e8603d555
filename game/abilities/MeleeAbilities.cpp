/*
 * Runs close-range strikes as routines spread over many frames. Before a routine starts, the state
 * collects the user's data and its own strike data, then subscribes a per-frame turn towards the
 * target, which is removed again when the ability finishes or is cancelled. The stab closes in and
 * hits once; the punch closes in twice, pushing the target each time and reporting a hit with the
 * second strike. Health isn't touched here: a landed strike raises feedback and then passes the
 * target to TryNotifyPhysicalHit.
 */
#include "game/abilities/MeleeAbilities.h"

#include "framework/detection/VActorExtension.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "game/abilities/projectiles/ProjectileHits.h"
#include "game/agents/CharacterDataSet.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationState.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

QV_MANIFEST_BUILT_HERE(StabAbilityDataManifest);
QV_MANIFEST_BUILT_HERE(KatanaAbilityDataManifest);
QV_MANIFEST_BUILT_HERE(PunchAbilityDataManifest);

namespace {

constexpr float kTurnSpeed = 10.0f;
constexpr float kStabReach = 1.3f;
constexpr float kPunchReach = 0.9f;
constexpr double kSecondPunchTime = 0.657;
constexpr double kPunchEndTime = 0.8;

// With no prime state the time reads as 0, which lies below every threshold in these routines, so
// a wait goes on instead of ending early.
double NormalizedTime(const varnel::ClipdeckPlayData& playData) {
    const platform::AnimationState* prime = playData.PrimeState();
    return prime ? static_cast<double>(prime->NormalizedTime()) : 0.0;
}

platform::Rigidbody* BodyOf(varnel::IMainBehaviour* main) {
    auto* movement = main ? main->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    return movement ? movement->Rigidbody() : nullptr;
}

void PlayOnce(platform::AudioSource* source, platform::AudioClip* clip) {
    if (source) source->PlayOneShot(clip);
}

}  // namespace

platform::AnimationDeck* MeleeAbilityState::ClipdeckComponent() const {
    return _characterData ? _characterData->Clipdeck() : nullptr;
}

platform::Transform* MeleeAbilityState::MoveOf(varnel::IMainBehaviour* target) {
    auto* movement = target ? target->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    return movement ? movement->MoveTransform() : nullptr;
}

void MeleeAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _characterData = user ? user->TryGetDataSet<CharacterDataSet>() : nullptr;
}

void MeleeAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    // This binds the same method and object as StartTurning; the two must stay in step for the
    // subscription to be found and removed.
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&MeleeAbilityState::OnUpdate>(*this));
}

void MeleeAbilityState::StartTurning() {
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&MeleeAbilityState::OnUpdate>(*this));
}

void MeleeAbilityState::OnUpdate() {
    // The target is looked up anew on each update, so turning follows a changed target and pauses
    // while there is none or it has no movement data.
    if (platform::Transform* target = MoveOf(CurrentTarget()))
        RotateToTargetDir(target->Position(), kTurnSpeed);
}

void MeleeAbilityState::ApplyFeedbackRule() {
    projectiles::Feedback(_feedbackEvent.Get(), CurrentAbilityUser());
}

void StabAbilityState::BeforeStartAbilityRoutine() {
    // The base goes first because it fills the user's data that turning relies on. The strike data
    // comes from Main(), not from the user.
    MeleeAbilityState::BeforeStartAbilityRoutine();
    _stabAbilityData = &Main()->GetDataSet<StabAbilityDataSet>();
    StartTurning();
}

platform::Routine StabAbilityState::AbilityDefinitionRoutine() {
    if (!CurrentTarget()) co_return;
    bool hit = false;
    varnel::ClipdeckPlayData& strike = _stabAbilityData->AbilityAnimPlay();
    if (platform::AnimationDeck* deck = ClipdeckComponent())
        strike.PlayOnClipdeck(0, *deck, true, _isSwap, 0.0f);
    // Flipped after the play call has used it, and even if the strike never lands. A start without
    // a target returns above and keeps the slot.
    _isSwap = !_isSwap;
    PlayOnce(_stabAbilityData->AudioSource(), _stabAbilityData->Clip());
    while (!hit && CurrentTarget()) {
        platform::Transform* own = MoveTransform();
        platform::Transform* target = MoveOf(CurrentTarget());
        float distance = 0.0f;
        if (own && target) {
            // Each frame covers a share of the remaining gap, so the approach slows as it nears.
            // With a fixed step of 0.02 the share is 0.16: from 2 units away the user moves 0.32.
            // The clamp keeps it from overshooting the target.
            const platform::Vector3 p = own->Position();
            const platform::Vector3 t = target->Position();
            // The physics step, although this runs once per frame.
            if (platform::Rigidbody* body = Rigidbody())
                body->MovePosition(p + (t - p) *
                                           platform::Mathf::Clamp01(platform::Time::FixedDeltaTime() * 8.0f));
            distance = platform::Vector3::Distance(own->Position(), target->Position());
        }
        const double time = NormalizedTime(strike);
        co_await platform::NextFrame();
        // Time and distance were sampled before the yield, so the strike lands one frame after
        // both conditions held. With a threshold of 0.18, samples of 0.17 and then 0.19 hit in the
        // frame after the second. The pointer checks matter because distance stays 0 when a
        // transform is missing, and 0 would pass as within reach.
        hit = time > HitTime() && own && target && distance < kStabReach;
    }
    // Read again because the loop also ends when the target is lost during the wait; then there is
    // no blood, feedback or hit.
    varnel::IMainBehaviour* target = CurrentTarget();
    if (!target) co_return;
    if (platform::Template* blood = _stabAbilityData->BloodParticlePrefab()) {
        // Stays null unless blackboard, key and variable are all present. That skips just the
        // blood; feedback and the hit still follow.
        platform::Transform* at = nullptr;
        if (varnel::IVariableBlackboard* blackboard = varnel::VActorExtension::GetBlackboard(*target))
            if (const varnel::TransformCVK* key = _bloodTarget.Get())
                if (auto* variable = blackboard->Get<platform::Ref<platform::Transform>>(*key))
                    at = variable->Value().Get();
        if (varnel::IGameObjectPoolKeeper* pool = GOPool(); pool && at)
            varnel::VPoolExtension::Retrieve(*pool, blood->Root(), at->Position(),
                                             platform::Quaternion::identity);
    }
    ApplyFeedbackRule();
    TryNotifyPhysicalHit(target);
}

void PunchAbilityState::BeforeStartAbilityRoutine() {
    MeleeAbilityState::BeforeStartAbilityRoutine();
    _punchAbilityData = &Main()->GetDataSet<PunchAbilityDataSet>();
    StartTurning();
}

// Steps the body by a share of the gap, _speed times the frame time: at speed 10 and 0.02 seconds
// that is 0.2, and from 0.1 seconds on the clamp makes it the whole gap. Without an own transform
// the answer is infinity, which never counts as within reach.
float PunchAbilityState::Approach(platform::Transform& target) {
    platform::Rigidbody* body = Rigidbody();
    platform::Transform* own = MoveTransform();
    if (body) {
        const platform::Vector3 p = body->Position();
        const platform::Vector3 t = target.Position();
        body->MovePosition(p + (t - p) * platform::Mathf::Clamp01(_speed * platform::Time::DeltaTime()));
    }
    return own ? platform::Vector3::Distance(own->Position(), target.Position()) : platform::Mathf::Infinity;
}

platform::Routine PunchAbilityState::AbilityDefinitionRoutine() {
    varnel::IMainBehaviour* target = CurrentTarget();
    // These pointers are fetched once and used across all later frames, whereas the stab looks its
    // target up again each frame.
    platform::Transform* targetMove = MoveOf(target);
    platform::Transform* own = MoveTransform();
    if (!target || !targetMove || !own) co_return;
    auto* receiver = target->TryGetDataSet<varnel::RodiDisableReceiverDataSet>();
    platform::Rigidbody* targetBody = BodyOf(target);
    // Fixed before the approach begins, so both pushes follow the line from the user's starting
    // point, wherever the two have moved since.
    platform::Vector3 direction = (targetMove->Position() - own->Position()).Normalized();
    // The lambdas capture by reference. That holds across the yields because the locals live in
    // the coroutine's frame, which lasts as long as the routine.
    auto stagger = [&] {
        if (receiver) receiver->SetActiveDisablePrefab(_staggerDisablePrefab.Get());
    };
    auto play = [&](varnel::ClipdeckPlayData& playData) {
        if (platform::AnimationDeck* deck = ClipdeckComponent())
            playData.PlayOnClipdeck(0, *deck, false, false, 0.0f);
    };
    const float force = _punchAbilityData->PunchForce();
    bool firstHit = false;
    while (!firstHit) {
        if (Approach(*targetMove) < kPunchReach) {
            play(_punchAbilityData->AbilityAnimPlay());
            stagger();
            firstHit = true;
            PlayOnce(_punchAbilityData->AudioSource(), _punchAbilityData->LaunchClip());
            if (targetBody) targetBody->AddForce(direction * force, platform::ForceMode::Impulse);
        }
        co_await platform::NextFrame();
    }
    // The second strike is timed by the first animation, so it can't start before that animation
    // reaches 0.657, even with the target already in reach.
    while (NormalizedTime(_punchAbilityData->AbilityAnimPlay()) < kSecondPunchTime)
        co_await platform::NextFrame();
    bool secondHit = false;
    while (!secondHit) {
        if (Approach(*targetMove) < kPunchReach) {
            if (!IsDance()) play(_punchAbilityData->AbilityAnimPlay2());
            stagger();
            secondHit = true;
            PlayOnce(_punchAbilityData->AudioSource(), _punchAbilityData->LaunchClip2());
            // The upward part is set after normalizing, so it adds to the sideways push instead of
            // sharing its length: a direction of (1, 0, 0) with force 4 gives an impulse of (4, 4,
            // 0).
            direction.y = 1.0f;
            if (targetBody)
                targetBody->AddForce(platform::Vector3(direction.x, 1.0f, direction.z) * force,
                                     platform::ForceMode::Impulse);
            ApplyFeedbackRule();
            TryNotifyPhysicalHit(CurrentTarget());
        }
        co_await platform::NextFrame();
    }
    // The dance must leave here: it never started the second animation, so the wait below would
    // watch a clip that this routine didn't play.
    if (IsDance()) co_return;
    while (NormalizedTime(_punchAbilityData->AbilityAnimPlay2()) < kPunchEndTime)
        co_await platform::NextFrame();
}

}  // namespace qv

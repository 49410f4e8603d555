/*
 * Runs two targeted abilities: a burst of thorns around the user, and a tentacle lash that ends in
 * a hit. Each one caches its data and adds a per-frame update before its routine starts, then
 * removes the update when the ability finishes or is cancelled. The update turns the user towards
 * the target while the routine waits between its timed steps. In the lash, a busy flag decides
 * whether the update or a tween places the tentacle tip.
 */
#include "game/abilities/props/PropAbilities.h"

#include "framework/detection/VActorExtension.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "game/abilities/ArrowMove.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/CharacterDataSet.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {
constexpr float kTurnSpeed = 10.0f;

// Gives null for a null main, for one without movement data and for data without a transform, so
// callers need a single test.
platform::Transform* MoveOf(varnel::IMainBehaviour* main) {
    auto* movement = main ? main->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    return movement ? movement->MoveTransform() : nullptr;
}

platform::SceneObject* Spawn(varnel::IGameObjectPoolKeeper* pool, platform::Template* prefab,
                             platform::Vector3 at) {
    // Effects and projectiles are optional: without a pool or a template nothing is spawned and
    // the caller gets null.
    if (!pool || !prefab) return nullptr;
    return varnel::VPoolExtension::Retrieve(*pool, prefab->Root(), at, platform::Quaternion::identity);
}

void PlayOnce(platform::AudioSource* source, platform::AudioClip* clip) {
    if (source) source->PlayOneShot(clip);
}
}  // namespace

void CactusThornAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _characterData = user ? user->TryGetDataSet<CharacterDataSet>() : nullptr;
    // This data is required on the ability's own main and is used untested in the routine, unlike
    // the character data, which may be null.
    _stabAbilityData = &Main()->GetDataSet<StabAbilityDataSet>();
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&CactusThornAbilityState::OnUpdate>(*this));
}

void CactusThornAbilityState::OnUpdate() {
    if (platform::Transform* target = MoveOf(CurrentTarget()))
        RotateToTargetDir(target->Position(), kTurnSpeed);
}

platform::Routine CactusThornAbilityState::AbilityDefinitionRoutine() {
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    if (platform::AnimationDeck* deck = _characterData ? _characterData->Clipdeck() : nullptr)
        _stabAbilityData->AbilityAnimPlay().PlayOnClipdeck(0, *deck, true, _isSwap, 0.0f);
    // Flipped even when no deck was there to play on, so the alternation follows casts and not
    // animations.
    _isSwap = !_isSwap;
    PlayOnce(_stabAbilityData->AudioSource(), _stabAbilityData->Clip());
    platform::Transform* userMove = MoveTransform();
    // One unit above the user's position; without a movement transform the origin stands in for
    // that position.
    const platform::Vector3 from =
        (userMove ? userMove->Position() : platform::Vector3{}) + platform::Vector3{0, 1, 0};
    Spawn(GOPool(), _windEffect.Get(), from);
    Ability* skill = nullptr;
    // Read once before the loop, so all the thorns of a cast carry the damage of the same skill.
    if (auto* skills = user ? user->TryGetDataSet<AbilityTypeDataSet>("Skill") : nullptr)
        skill = skills->GetCurrentAbilityData();
    for (int i = 0; i < _projectileAmount; ++i) {
        platform::SceneObject* thorn = Spawn(GOPool(), _thornProjectile.Get(), from);
        if (!thorn) continue;
        platform::Transform& placed = thorn->GetTransform();
        // Each thorn draws its own whole-degree heading, so the thorns are not evenly spaced and
        // two may share a direction.
        const int heading = platform::Random::Range(0, 360);
        placed.SetRotation(platform::Quaternion::Euler({0.0f, static_cast<float>(heading), 0.0f}));
        // Moves the thorn half a unit along its new heading. The rotation has to be set first,
        // because Forward() depends on it; otherwise the thorns would all start on the same side.
        placed.SetPosition(placed.Position() + placed.Forward() * 0.5f);
        if (auto* arrow = thorn->GetComponent<ArrowMove>()) {
            arrow->UserTransform = userMove;
            // Without a current skill the thorn still flies but carries zero damage. The owner is
            // the user, while the applier is this ability's main.
            arrow->Damage = skill ? skill->AbilityDamage : 0.0f;
            arrow->SetOwner(user);
            arrow->SetApplier(Main());
        }
    }
    // Holds the ability open for a fifth of a second after the thorns are out, during which
    // OnUpdate can go on turning the user.
    co_await platform::Seconds(0.2f);
}

void CactusThornAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    // The binding must match the one added before the routine, or the update would keep running
    // after the ability has ended.
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&CactusThornAbilityState::OnUpdate>(*this));
}

void FlytrapBiteAbilityState::BeforeStartAbilityRoutine() {
    TargetedRoutineAbilityState::BeforeStartAbilityRoutine();
    varnel::IMainBehaviour* user = CurrentAbilityUser();
    _characterData = user->TryGetDataSet<CharacterDataSet>();
    // The flytrap and movement data are required on the user. The stab data comes from the
    // ability's main and may be null.
    _flytrapData = &user->GetDataSet<FlytrapDataSet>();
    _movementData = &user->GetDataSet<varnel::RodiMovementDataSet>();
    _stabAbilityData = Main()->TryGetDataSet<StabAbilityDataSet>();
    // A cast cut short could have left this set, which would stop OnUpdate from holding the tip at
    // rest.
    _tentacleBusy = false;
    _tailAnim = _flytrapData->TailAnimator;
    _tentFirstPos = _flytrapData->TentFirstPos;
    _tentacleTarget = _flytrapData->_tentacleTarget;
    _movementData->SetCanMove(false);
    // A kinematic body isn't moved by forces during the lash; OnFinishOrCancelAbility turns this
    // off again.
    if (platform::Rigidbody* body = _movementData->Rigidbody()) body->SetIsKinematic(true);
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&FlytrapBiteAbilityState::OnUpdate>(*this));
}

void FlytrapBiteAbilityState::OnUpdate() {
    platform::Transform* target = MoveOf(CurrentTarget());
    if (!target) return;
    // Between lashes the tip is put back at its rest point each frame. During a lash this must
    // stand aside, or it would overwrite the position that the tween sets.
    if (platform::Transform* tip = _tentacleTarget.Get(); !_tentacleBusy && tip && _tentFirstPos)
        tip->SetPosition(_tentFirstPos->Position());
    RotateToTargetDir(target->Position(), kTurnSpeed);
}

platform::Routine FlytrapBiteAbilityState::AbilityDefinitionRoutine() {
    varnel::IMainBehaviour* target = CurrentTarget();
    if (!target) co_return;
    // The target point: the transform the key names in the target's blackboard, else its body.
    platform::Transform* point = MoveOf(target);
    if (varnel::IVariableBlackboard* blackboard = varnel::VActorExtension::GetBlackboard(*target))
        if (const varnel::TransformCVK* key = _targetedTransformCVK.Get())
            if (auto* variable = blackboard->Get<platform::Ref<platform::Transform>>(*key))
                if (platform::Transform* named = variable->Value().Get()) point = named;
    // Taken once, before the wait: a target that moves during the lash does not bend its path, and
    // the explosion appears at this same point.
    const platform::Vector3 at = point ? point->Position() : platform::Vector3{};
    // Raised before the tween starts, so that no update in between pulls the tip back.
    _tentacleBusy = true;
    if (platform::TailChain* tail = _tailAnim.Get())
        props::TweenTail(*tail, &platform::TailChain::TailMotionAmount,
                         &platform::TailChain::SetTailMotionAmount, 0.1f, 0.3f);
    if (platform::Transform* tip = _tentacleTarget.Get())
        platform::Tweens::Move(*tip, at, _duration).SetEase(_easeType);
    // With the default durations the tip arrives at 0.2 s, the hit and the whoosh follow at once,
    // the hit sounds come at 0.3 s, the tip is back at 0.4 s and the routine ends at 0.5 s.
    co_await platform::Seconds(_duration);

    // Both ends are looked up again, since either object may have been destroyed during the wait.
    if (platform::Transform* tip = _tentacleTarget.Get(); tip && _tentFirstPos)
        platform::Tweens::Move(*tip, _tentFirstPos->Position(), _durationToIdle)
            .SetEase(easeTypeToIdle)
            .OnComplete(
                platform::Delegate<void()>::Bind<&FlytrapBiteAbilityState::OnTentacleFinished>(*this));
    // Asks for the target again instead of using the pointer from before the wait, which may be
    // out of date.
    TryNotifyPhysicalHit(CurrentTarget());
    Spawn(GOPool(), _flytrapData->ExplosionFx(), at);
    PlayOnce(_flytrapData->AudioSource(), _flytrapData->TentacleWooshSound());
    co_await platform::Seconds(0.1f);

    PlayOnce(_flytrapData->AudioSource(), _flytrapData->TentacleHitSound());
    PlayOnce(_flytrapData->AudioSource(), _flytrapData->TentacleHitSound2());
    co_await platform::Seconds(_durationToIdle);
}

void FlytrapBiteAbilityState::OnTentacleFinished() {
    // From here OnUpdate holds the tip at the rest point again, where the return tween has just
    // left it.
    _tentacleBusy = false;
    if (platform::TailChain* tail = _tailAnim.Get()) tail->SetTailMotionAmount(0.75f);
}

void FlytrapBiteAbilityState::OnFinishOrCancelAbility() {
    TargetedRoutineAbilityState::OnFinishOrCancelAbility();
    // A cancel can come in the middle of a lash, so the tip, the flag and the tail are put back
    // here without relying on the return tween.
    if (platform::Transform* tip = _tentacleTarget.Get(); tip && _tentFirstPos)
        tip->SetPosition(_tentFirstPos->Position());
    _tentacleBusy = false;
    if (platform::TailChain* tail = _tailAnim.Get()) tail->SetTailMotionAmount(0.75f);
    // The movement data is null if the ability ends before its preparation has ever run.
    if (platform::Rigidbody* body = _movementData ? _movementData->Rigidbody() : nullptr)
        body->SetIsKinematic(false);
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&FlytrapBiteAbilityState::OnUpdate>(*this));
}

}  // namespace qv

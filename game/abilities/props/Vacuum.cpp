/*
 * Pulls characters into a vacuum, fills its bag, plays a sound for each catch, and lets the player
 * take over the vacuum by walking into a trigger. A victim passes through nested sets: detected
 * inside the trigger with fitting tags, confirmed inside the cone, and irreversible once close
 * enough. Each frame the cone is tested first, then the pull is applied, then the bag is updated.
 * A victim that reaches the mouth leaves all the sets and raises an event, to which the audio
 * state listens. The sets are borrowed from pools on entry and given back on exit.
 */
#include "game/abilities/props/Vacuum.h"

#include <algorithm>
#include <cmath>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/detection/VDetectionUtil.h"
#include "framework/foundation/collections/VCollectionPool.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "game/abilities/props/OccupiableProps.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/agents/QVPlayerDataSet.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

namespace {
// Drops the height, so that cone and pull work in the horizontal plane only.
platform::Vector3 Flat(platform::Vector3 v) {
    v.y = 0.0f;
    return v;
}

// Whether the angle between the two is at most `half` degrees, exactly as Vector3::Angle tells it; the
// arc cosine is taken only for a cosine this close to the edge's, where rounding could decide.
bool WithinCone(platform::Vector3 forward, platform::Vector3 direction, float half, float cosHalf) {
    constexpr float kEdge = 1e-4f;
    // A negative half angle admits nothing, not even a direction straight ahead.
    if (half < 0.0f) return false;
    const float denominator = platform::Mathf::Sqrt(forward.SqrMagnitude() * direction.SqrMagnitude());
    // With a vector of almost no length the division would be meaningless, so such a pair goes
    // straight to Angle below.
    if (denominator >= 1e-15f) {
        const float cosine = platform::Vector3::Dot(forward, direction) / denominator;
        if (cosine > cosHalf + kEdge) return true;
        if (cosine < cosHalf - kEdge) return false;
    }
    return platform::Vector3::Angle(forward, direction) <= half;
}
}  // namespace

// Without a trigger or a sphere on it the radius is 0, which makes the distance check at
// initialization report an error.
float QVVacuumDataSet::SphereRadius() const {
    varnel::TriggerDetector* trigger = Trigger();
    auto* sphere = trigger ? trigger->GetSceneObject()->GetComponent<platform::SphereCollider>() : nullptr;
    return sphere ? sphere->Radius() : 0.0f;
}

void QVVacuumDataSet::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // The pull shrinks its victims between these distances: they must not meet or cross.
    if (!(_completeVacuumDistance < _irreversibleDistance && _irreversibleDistance < SphereRadius()))
        platform::Log::Error("Vacuum distances must grow from the mouth: complete " +
                             std::to_string(_completeVacuumDistance) + ", irreversible " +
                             std::to_string(_irreversibleDistance) + ", trigger radius " +
                             std::to_string(SphereRadius()));
}

void QVVacuumCleanerEffectDataSet::SetFillPercentage(float p) {
    // The share is clamped to 0..1 first, so a bag filled past its limit stays at the end of the
    // range. With a range of 0 to 80, a share of 0.5 gives the weight 40, and 1.3 gives 80.
    if (platform::SkinnedMeshRenderer* bag = VacuumFillingRenderer())
        bag->SetBlendShapeWeight(_fillBlendShapeIndex, platform::Mathf::Lerp(_fillRange.x, _fillRange.y,
                                                                             platform::Mathf::Clamp01(p)));
}

float QVVacuumMechanicState::MaxDistance() const {
    platform::SphereCollider* sphere = _sphereCollider.Get();
    // The pull is weakest at this distance. It is 0 without a sphere, which ApplyVacuum handles as
    // a span with no room.
    return sphere ? sphere->Radius() : 0.0f;
}

platform::Vector3 QVVacuumMechanicState::CleanerPosition() const {
    const platform::Transform* moved = Main()->MovementTransform();
    return moved ? moved->Position() : platform::Vector3{};
}

void QVVacuumMechanicState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // The containers have to be in place before the trigger is switched on and listened to,
    // because OnTriggerEnter uses them without a test.
    _confirmed = &varnel::VHashSetPool<varnel::IMainBehaviour*>::Get();
    _detected = &varnel::VHashSetPool<varnel::IMainBehaviour*>::Get();
    _irreversible = &varnel::VHashSetPool<varnel::IMainBehaviour*>::Get();
    _irreversibleList = &varnel::VListPool<varnel::IMainBehaviour*>::Get();
    _vacuum = _vacuumData.GetDataSet(*Main());
    _effect = _vacuumEffectData.GetDataSet(*Main());
    // The speed is in fills per second: 2 gives a timer of half a second. It must not be zero.
    _fillTimer.SetDuration(1.0f / _effect->FillSpeed());
    _fillTimer.Reset();
    _desiredFillValue = 0.0f;
    _previousFillValue = 0.0f;
    _effect->SetFillPercentage(0.0f);
    if (varnel::TriggerDetector* trigger = _vacuum->Trigger()) {
        trigger->GetSceneObject()->SetActive(true);
        // Kept for MaxDistance, which needs the radius for every victim in the outer zone.
        _sphereCollider = trigger->GetSceneObject()->GetComponent<platform::SphereCollider>();
        trigger->Listen<&QVVacuumMechanicState::OnTriggerEnter, &QVVacuumMechanicState::OnTriggerExit>(*this,
                                                                                                       true);
    }
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&QVVacuumMechanicState::OnUpdate>(*this));
}

void QVVacuumMechanicState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    StopAllRoutines();
    varnel::VHashSetPool<varnel::IMainBehaviour*>::Return(*_confirmed);
    varnel::VHashSetPool<varnel::IMainBehaviour*>::Return(*_detected);
    varnel::VHashSetPool<varnel::IMainBehaviour*>::Return(*_irreversible);
    varnel::VListPool<varnel::IMainBehaviour*>::Return(*_irreversibleList);
    // Once returned, the containers may be handed to another user of the pool, so no pointer to
    // them is kept.
    _confirmed = _detected = _irreversible = nullptr;
    _irreversibleList = nullptr;
    if (varnel::TriggerDetector* trigger = _vacuum ? _vacuum->Trigger() : nullptr)
        trigger->Listen<&QVVacuumMechanicState::OnTriggerEnter, &QVVacuumMechanicState::OnTriggerExit>(*this,
                                                                                                       false);
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&QVVacuumMechanicState::OnUpdate>(*this));
}

void QVVacuumMechanicState::OnTriggerEnter(platform::Collider& collider) {
    varnel::IMainBehaviour* owner = nullptr;
    platform::Transform* ownerTransform = nullptr;
    if (!varnel::KColliderExtension::GetFinalPointedColliderOwner(collider, owner, ownerTransform) || !owner)
        return;
    const std::string name = owner->GetSceneObject()->Name();
    platform::Log::Message("Owner entered " + name);
    // The vacuum's own colliders can touch its trigger, and it must not pull itself in.
    if (owner == Main()) return;
    const auto& tags = owner->Tags();
    bool passed = false;
    // One allowed tag is enough to pass. With an empty list, or one of dead keys only, nothing is
    // ever detected.
    for (const auto& tag : _allowedIfAnyExistTags) {
        const varnel::GenericKey* key = tag.Get();
        if (key && tags.contains(key->ID())) {
            platform::Log::Message("Passed " + name + " due to " + key->ID());
            passed = true;
            break;
        }
    }
    if (!passed) return;
    // An excluded tag outweighs any allowed one, so an owner that carries both is turned away.
    for (const auto& tag : _notAnyMustExistsTags) {
        const varnel::GenericKey* key = tag.Get();
        if (key && tags.contains(key->ID())) {
            platform::Log::Message("Not passed " + name + " due to " + key->ID());
            return;
        }
    }
    // Being a set, it holds an owner once even if several of its colliders enter.
    _detected->Add(owner);
}

void QVVacuumMechanicState::OnTriggerExit(platform::Collider& collider) {
    varnel::IMainBehaviour* owner = nullptr;
    platform::Transform* ownerTransform = nullptr;
    if (!varnel::KColliderExtension::GetFinalPointedColliderOwner(collider, owner, ownerTransform) || !owner)
        return;
    if (!_detected->Contains(owner)) return;
    _detected->Remove(owner);
    // A victim past the point of no return keeps its disable effect when it leaves; only one that
    // could still get away has it cleared.
    if (_irreversible->Contains(owner)) {
        RemoveIrreversible(owner);
    } else {
        ClearDisable(*owner);
    }
    _confirmed->Remove(owner);
}

void QVVacuumMechanicState::ClearDisable(varnel::IMainBehaviour& main) {
    auto* receiver = main.TryGetDataSet<varnel::RodiDisableReceiverDataSet>();
    // Cleared only if the active effect is the one this vacuum sets, so a disable put there by
    // something else stays.
    if (receiver && receiver->ActiveDisablePrefab() == _disablePrefab.Get())
        receiver->SetActiveDisablePrefab(nullptr);
}

// The set answers membership and the list gives a stable order to walk by index. They must hold
// the same victims, so removals go through here.
void QVVacuumMechanicState::RemoveIrreversible(varnel::IMainBehaviour* main) {
    _irreversible->Remove(main);
    auto& list = *_irreversibleList;
    list.erase(std::remove(list.begin(), list.end(), main), list.end());
}

// Any missing link from character to hip bone gives null, and ApplyVacuum then skips the victim,
// as its distance is measured from the hips.
platform::Rigidbody* QVVacuumMechanicState::Hips(CharacterDataSet* character) {
    platform::Animator* animator = character ? character->Animator() : nullptr;
    platform::Transform* hips =
        animator ? animator->GetBoneTransform(platform::HumanBodyBones::Hips) : nullptr;
    return hips ? hips->GetSceneObject()->GetComponent<platform::Rigidbody>() : nullptr;
}

void QVVacuumMechanicState::OnUpdate() {
    // This order lets a victim that enters the cone be pulled in the same frame, and a catch start
    // its fill in that frame too.
    EvaluateConfirmed();
    ApplyVacuum();
    UpdateEffects();
}

void QVVacuumMechanicState::EvaluateConfirmed() {
    const platform::Transform* moved = Main()->MovementTransform();
    if (!moved) return;
    const platform::Vector3 forward = Flat(moved->Forward());
    const platform::Vector3 from = moved->Position();
    // The authored angle spans the whole cone: 90 degrees admits 45 to either side. The cosine is
    // worked out once here for all the victims.
    const float half = _vacuum->VacuumAngle() * 0.5f;
    const float cosHalf = std::cos(half * platform::Mathf::Deg2Rad);
    // The loop changes the confirmed and irreversible sets but not this one, which has to stay as
    // it is while it is walked.
    for (varnel::IMainBehaviour* main : *_detected) {
        const platform::Transform* their = main->MovementTransform();
        if (!their) continue;
        const platform::Vector3 direction = Flat((their->Position() - from).Normalized());
        if (WithinCone(forward, direction, half, cosHalf)) {
            // Add succeeds only for a newcomer, so the disable effect is set once on entering the
            // cone and not again each frame.
            if (_confirmed->Add(main))
                if (auto* receiver = main->TryGetDataSet<varnel::RodiDisableReceiverDataSet>())
                    receiver->SetActiveDisablePrefab(_disablePrefab.Get());
        } else if (_confirmed->Contains(main)) {
            // Leaving the cone frees even an irreversible victim from the pull, but its disable
            // effect remains, as in OnTriggerExit.
            if (_irreversible->Contains(main)) {
                RemoveIrreversible(main);
            } else {
                ClearDisable(*main);
            }
            _confirmed->Remove(main);
        }
    }
}

void QVVacuumMechanicState::ApplyVacuum() {
    const platform::Vector3 cleaner = CleanerPosition();
    const float irreversible = _vacuum->IrreversibleDistance();
    const float complete = _vacuum->CompleteVacuumDistance();
    const platform::Vector2 range = _vacuum->ReversibleForceRange();
    // The first pass pulls the victims in the outer zone and sorts the near ones into the
    // irreversible list; the second pass drags and shrinks those. A victim that crosses the line
    // is therefore handled by the second pass in the same frame.
    for (varnel::IMainBehaviour* main : *_confirmed) {
        CharacterDataSet* character = _characterDataSet.GetDataSet(*main);
        platform::Rigidbody* hips = Hips(character);
        if (!hips) continue;
        const float d = platform::Vector3::Distance(hips->Position(), cleaner);
        if (d > irreversible) {
            const float span = MaxDistance() - irreversible;
            // Runs from 0 at the irreversible distance to 1 at the trigger's edge. With no room
            // between them it is 1, which gives the weakest force.
            const float p = span > 0.0f ? (d - irreversible) / span : 1.0f;
            // The range is read backwards, so the force grows towards the mouth. With a range of 1
            // to 5, an irreversible distance of 4 and a radius of 10, a victim at 7 has p = 0.5
            // and gets 3, and one at 4.5 gets about 4.67.
            const float force = platform::Mathf::Lerp(range.y, range.x, platform::Mathf::Clamp01(p));
            if (QVHumanoidCharacter* humanoid = character ? character->HumanoidCharacterInstance() : nullptr)
                for (const auto& body : humanoid->Rigidbodies())
                    if (platform::Rigidbody* live = body.Get())
                        live->AddForce(-force * Flat((live->Position() - cleaner).Normalized()),
                                       platform::ForceMode::Impulse);
            continue;
        }
        // The list grows only when the set does, which keeps it free of duplicates. Moving away
        // again doesn't take a victim out; leaving the cone or the trigger does.
        if (_irreversible->Add(main)) _irreversibleList->push_back(main);
    }
    auto& list = *_irreversibleList;
    // Walked by a signed index because a finished victim is erased inside the loop and the index
    // then steps back, to -1 when it was the first.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        varnel::IMainBehaviour* main = list[static_cast<size_t>(i)];
        CharacterDataSet* character = _characterDataSet.GetDataSet(*main);
        if (QVHumanoidCharacter* humanoid = character ? character->HumanoidCharacterInstance() : nullptr) {
            for (const auto& body : humanoid->Rigidbodies()) {
                platform::Rigidbody* live = body.Get();
                if (!live) continue;
                // The impulse goes into the velocity at once, so the cap holds for this frame's pull.
                const platform::Vector3 impulse = -range.y * Flat((live->Position() - cleaner).Normalized());
                // A body without mass counts as 1, so the division stays finite.
                const float mass = live->Mass() > 0.0f ? live->Mass() : 1.0f;
                platform::Vector3 velocity = live->Velocity() + impulse / mass;
                // Caps the speed and keeps the direction: a velocity of (0, 0, 12) becomes (0, 0,
                // 10).
                if (velocity.Magnitude() > 10.0f) velocity = velocity.Normalized() * 10.0f;
                live->SetVelocity(velocity);
            }
        }
        platform::Rigidbody* hips = Hips(character);
        if (!hips) continue;
        const float d = platform::Vector3::Distance(hips->Position(), cleaner);
        // Equal distances leave no room to shrink in: the victim shows its smallest size.
        const float span = irreversible - complete;
        // With distances of 1 and 4, hips at 2.5 give t = 0.5, and the curve turns that into the
        // share of full size. Inside the complete distance t is negative.
        const float t = span > 0.0f ? (d - complete) / span : 0.0f;
        // The lower end is 0.01 and not 0, so the hips keep a small scale instead of collapsing to
        // nothing.
        const float scale = platform::Mathf::Lerp(0.01f, 1.0f, _disappearCurve.Evaluate(t));
        hips->GetSceneObject()->GetTransform().SetLocalScale(platform::Vector3{1, 1, 1} * scale);
        if (d < complete) {
            if (auto* health = _health.GetDataSet(*main)) health->SetCurrent(-100.0f);
            // Taken out of all three sets, so that the next frame neither pulls nor counts this
            // victim again. The confirmed set can be changed here because its own loop is over.
            RemoveIrreversible(main);
            _confirmed->Remove(main);
            _detected->Remove(main);
            StartRoutine(HideNextFrame(main->GetSceneObject()));
            OnCompletedVacuum(main);
            // The erase moved the next victim into this slot. With A and B in the list, removing A
            // at 0 puts B at 0; without the step back B would miss this frame.
            --i;
        }
    }
}

// Takes a reference and not a pointer, because the victim may be destroyed before the next frame;
// it is then left alone.
platform::Routine QVVacuumMechanicState::HideNextFrame(platform::Ref<platform::SceneObject> victim) {
    co_await platform::NextFrame();
    if (platform::SceneObject* live = victim.Get()) live->SetActive(false);
}

void QVVacuumMechanicState::OnCompletedVacuum(varnel::IMainBehaviour* main) {
    // The new fill starts from the last target. With an increase of 0.2, the second catch moves
    // the bag from 0.2 to 0.4, whether or not the first fill had finished.
    _previousFillValue = _desiredFillValue;
    _desiredFillValue += _effect->PerVacuumFillIncrease();
    _fillTimer.SetDuration(1.0f / _effect->FillSpeed());
    _fillTimer.Reset();
    if (_onVacuumSomething.HasKey()) _onVacuumSomething.Raise(Main(), main);
}

void QVVacuumMechanicState::UpdateEffects() {
    // The timer advances before it is read, so the bag shows this frame's progress. Once the time
    // is up the bag rests at the desired value.
    _fillTimer.Tick();
    _effect->SetFillPercentage(
        platform::Mathf::Lerp(_previousFillValue, _desiredFillValue, _fillTimer.Percentage()));
}

void QVVacuumCleanerMechanicAudioEffects::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // Registered on this state's own main, the same sender that the mechanic raises the event
    // with, so the sound follows this vacuum only.
    _onVacuumSomething.Register(
        Main(),
        decltype(_onVacuumSomething)::Action::Bind<&QVVacuumCleanerMechanicAudioEffects::OnVacuumSomething>(
            *this));
}

void QVVacuumCleanerMechanicAudioEffects::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _onVacuumSomething.Unregister(
        Main(),
        decltype(_onVacuumSomething)::Action::Bind<&QVVacuumCleanerMechanicAudioEffects::OnVacuumSomething>(
            *this));
}

void QVVacuumCleanerMechanicAudioEffects::OnVacuumSomething(varnel::IMainBehaviour*) {
    if (platform::AudioSource* source = _audioSource.Get()) source->PlayOneShot(_vacuumSomethingClip.Get());
}

bool QVVacuumOccupyOnTrigger::IsPlayer(platform::Collider& collider) {
    // Looks for the main on the collider's own object and not its parents, so a collider on a
    // child of the player doesn't count.
    auto* main = collider.GetSceneObject()->GetComponent<varnel::IMainBehaviour>();
    return main && main == props::Player();
}

void QVVacuumOccupyOnTrigger::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (varnel::TriggerDetector* detector = _detector.Get()) {
        detector->GetSceneObject()->SetActive(true);
        detector->Listen<&QVVacuumOccupyOnTrigger::OnTriggerEnter, &QVVacuumOccupyOnTrigger::OnTriggerExit>(
            *this, true);
    }
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&QVVacuumOccupyOnTrigger::OnUpdate>(*this));
    // The first entry allows occupation at once. Later entries start with the cooldown, so a
    // player who has just got out and still stands in the trigger isn't taken straight back.
    if (_notFirstTime) _nextOccupyTime = platform::Time::Time() + _occupyCooldown;
    _notFirstTime = true;
}

void QVVacuumOccupyOnTrigger::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::TriggerDetector* detector = _detector.Get()) {
        detector->GetSceneObject()->SetActive(false);
        detector->Listen<&QVVacuumOccupyOnTrigger::OnTriggerEnter, &QVVacuumOccupyOnTrigger::OnTriggerExit>(
            *this, false);
    }
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&QVVacuumOccupyOnTrigger::OnUpdate>(*this));
}

void QVVacuumOccupyOnTrigger::OnTriggerEnter(platform::Collider& collider) {
    // Only notes the presence; OnUpdate makes the attempt, so a player who arrives during the
    // cooldown is taken when it runs out, without having to enter again.
    if (IsPlayer(collider) && !(_onlyOccupyOnce && _occupied)) _playerInRange = true;
}

void QVVacuumOccupyOnTrigger::OnTriggerExit(platform::Collider& collider) {
    if (IsPlayer(collider)) _playerInRange = false;
}

void QVVacuumOccupyOnTrigger::OnUpdate() {
    const float now = platform::Time::Time();
    if (!_playerInRange || now < _nextOccupyTime || (_onlyOccupyOnce && _occupied)) return;
    PlayerOccupyThis();
    // The cooldown starts after every attempt, even one that PlayerOccupyThis turned down. With a
    // cooldown of 3, an attempt at 12 blocks the next until 15.
    _nextOccupyTime = now + _occupyCooldown;
}

void QVVacuumOccupyOnTrigger::PlayerOccupyThis() {
    varnel::IMainBehaviour* player = props::Player();
    QVPlayerDataSet* possession = props::PlayerData();
    // A player who is already in a host is left there. Missing possession data doesn't prevent the
    // attempt.
    if (!player || (possession && possession->HostMain())) return;
    // The occupation itself isn't done here: the vacuum becomes the player's target and the base
    // body's ability is asked to run. The target is set first, so that it is there when the
    // request is seen.
    if (auto* targeting = player->TryGetDataSet<AgentTargetingDataSet>()) targeting->SetCurrentTarget(Main());
    if (auto* usage = player->TryGetDataSet<AbilityUsageDataSet>("BaseBody"))
        usage->SetIsDesireUseAbility(true);
    // Marks that the request was made, not that the player is in. With _onlyOccupyOnce set, this
    // rules out further attempts.
    _occupied = true;
}

}  // namespace qv

/*
 * Drives a player creature that roams by joystick, takes an enemy as its host, and can die and be
 * revived. Each Update leaves a dead host, moves the creature, then either searches targetsInRange
 * for a host or flies into the one held. The trigger callbacks fill that list, and targetToOccupy
 * decides which branch runs. HurtPlayer, Die and RevivePlayer share health, died, CanMove and the
 * global time scale. Level checks need the level-flow data that OnStart caches. A separate handler
 * tracks whether a revive is still allowed.
 */
#include "game/scripted/Character.h"

#include <algorithm>

#include "framework/mains/input/Joystick.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/common/Yielders.h"
#include "game/scripted/Abilities.h"
#include "game/scripted/Enemy.h"
#include "game/scripted/EnemyAbilitiesPivotHolder.h"
#include "game/scripted/EnemyMatCtrl.h"
#include "game/scripted/FieldOfView.h"
#include "game/scripted/ScriptedServices.h"
#include "platform/core/Log.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace {
// An empty signal reference is skipped, so callers can raise without checking first.
void Raise(const platform::Ref<varnel::EventSignalContainer>& signal) {
    if (varnel::EventSignalContainer* found = signal.Get()) found->Raise();
}

// Gives null when the object has no pivot holder or no middle spine; FindCandidate then passes the
// enemy over.
platform::Transform* SpineOf(const platform::SceneObject& object) {
    auto* pivots = object.GetComponent<EnemyAbilitiesPivotHolder>();
    return pivots ? pivots->middleSpine.Get() : nullptr;
}

// Height is dropped before normalizing, so a camera pitched down doesn't shorten the step: (0,
// -0.8, 0.6) becomes (0, 0, 1).
platform::Vector3 Flat(platform::Vector3 direction) {
    direction.y = 0.0f;
    return direction.Normalized();
}

void SetFow(Enemy& enemy, bool enabled) {
    if (FieldOfView* fow = enemy.FowSc.Get()) fow->EnableFOW = enabled;
}
}  // namespace

void Character::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(TriggerCollider);
    map.RemapInPlace(PhysicCollider);
}

void Character::Awake() {
    cc = GetSceneObject()->GetComponent<platform::CharacterController>();
    targetToOccupy = nullptr;
    CanInhale = true;
    // Obstacles are in the mask so that a wall in front of an enemy takes the ray's first hit and
    // FindCandidate rejects that enemy.
    layer_mask = platform::LayerMask::GetMask({"Enemy", "Obstacle"});
    camera = platform::Camera::Main();
}

void Character::OnStart() {
    Cloneable::OnStart();
    varnel::IMainBehaviour& flow = FirstOf(QVMainGroups::LevelFlow(), "level-flow");
    _levelFlowMain = &flow;
    _levelFlowData = &flow.GetDataSet<LevelFlowDataSet>();
    if (!BonusLevel()) return;
    // On a bonus level the boss is the target from the start, so Update neither searches for a
    // host nor flies the creature into one.
    targetToOccupy = platform::SceneObject::FindWithTag("Boss");
    if (platform::SceneObject* boss = targetToOccupy.Get())
        GetTransform()->SetParent(&boss->GetTransform(), true);
    if (platform::CharacterController* controller = cc.Get()) controller->SetEnabled(false);
}

void Character::OnGameModeStart(bool wasRunning) {
    Cloneable::OnGameModeStart(wasRunning);
    CanTakeDamage = true;
    if (varnel::EventSignalContainer* request = _reviveRequest.Get())
        request->Register<&Character::OnReviveRequest>(*this);
    _healthType.Get(nullptr, nullptr, false, false);
    _skillChoose.Get(nullptr, nullptr, false, false);
    // Rules 1 and 2 start from HealthTypeAmount, while rule 0 keeps the maxHealth already set.
    // With rule 2 and an amount of 50, maxHealth and health both become 50.
    const int rule = HealthRule();
    if (rule == 1 || rule == 2) maxHealth = HealthTypeAmount;
    health = maxHealth;
}

void Character::OnGameModeEnd(bool wasEnded) {
    Cloneable::OnGameModeEnd(wasEnded);
    if (varnel::EventSignalContainer* request = _reviveRequest.Get())
        request->Unregister<&Character::OnReviveRequest>(*this);
}

// The value is read afresh on each call, so a changed rule applies from the next hit or health
// change.
int Character::HealthRule() {
    const int rule = _healthType.Value();
    if (rule >= 0 && rule <= 2) return rule;
    if (!_reportedHealthRule) {
        _reportedHealthRule = true;
        platform::Log::Error(kUnknownHealthRule, this);
    }
    return 0;
}

// The reference is tested before the data pointer is used, so these three answer false until
// OnStart has found the level flow.
bool Character::BossLevel() const { return _levelFlowMain.Get() && _levelFlowData->BossLevel(); }
bool Character::BonusLevel() const { return _levelFlowMain.Get() && _levelFlowData->BonusLevel(); }
bool Character::IsPlaying() const { return _levelFlowMain.Get() && _levelFlowData->IsPlaying(); }

void Character::Update() {
    // Leaving comes first, so in the frame a host is found dead the creature can already move and
    // look for another.
    LeaveDeadHost();
    MovePlayer();
    // OccupyThisEnemy fills targetToOccupy, so the flight to the enemy starts on the next frame
    // through the other branch.
    if (!targetToOccupy && CanInhale) {
        // Only the candidate taken is marked; the last one in reach and sight wins.
        if (platform::SceneObject* candidate = FindCandidate()) OccupyThisEnemy(candidate);
    } else if (!BonusLevel() && CanInhale) {
        MovePlayerIntoTarget();
    }
    if (platform::SceneObject* target = targetToOccupy.Get()) {
        if (Enemy* enemy = target->GetComponent<Enemy>()) enemy->occupied = true;
    }
}

void Character::FixedUpdate() {
    if (!joystick) joystick = platform::FindObjectOfType<varnel::Joystick>();
}

platform::SceneObject* Character::FindCandidate() const {
    platform::SceneObject* taken = nullptr;
    const platform::Vector3 from = GetTransform()->Position();
    for (const platform::Ref<platform::SceneObject>& entry : targetsInRange) {
        platform::SceneObject* candidate = entry.Get();
        if (!candidate) continue;
        Enemy* enemy = candidate->GetComponent<Enemy>();
        // OccupyThisEnemy clears Inhalable, so an enemy taken once isn't picked again while that
        // flag stays off.
        if (!enemy || !enemy->Inhalable) continue;
        // The limit is exclusive: with detectRangeOccupy at 5, an enemy exactly 5 units away is
        // passed over.
        if (!(platform::Vector3::Distance(candidate->GetTransform().Position(), from) < detectRangeOccupy) ||
            !CanInhale)
            continue;
        platform::Transform* spine = SpineOf(*candidate);
        if (!spine) continue;
        platform::RaycastHit hit;
        if (platform::Physics::Raycast(from, (spine->Position() - from).Normalized(), hit, kSightLength,
                                       layer_mask) &&
            hit.collider && hit.collider->GetSceneObject()->CompareTag("Enemy"))
            taken = candidate;
    }
    return taken;
}

void Character::LeaveDeadHost() {
    platform::SceneObject* target = targetToOccupy.Get();
    // On a bonus level the creature stays with its target even when that target has died.
    if (!target || BonusLevel()) return;
    Enemy* enemy = target->GetComponent<Enemy>();
    if (!enemy || !enemy->died) return;
    // Reverses the hold that MovePlayerIntoTarget sets up. An empty targetToOccupy lets MovePlayer
    // and the search run again, and powerChoosed must drop or the arrival steps would be skipped
    // at the next host.
    targetToOccupy = nullptr;
    InsideHost = false;
    powerChoosed = false;
    GetTransform()->SetParent(nullptr, true);
    if (platform::Collider* body = PhysicCollider.Get()) body->SetEnabled(true);
    if (platform::CharacterController* controller = cc.Get()) controller->SetEnabled(true);
}

void Character::MovePlayer() {
    // With a target held, the joystick no longer steers the creature. CanMove is off from Die
    // until RevivePlayer.
    if (targetToOccupy || !IsPlaying() || !CanMove) return;
    platform::Camera* view = camera.Get();
    const platform::Vector3 forward =
        view ? Flat(view->GetTransform()->Forward()) : platform::Vector3::forward;
    const platform::Vector3 right = view ? Flat(view->GetTransform()->Right()) : platform::Vector3::right;
    if (platform::CharacterController* controller = cc.Get()) {
        // With moveSpeed 6, a vertical input of 1 and a frame of 0.02 s, the step is 0.12 units.
        controller->Move((forward * varnel::Joystick::Vertical() + right * varnel::Joystick::Horizontal()) *
                         moveSpeed * platform::Time::DeltaTime());
    }
    platform::Transform& transform = *GetTransform();
    platform::Vector3 at = transform.Position();
    // Height is pinned after the move, so whatever the controller climbed or dropped doesn't last.
    at.y = kGroundHeight;
    transform.SetPosition(at);
}

void Character::OccupyThisEnemy(platform::SceneObject* targetOccupy) {
    if (!targetOccupy) return;
    targetToOccupy = targetOccupy;
    CanTakeDamage = false;
    FromPool(inhaleFx, targetOccupy->GetTransform().Position());
    PlaySound(&SoundManagerAuthored::inhaleEnemySound, 0.5f);
    if (Enemy* enemy = targetOccupy->GetComponent<Enemy>()) {
        enemy->OccupiedOnce = true;
        enemy->Inhalable = false;
    }
}

void Character::MovePlayerIntoTarget() {
    platform::SceneObject* target = targetToOccupy.Get();
    // Both are switched off before the position is written directly below, so that collisions
    // don't work against the flight into the host.
    if (platform::Collider* body = PhysicCollider.Get()) body->SetEnabled(false);
    if (platform::CharacterController* controller = cc.Get()) controller->SetEnabled(false);
    if (!target) return;
    // With this tag the host no longer matches the trigger callbacks, so OnTriggerExit won't take
    // it off targetsInRange; the arrival step below does that itself.
    target->SetTag("EnemyOc");
    platform::Transform& transform = *GetTransform();
    transform.SetParent(&target->GetTransform(), true);
    platform::Transform* spine = SpineOf(*target);
    if (!spine) return;
    // At 10 units per second a frame of 0.02 s covers at most 0.2 units. MoveTowards doesn't
    // overshoot, so the distance can reach 0 and pass the arrival test.
    transform.SetPosition(platform::Vector3::MoveTowards(transform.Position(), spine->Position(),
                                                         kSpineApproachSpeed * platform::Time::DeltaTime()));
    // Once a branch below has set powerChoosed, later frames stop here, after the creature has
    // been drawn to the spine again.
    if (!(platform::Vector3::Distance(transform.Position(), spine->Position()) <= kArrival) || powerChoosed ||
        died)
        return;
    if (auto* materials = target->GetComponent<EnemyMatCtrl>()) materials->OccuppiedMatActive();
    auto found = std::find(targetsInRange.begin(), targetsInRange.end(), targetToOccupy);
    if (found != targetsInRange.end()) targetsInRange.erase(found);
    Enemy* enemy = target->GetComponent<Enemy>();
    // A special host is handed to the onPlayerInhaled listeners, while another host on a boss
    // level starts OnInhaleCo. Either way InsideHost turns true, which moves HurtPlayer on to the
    // health rules.
    const bool special = enemy && enemy->UsesSpecialAbility;
    if (special) {
        // Both flags are set before the event, so its listeners already see the creature as
        // settled.
        powerChoosed = true;
        InsideHost = true;
        _onPlayerInhaled.Raise(this);
    } else if (BossLevel()) {
        StartRoutine(OnInhaleCo());
        InsideHost = true;
        powerChoosed = true;
    }
}

platform::Routine Character::OnInhaleCo() {
    // Raised before the choice is tested, so listeners hear it even when _skillChoose is 1 and no
    // pause follows.
    Raise(OnInhaleEvent);
    if (_skillChoose.Value() == 1) co_return;
    co_await Yielders::Get(0.15f);
    // The game stays paused until the power choice or a revive restores the time scale.
    platform::Time::SetTimeScale(0.0f);
}

void Character::HurtPlayer(float dmgAmount) {
    // Raised ahead of the checks, so listeners also hear hits that cost no health.
    Raise(_playerHurt);
    // The dead take no further hits.
    if (died) return;
    if (CanTakeDamage) health -= dmgAmount;
    // Exactly 0 counts as lethal.
    if (health > 0.0f) return;
    if (!InsideHost) {
        Exhale();
        died = true;
        Die();
        return;
    }
    // Rule 0, or rule 2 on a boss level, spends the host instead of the creature: at health 20 of
    // 100, a hit of 30 gives -10, then health returns to 100 and the host's kill is ordered. Rule
    // 1, or rule 2 on other levels, orders the same kill but the creature dies too.
    const int rule = HealthRule();
    Abilities* abilities = Abilities::instance();
    if (rule == 0 || (rule == 2 && BossLevel())) {
        health = maxHealth;
        if (abilities) abilities->KillHostOrder = true;
        return;
    }
    if (abilities) abilities->KillHostOrder = true;
    died = true;
    Exhale();
    Die();
}

void Character::Exhale() {
    if (platform::Template* effect = exhaleFx.Get())
        platform::Instantiate(effect, GetTransform()->Position(), platform::Quaternion::identity);
}

// The lose signal doesn't wait for SlowTime to finish, so its listeners can run while the game is
// still slowed.
void Character::Die() {
    CanMove = false;
    StartRoutine(SlowTime(1.0f));
    Raise(_lose);
}

platform::Routine Character::SlowTime(float time) {
    platform::Time::SetTimeScale(0.5f);
    co_await platform::Seconds(time);
    platform::Time::SetTimeScale(1.0f);
}

void Character::RevivePlayer() {
    if (Abilities* abilities = Abilities::instance()) {
        // The host is killed while the reference still points to it, and only then is the
        // reference cleared.
        if (abilities->host) abilities->KillHost();
        abilities->host = nullptr;
    }
    FromPool(_spawnFX, GetTransform()->Position());
    died = false;
    CanMove = true;
    health = maxHealth;
    platform::Time::SetTimeScale(1.0f);
    // Raised last, so listeners find the creature alive, able to move and at full health.
    Raise(_reviveApplied);
}

// Sets the maximum and the current health together, so it also heals: under rule 0, passing 150
// makes both 150. Rule 1 ignores the call, a dead creature does too, and rule 2 takes it only on a
// boss level.
void Character::AssignNewHealth(float newHealth) {
    const int rule = HealthRule();
    if (rule == 0 && !died) maxHealth = health = newHealth;
    if (rule == 2 && BossLevel() && !died) maxHealth = health = newHealth;
}

void Character::HostKilled() {
    const int rule = HealthRule();
    // Passing the present maximum leaves it unchanged and refills health, so 40 of 100 becomes
    // 100.
    if (rule == 0) AssignNewHealth(maxHealth);
    if (rule == 2 && BossLevel() && !died) AssignNewHealth(maxHealth);
}

void Character::OnExhale() { Raise(OnExhaleEvent); }

void Character::HitEnemy() { StartRoutine(HitEnemyCo()); }

platform::Routine Character::HitEnemyCo() {
    hitEnemy = true;
    co_await Yielders::Get(0.1f);
    hitEnemy = false;
}

void Character::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject* object = other.GetSceneObject();
    if (!object->CompareTag("Enemy") && !object->CompareTag("Boss")) return;
    Enemy* enemy = object->GetComponent<Enemy>();
    if (!enemy || enemy->died) return;
    // Each object is listed once, which is why erasing a single match is enough in OnTriggerExit
    // and on arrival.
    if (std::find(targetsInRange.begin(), targetsInRange.end(),
                  platform::Ref<platform::SceneObject>(object)) != targetsInRange.end())
        return;
    targetsInRange.emplace_back(object);
    // The view cone is switched on as the enemy comes into range and off again in OnTriggerExit.
    SetFow(*enemy, true);
}

void Character::OnTriggerExit(platform::Collider& other) {
    platform::SceneObject* object = other.GetSceneObject();
    if (!object->CompareTag("Enemy")) return;
    Enemy* enemy = object->GetComponent<Enemy>();
    if (!enemy || enemy->died) return;
    auto found =
        std::find(targetsInRange.begin(), targetsInRange.end(), platform::Ref<platform::SceneObject>(object));
    if (found != targetsInRange.end()) targetsInRange.erase(found);
    SetFow(*enemy, false);
}

void CharacterReviveRuleHandler::OnGameModeStart(bool wasRunning) {
    Cloneable::OnGameModeStart(wasRunning);
    if (varnel::EventSignalContainer* applied = _reviveApplied.Get())
        applied->Register<&CharacterReviveRuleHandler::OnReviveApplied>(*this);
    _canRevive.Get(nullptr, nullptr, false, false);
    // Written at each start whatever the last game mode left, so a spent revive doesn't carry
    // over.
    _canRevive.SetValue(true);
}

void CharacterReviveRuleHandler::OnGameModeEnd(bool wasEnded) {
    Cloneable::OnGameModeEnd(wasEnded);
    if (varnel::EventSignalContainer* applied = _reviveApplied.Get())
        applied->Unregister<&CharacterReviveRuleHandler::OnReviveApplied>(*this);
}

// This only withdraws the allowance. RevivePlayer doesn't read it, so the check belongs to whoever
// offers the revive.
void CharacterReviveRuleHandler::OnReviveApplied() { _canRevive.SetValue(false); }

}  // namespace qv

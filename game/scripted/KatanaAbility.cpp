/*
 * Carries a katana strike from target check to hit. SearchForEnemies filters by distance,
 * permission and sight, then starts Katana, which shuts the _canHit gate, moves the parent
 * transform toward the target frame by frame and hits within reach. KatanaCDCo reopens the gate on
 * its own timer, so flight and cooldown run side by side. KatanaPermit has to run first, since it
 * opens the gate and finds the host's enemy.
 */
#include "game/scripted/KatanaAbility.h"

#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/scripted/Abilities.h"
#include "game/scripted/Enemy.h"
#include "game/scripted/ScriptedServices.h"
#include "platform/core/Log.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"

namespace qv {

void KatanaAbility::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_abilitiesSc);
}

// The host used by later strikes comes from the shared Abilities instance, while the animator is
// reached through the authored _abilitiesSc. Either may be null, and then that part is skipped.
void KatanaAbility::KatanaPermit() {
    _canHit = true;
    _canCastSpell = true;
    Abilities* abilities = Abilities::instance();
    platform::SceneObject* host = abilities ? abilities->host.Get() : nullptr;
    _hostEnemySc = host ? host->GetComponent<Enemy>() : nullptr;
    Abilities* own = _abilitiesSc.Get();
    Enemy* hostEnemy = own ? own->hostEnemySc.Get() : nullptr;
    if (platform::Animator* animator = hostEnemy ? hostEnemy->anim.Get() : nullptr)
        animator->SetBool("HasKatana", true);
}

void KatanaAbility::SearchForEnemies(platform::SceneObject* target_) {
    Abilities* abilities = _abilitiesSc.Get();
    if (!target_ || !abilities) return;
    const platform::Vector3 at = target_->GetTransform().Position();
    // The range is exclusive: at its default of 0 no target qualifies, since no distance is below
    // 0.
    if (!(platform::Vector3::Distance(at, GetTransform()->Position()) < KatanaRange)) return;
    // KatanaPermit is here a member of Abilities, not this class's method.
    if (!abilities->KatanaPermit || abilities->castingAbility) return;
    platform::Transform* eyes = abilities->hostEyesPivot.Get();
    if (!eyes) return;
    const platform::Vector3 from = eyes->Position();
    platform::RaycastHit hit;
    // The direction is normalized so that kSightLength is the ray's real length. What the ray
    // meets first must carry one of the two tags below, so an untagged obstacle in between ends
    // the search.
    if (!platform::Physics::Raycast(from, (at - from).Normalized(), hit, kSightLength, LayerMask) ||
        !hit.collider)
        return;
    platform::SceneObject& hitObject = *hit.collider->GetSceneObject();
    if (!hitObject.CompareTag("Enemy") && !hitObject.CompareTag("Boss")) return;
    _target = target_;
    targetToHitSc = target_->GetComponent<Enemy>();
    StartRoutine(Katana());
}

platform::Routine KatanaAbility::Katana() {
    // A search during the cooldown still starts this routine, which ends here without sound or
    // movement.
    if (!_canHit) co_return;
    PlaySound(&SoundManagerAuthored::SliceSound, 1.0f);
    _canHit = false;
    // Counts from the start of the strike, not from the hit: with KatanaCD at 3 the gate reopens
    // after 3 seconds, however long the flight takes.
    StartRoutine(KatanaCDCo());
    platform::Log::Message("Katana!");
    if (LevelFlowDataSet* flow = QVMainGroups::LevelFlowData(); flow && flow->BossLevel())
        _canCastSpell = false;
    RotateToTargetDir();
    if (Enemy* host = _hostEnemySc.Get(); host && host->anim) host->anim->SetTrigger("Katana01");
    for (;;) {
        platform::Transform* parent = GetTransform()->Parent();
        Enemy* struck = targetToHitSc.Get();
        // The strike ends once its target is gone.
        if (!parent || !_target || !struck) co_return;
        const platform::Vector3 at = _target->GetTransform().Position();
        const platform::Vector3 from = parent->Position();
        // Covers a share of the remaining gap: at 0.02 s per frame that is 0.1, so from 10 away
        // the steps are 1, then 0.9. The clamp keeps a frame longer than 0.2 s from overshooting.
        // The steps shrink near the target, so the strike ends at kStrikeReach rather than on
        // contact.
        parent->SetPosition(from +
                            (at - from) * platform::Mathf::Clamp01(platform::Time::DeltaTime() * 5.0f));
        if (platform::Vector3::Distance(parent->Position(), at) < kStrikeReach) {
            struck->Slice();
            struck->HurtEnemy(1.0f, true);
            break;
        }
        co_await platform::NextFrame();
    }
    co_await platform::NextFrame();
    // The host is fetched again because it may have gone during the waits.
    if (Enemy* host = _hostEnemySc.Get(); host && host->rb) host->rb->SetIsKinematic(false);
}

platform::Routine KatanaAbility::KatanaCDCo() {
    co_await platform::Seconds(KatanaCD);
    _canHit = true;
}

void KatanaAbility::RotateToTargetDir() {
    platform::Transform* parent = GetTransform()->Parent();
    if (!parent || !_target) return;
    platform::Vector3 direction = _target->GetTransform().Position() - parent->Position();
    // Flattened so that the parent turns about the vertical axis and does not tilt toward a higher
    // or lower target.
    direction.y = 0.0f;
    // A target straight above or below leaves no direction to look in, so the rotation stays.
    if (direction.SqrMagnitude() > 0.0f) parent->SetRotation(platform::Quaternion::LookRotation(direction));
}

void KatanaAbility::AddExplosion(float power, platform::Vector3 position) {
    for (platform::Collider* collider : platform::Physics::OverlapSphere(position, 2.0f)) {
        // Colliders without a rigidbody are passed over. The radius 2 serves both the search and
        // the force, so change the two together.
        if (platform::Rigidbody* body = collider->AttachedRigidbody())
            body->AddExplosionForce(power, position, 2.0f, 0.5f, platform::ForceMode::Impulse);
    }
}

void PermitKatana::Update() {
    // A free power: never in a release build.
    if (!platform::DebugPanel::IsEnabled() || !platform::Input::GetKeyDown(platform::KeyCode::B)) return;
    // Without an Abilities instance the key does nothing.
    if (Abilities* abilities = Abilities::instance()) abilities->PermitKatana();
}

}  // namespace qv

/*
 * Flies a pooled arrow frame by frame and settles it where it lands. Enabling resets the flight,
 * starts the return timer and subscribes Step to the static update signal; disabling unsubscribes
 * it. The trigger callback deals with mains: it records the main, raises the hit and ends the
 * flight. The solid collision callback deals mostly with surfaces and pins the arrow to the
 * contact point. Both steer Step through _stop and _stickToHitPoint, and targetMain carries the
 * trigger's result over to the collision callback.
 */
#include "game/abilities/ArrowMove.h"

#include <string>

#include "framework/detection/VActorExtension.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "game/abilities/projectiles/ProjectileHits.h"
#include "game/common/Yielders.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

// A pooled arrow is enabled again after landing, so the flags and colliders that a landing changes
// are put back here. Routines are stopped first, or a return timer left from an earlier use could
// end this flight early.
void ArrowMove::OnEnabled() {
    Cloneable::OnEnabled();
    StopAllRoutines();
    StartRoutine(ReturnAfter(_returnPoolAfter));
    _stop = false;
    SetKinematic(false);
    if (platform::Collider* trigger = _collider.Get()) trigger->SetEnabled(true);
    if (platform::Collider* solid = physicCol.Get()) solid->SetEnabled(true);
    _hitOnce = false;
    _stickToHitPoint = false;
    varnel::StaticUpdater::onUpdate.Add<&ArrowMove::Step>(*this);
}

void ArrowMove::OnDisabled() {
    Cloneable::OnDisabled();
    varnel::StaticUpdater::onUpdate.Remove<&ArrowMove::Step>(*this);
}

platform::Routine ArrowMove::ReturnAfter(float seconds) {
    co_await Yielders::Get(seconds);
    ReturnToPool();
}

void ArrowMove::ReturnToPool() {
    varnel::GOPoolMember* member = _goPoolMember.Get();
    if (!member) member = GetSceneObject()->GetComponent<varnel::GOPoolMember>();
    if (member) member->ReturnPool();
}

void ArrowMove::SetKinematic(bool kinematic) {
    if (auto* body = GetSceneObject()->GetComponent<platform::Rigidbody>()) body->SetIsKinematic(kinematic);
}

void ArrowMove::Step() {
    platform::Transform& transform = *GetTransform();
    // Runs before the stop check because landing on a surface sets _stop as well; below the check
    // the pin would not be applied.
    if (_stickToHitPoint) {
        transform.SetPosition(_hitPoint);
        projectiles::SetForward(transform, -_hitNormal);
    }
    if (_stop) return;
    // Scaled by frame time: a MoveSpeed of 20 over a 0.02 second frame moves 0.4 units.
    const float step = MoveSpeed * platform::Time::DeltaTime();
    if (platform::Transform* to = target.Get())
        transform.SetPosition(platform::Vector3::MoveTowards(transform.Position(), to->Position(), step));
    else
        transform.SetPosition(transform.Position() + transform.Forward() * step);
}

// Null stands for a missing main, key, blackboard or variable alike; callers take it as no body to
// stick to.
platform::Transform* ArrowMove::TargetedTransform() const {
    varnel::IMainBehaviour* main = targetMain.Get();
    const varnel::TransformCVK* key = _targetedTransformCVK.Get();
    varnel::IVariableBlackboard* blackboard = main ? varnel::VActorExtension::GetBlackboard(*main) : nullptr;
    if (!key || !blackboard) return nullptr;
    auto* variable = blackboard->Get<platform::Ref<platform::Transform>>(*key);
    return variable ? variable->Value().Get() : nullptr;
}

void ArrowMove::OnTriggerEnter(platform::Collider& other) {
    varnel::IMainBehaviour* main = projectiles::MainOn(&other);
    if (!main || main == Owner()) return;
    targetMain = main;
    projectiles::Feedback(_feedbackEvent.Get(), Owner());
    platform::Transform& own = *GetTransform();
    projectiles::RaiseHit(_physicalHitEvent.Get(), Applier(), Owner(), main, own.Position());
    // With the trigger off, one shot does not go on to hit further mains.
    if (platform::Collider* trigger = _collider.Get()) trigger->SetEnabled(false);
    _stop = true;
    const std::string& tag = other.Tag();
    // The hit above is raised for a main of any tag; the tag only decides whether the arrow goes
    // on to play its sound and stick.
    if ((tag != "Enemy" && tag != "Boss") || _hitOnce) return;
    _hitOnce = true;
    if (platform::Transform* user = UserTransform.Get()) {
        platform::RaycastHit hit;
        if (platform::Physics::Raycast(own.Position(), other.GetTransform()->Position() - user->Position(),
                                       hit))
            platform::Log::Message("Point of contact: " + hit.point.ToString());
    }
    if (platform::AudioSource* source = AudioSource.Get()) source->PlayOneShot(ArrowHitSound.Get());
    SetKinematic(true);
    if (platform::Transform* body = TargetedTransform()) {
        // As a child of the body the arrow follows its movement, which works because _stop already
        // keeps Step from moving it.
        own.SetParent(body, true);
        if (platform::Collider* solid = physicCol.Get()) solid->SetEnabled(false);
    }
}

void ArrowMove::OnCollisionEnter(const platform::Collision& collision) {
    platform::Collider* other = collision.collider.Get();
    varnel::IMainBehaviour* main = projectiles::MainOn(other);
    if (main && main != Owner()) {
        // Another main's solid collider is ignored until the trigger has recorded a main. After
        // that the arrow simply stops if there is a body transform, and otherwise sticks to the
        // contact point like on a surface.
        if (!targetMain) return;
        if (TargetedTransform()) {
            SetKinematic(true);
            _stop = true;
            return;
        }
    }
    // Keeps the arrow from sticking to the user that launched it.
    if (other && UserTransform && other->GetTransform() == UserTransform.Get()) return;
    _hitOnce = true;
    if (!collision.contacts.empty()) {
        _hitPoint = collision.contacts.front().point;
        _hitNormal = collision.contacts.front().normal;
    }
    _stickToHitPoint = true;
    SetKinematic(true);
    if (platform::Collider* solid = physicCol.Get()) solid->SetEnabled(false);
    _stop = true;
}

void ArrowMove::OnGameModeEnd(bool wasEnded) {
    Cloneable::OnGameModeEnd(wasEnded);
    if (IsInPool()) return;
    ReturnToPool();
    _stop = false;
    _hitOnce = false;
    if (platform::Collider* trigger = _collider.Get()) trigger->SetEnabled(true);
}

void ArrowMove::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // The game-mode base leaves its membership pointing at the template.
    map.RemapInPlace(_poolMember);
    map.RemapInPlace(_goPoolMember);
    map.RemapInPlace(physicCol);
    map.RemapInPlace(_collider);
    map.RemapInPlace(AudioSource);
}

}  // namespace qv

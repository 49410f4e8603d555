/*
 * Keeps the scene's one super ability for a button to start, and turns a boss laser towards its
 * target. Both turns share FlatLook, which ignores height, so they aim in the ground plane.
 */
#include "game/scripted/SuperAbility.h"

#include "game/scripted/Enemy.h"
#include "game/scripted/EnemyAbilitiesPivotHolder.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {
platform::Ref<SuperAbility>& TheSuperAbility() {
    static platform::Ref<SuperAbility> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}

platform::Quaternion FlatLook(const platform::Transform& from, const platform::Transform& to) {
    platform::Vector3 direction = to.Position() - from.Position();
    direction.y = 0.0f;
    // A target straight above or below leaves no direction, so the current rotation is kept: an
    // offset of (3, 5, 4) flattens to (3, 0, 4), while (0, 5, 0) flattens to zero.
    return direction.SqrMagnitude() > 0.0f ? platform::Quaternion::LookRotation(direction) : from.Rotation();
}
}  // namespace

SuperAbility* SuperAbility::instance() { return TheSuperAbility().Get(); }

void SuperAbility::Awake() {
    // The Ref reads empty once its object is destroyed, so an ability that awakes later can then
    // take the place.
    if (!TheSuperAbility()) TheSuperAbility() = this;
}

void SuperAbilityButton::Penetrate() {
    SuperAbility* super = SuperAbility::instance();
    if (!super) {
        platform::Log::Warning(SuperAbility::kNoSuperAbility, this);
        return;
    }
    super->StartRoutine(super->SuperAbilityCo());
}

void SquidBossLaserAbility::RotateToTargetDir() {
    if (platform::SceneObject* aim = targetToHit.Get())
        GetTransform()->SetRotation(FlatLook(*GetTransform(), aim->GetTransform()));
}

void SquidBossLaserAbility::RotateToTargetDirP(const platform::Transform& target) {
    platform::Transform& transform = *GetTransform();
    // The factor grows with frame time and exceeds 1 for any frame over about 1 ms: 0.02 s gives
    // 19.98.
    transform.SetRotation(platform::Quaternion::Slerp(transform.Rotation(), FlatLook(transform, target),
                                                      platform::Time::DeltaTime() * 999.0f));
}

void SquidBossLaserAbility::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_enemySc);
    map.RemapInPlace(_pivotSc);
    map.RemapInPlace(targetToHit);
    map.RemapInPlace(LaserBeamLeftPivot);
    map.RemapInPlace(LaserBeamRightPivot);
    map.RemapInPlace(targetToLaser);
    map.RemapInPlace(LaserRayPivot);
}

}  // namespace qv

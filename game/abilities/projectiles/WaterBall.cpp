/*
 * Moves a ball to a point over several frames, then replaces it with its landing effects. Throw
 * restarts ThrowRoutine, which flies the ball, clears its trail, places the effects at the target
 * and schedules the object's destruction.
 */
#include "game/abilities/projectiles/WaterBall.h"

#include "game/abilities/projectiles/ProjectileHits.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {
constexpr float kArrivalDistance = 0.4f;
constexpr float kSpillAngle = 30.0f;
constexpr float kLingering = 0.5f;
}  // namespace

void WaterBall::Throw(platform::Vector3 target) {
    StopAllRoutines();
    StartRoutine(ThrowRoutine(target));
}

platform::Routine WaterBall::ThrowRoutine(platform::Vector3 target) {
    platform::Transform& own = *GetTransform();
    float progress = 0.0f;
    const platform::Vector3 start = own.Position();
    while (progress < 1.0f) {
        own.SetPosition(start + (target - start) * platform::Mathf::Clamp01(_speedCurve.Evaluate(progress)));
        // Ends the flight early once close enough; the effects are placed at the target and not at
        // the ball, so this does not shift them.
        if (platform::Vector3::Distance(own.Position(), target) < kArrivalDistance) break;
        progress += platform::Time::DeltaTime() * _speed;
        co_await platform::NextFrame();
    }
    if (platform::ParticleSystem* particles = _waterBallParticleSystem.Get())
        particles->Stop(platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Height is dropped so that the direction given to the effects lies level.
    const platform::Vector3 forward(target.x - start.x, 0.0f, target.z - start.z);
    auto place = [&](platform::Template* effect) {
        if (!effect) return;
        platform::SceneObject* made = platform::Instantiate(effect, target, platform::Quaternion::identity);
        projectiles::SetForward(made->GetTransform(), forward);
    };
    place(_splashPrefab.Get());
    // Measured from straight up: a start 5 above and 1 aside gives about 11 degrees and no spill,
    // while 1 above and 5 aside gives about 79 degrees and spills.
    if (platform::Vector3::Angle(start - target, platform::Vector3::up) > kSpillAngle)
        place(_spillPrefab.Get());
    platform::Destroy(GetSceneObject(), kLingering);
}

void WaterBall::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_waterBallParticleSystem);
}

}  // namespace qv

/*
 * Lays a row of pooled fissures and, when LifeTime is above 0, arms them. Begin either places the
 * whole row in one call or hooks Step to the global update, which places one fissure per interval;
 * both ways go through Spawn and end in ReturnToPool. The return event of the pool member runs
 * Returned, which unhooks Step. Once a fissure is armed, its detector's enter event leads to
 * RaiseHit until the fissure goes back to its own pool.
 */
#include "game/abilities/projectiles/SpikeBehaviour.h"

#include "framework/foundation/devtools/VDebug.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "game/abilities/DamageAppliers.h"
#include "game/abilities/projectiles/ProjectileHits.h"
#include "game/common/Yielders.h"
#include "platform/math/Random.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {
// A fissure laid by a spike line always stays this long.
constexpr float kFissureLifetime = 2.0f;
constexpr float kNoiseScale = 0.01f;
}  // namespace

void SpikeBehaviour::Awake() {
    if (varnel::GOPoolMember* member = _member.Get())
        member->onReturnPool().Add<&SpikeBehaviour::Returned>(*this);
}

void SpikeBehaviour::OnValidDestroy() {
    if (varnel::GOPoolMember* member = _member.Get())
        member->onReturnPool().Remove<&SpikeBehaviour::Returned>(*this);
}

void SpikeBehaviour::Returned() { varnel::StaticUpdater::onUpdate.Remove<&SpikeBehaviour::Step>(*this); }

void SpikeBehaviour::ReturnToPool() {
    if (varnel::GOPoolMember* member = _member.Get()) member->ReturnPool();
}

void SpikeBehaviour::Begin() {
    counter = 0;
    // Step measures the first interval from here, so a timed line lays nothing at once.
    timeTemp = platform::Time::Time();
    if (TimeSpawn > 0.0f) {
        varnel::StaticUpdater::onUpdate.Add<&SpikeBehaviour::Step>(*this);
        return;
    }
    platform::Transform& own = *GetTransform();
    // With Number 4 and Frequency 2 the offsets along Direction are 0, 2 and 4; a Number of 1 or
    // less lays nothing.
    for (int i = 0; i < Number - 1; ++i) {
        if (UseObjectForward) Direction = own.Forward();
        const platform::Vector3 at = own.Position() + Direction * Frequency * static_cast<float>(i);
        Spawn(at);
        varnel::VDebug::Log("Spawned " + at.ToString());
    }
    ReturnToPool();
}

void SpikeBehaviour::Step() {
    if (counter >= Number - 1) ReturnToPool();
    const float now = platform::Time::Time();
    if (!(TimeSpawn > 0.0f && now > timeTemp + TimeSpawn)) return;
    platform::Transform& own = *GetTransform();
    if (UseObjectForward) {
        const platform::Vector3 right = own.Right();
        const platform::Vector3 wobble(right.x * platform::Random::Range(-Noise.x, Noise.x),
                                       right.y * platform::Random::Range(-Noise.y, Noise.y),
                                       right.z * platform::Random::Range(-Noise.z, Noise.z));
        // Each component of the right vector is scaled on its own, so for a line facing +z only
        // Noise.x counts: a value of 10 tilts Direction by up to 0.1 sideways, which grows to 0.6
        // at 6 units along the line.
        Direction = own.Forward() + wobble * kNoiseScale;
    }
    Spawn(own.Position() + Direction * Frequency * static_cast<float>(counter));
    ++counter;
    // The next interval runs from the frame that laid this fissure, so late frames add up instead
    // of being caught up.
    timeTemp = now;
}

void SpikeBehaviour::Spawn(platform::Vector3 position) {
    platform::Template* fx = FXSpawn.Get();
    if (!fx || !GOPool) return;
    platform::Transform& own = *GetTransform();
    platform::SceneObject* made =
        varnel::VPoolExtension::Retrieve(*GOPool, fx->Root(), position, own.Rotation());
    if (!made) return;
    if (Normal) projectiles::SetForward(made->GetTransform(), own.Forward());
    if (LifeTime <= 0.0f) return;
    if (auto* fissure = made->GetComponent<SpikeFissure>()) {
        // The line's own LifeTime is only a switch above: 1 and 5 both give the fissure these two
        // seconds.
        fissure->LifeTime = kFissureLifetime;
        // Begin switches the detector on and OnTriggerEnterMain compares against the owner, so
        // owner and applier must be in place first.
        fissure->SetOwner(CurrentAbilityUser());
        fissure->SetApplier(Applier());
        fissure->Begin();
    }
}

void SpikeBehaviour::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // The game-mode base leaves its membership pointing at the template.
    map.RemapInPlace(_poolMember);
    map.RemapInPlace(_member);
}

void SpikeFissure::Awake() {
    platform::SceneObject* detector = _detectorObject.Get();
    if (!detector) return;
    // Off until Begin, so a fissure that was placed but not armed reports nothing.
    detector->SetActive(false);
    _mainTriggerDetector = detector->GetComponent<MainTriggerDetector>();
    if (MainTriggerDetector* found = _mainTriggerDetector.Get())
        found->onTriggerEnterMain().Add<&SpikeFissure::OnTriggerEnterMain>(*this);
}

void SpikeFissure::OnValidDestroy() {
    if (MainTriggerDetector* found = _mainTriggerDetector.Get())
        found->onTriggerEnterMain().Remove<&SpikeFissure::OnTriggerEnterMain>(*this);
}

void SpikeFissure::Begin() {
    if (platform::SceneObject* detector = _detectorObject.Get()) detector->SetActive(true);
    StartRoutine(ReturnAfter(LifeTime));
}

platform::Routine SpikeFissure::ReturnAfter(float seconds) {
    co_await Yielders::Get(seconds);
    if (varnel::GOPoolMember* member = _goPoolMember.Get()) member->ReturnPool();
}

void SpikeFissure::OnReturnPool() {
    // Leaves a reused fissure unarmed until its next Begin.
    if (platform::SceneObject* detector = _detectorObject.Get()) detector->SetActive(false);
}

void SpikeFissure::OnTriggerEnterMain(varnel::IMainBehaviour* main) {
    if (!main || main == Owner()) return;
    projectiles::RaiseHit(_physicalHitEvent.Get(), Applier(), Owner(), main, GetTransform()->Position());
}

void SpikeFissure::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // The game-mode base leaves its membership pointing at the template.
    map.RemapInPlace(_poolMember);
    map.RemapInPlace(_goPoolMember);
    // This has to name the copy's own child, because Awake finds the detector through it;
    // _mainTriggerDetector therefore needs no entry here.
    map.RemapInPlace(_detectorObject);
}

}  // namespace qv

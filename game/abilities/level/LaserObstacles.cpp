/*
 * Runs beam obstacles that raycast from a set of points, draw each ray as a line and react to the
 * main a ray strikes. Both kinds share LaserBeams: entering fills its point list, and updates then
 * cast the beams or, while casting is off, fade them. The damaging kind switches casting with a
 * timer routine, then disables and hits what it strikes; the event-sending kind has no timer and
 * passes the main to a virtual hook and an event. One next-hit time per obstacle, shared by its
 * beams, limits both. Updates come from StaticUpdater, so entering subscribes and leaving must
 * unsubscribe.
 */
#include "game/abilities/level/LaserObstacles.h"

#include <string>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "game/common/Yielders.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace {

// Where the damaging beam's line ends when its unlimited ray meets nothing.
constexpr float kUnlimitedMissLength = 1000.0f;
// The event-sending beam's reach.
constexpr float kSenderRange = 200.0f;

// Does nothing if the source or the clip is unset, so an obstacle can go without either.
void PlayOnce(const LaserObstacleDataSet& data, platform::AudioClip* clip) {
    if (platform::AudioSource* source = data.AudioSource.Get(); source && clip) source->PlayOneShot(clip);
}

// Tests the tag on the main's own object; the event-sending kind tests the object of the move
// transform instead.
bool IsPlayer(varnel::IMainBehaviour& main) { return main.GetSceneObject()->CompareTag("Player"); }

}  // namespace

// Redirects the references to objects and components through the map; the two sound clips are not
// passed through it. A new reference of the first sort needs its own line here.
void LaserObstacleDataSet::RemapRefs(const platform::RefMap& map) {
    map.RemapInPlace(_moveTransform);
    map.RemapInPlace(AudioSource);
    map.RemapInPlace(_laserPointsGO);
}

void LaserObstacleManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallData(main, _laserObstacleDataSet);
    InstallData(main, _agentTargetingDataSet);
    InstallData(main, _agentTargetableDataSet);
    InstallDictionaryDataElement(main, "Power", _power);
}

void LaserObstacleManifest::RemapRefs(const platform::RefMap& map) {
    // The data set is a member, not a component, so the manifest has to pass the map on to it
    // after the base has used it.
    Cloneable::RemapRefs(map);
    _laserObstacleDataSet.RemapRefs(map);
}

namespace detail {

void LaserBeams::SetUp(const LaserObstacleDataSet& data, const platform::Object* context) {
    // Without this, entering a second time would add the same points again and cast each beam
    // twice.
    LaserPointsList.clear();
    platform::SceneObject* points = data.LaserPointsGO();
    if (!points) return;
    const platform::Transform& parent = points->GetTransform();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        platform::Transform* child = parent.GetChild(i);
        auto* line = child->GetSceneObject()->GetComponent<platform::LineRenderer>();
        if (!line) {
            platform::Log::Error(child->GetSceneObject()->Name() + " is a beam point without a line renderer",
                                 context);
            continue;
        }
        line->SetPositionCount(2);
        // The width the line has now is kept as its full width, the value CastOne grows it back
        // to.
        LaserPointsList.push_back({child, line, line->WidthMultiplier()});
    }
}

// Casts one ray, draws it from the point to the hit or to its full reach, and returns the main on
// the struck collider's object. Null means a lost point or line, a miss, or a hit on something
// without a main, such as a wall, which still cuts the beam short.
varnel::IMainBehaviour* LaserBeams::CastOne(LaserPoint& point, const LaserObstacleDataSet& data,
                                            float range) {
    platform::Transform* from = point.Transform.Get();
    platform::LineRenderer* line = point.LineRenderer.Get();
    if (!from || !line) return nullptr;
    const platform::Vector3 origin = from->Position();
    const platform::Vector3 forward = from->Forward();
    platform::RaycastHit hit;
    const bool hits = platform::Physics::Raycast(origin, forward, hit, range, data.BlockLayerMask().Value());
    // A ray that meets nothing draws its beam to its reach.
    const float reach = range == platform::Mathf::Infinity ? kUnlimitedMissLength : range;
    line->SetPositionCount(2);
    line->SetPosition(0, origin);
    line->SetPosition(1, hits ? hit.point : origin + forward * reach);
    // Closes a fraction of the gap to full width per frame. From 0 toward 0.2 with a speed of 5
    // and a frame of 0.02 seconds the factor is 0.1, so the width becomes 0.02, then 0.038.
    line->SetWidthMultiplier(platform::Mathf::Lerp(line->WidthMultiplier(), point.LineWidth,
                                                   data.LaserDissolveSpeed * platform::Time::DeltaTime()));
    platform::Collider* collider = hits ? hit.collider.Get() : nullptr;
    return collider ? collider->GetSceneObject()->GetComponent<varnel::IMainBehaviour>() : nullptr;
}

// Casts no ray, so a beam that is switched off strikes nothing even while its line is still
// visible. The end points stay where the last cast put them.
void LaserBeams::Fade(const LaserObstacleDataSet& data) {
    for (LaserPoint& point : LaserPointsList) {
        platform::LineRenderer* line = point.LineRenderer.Get();
        if (!line) continue;
        line->SetPositionCount(2);
        line->SetWidthMultiplier(platform::Mathf::Lerp(
            line->WidthMultiplier(), 0.0f, data.LaserDissolveSpeed * platform::Time::DeltaTime()));
    }
}

}  // namespace detail

void LaserObstacleCasting::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (varnel::EventSignalContainer* enable = _enableLaserEvent.Get())
        enable->Register<&LaserObstacleCasting::OnEnableLaserRequest>(*this);
    // The timer and the update both read this pointer, so it is looked up before either starts.
    // Without the data set the obstacle stays idle, though its enable event is already registered.
    _laserObstacleDataSet = Main()->TryGetDataSet<LaserObstacleDataSet>();
    if (!_laserObstacleDataSet) return;
    StartRoutine(LaserCastTimer());
    _beams.SetUp(*_laserObstacleDataSet, this);
    varnel::StaticUpdater::onUpdate.Add<&LaserObstacleCasting::OnUpdate>(*this);
    _follows = true;
}

void LaserObstacleCasting::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::EventSignalContainer* enable = _enableLaserEvent.Get())
        enable->Unregister<&LaserObstacleCasting::OnEnableLaserRequest>(*this);
    // The flag tells whether entering got as far as subscribing, so leaving removes just what was
    // added.
    if (_follows) varnel::StaticUpdater::onUpdate.Remove<&LaserObstacleCasting::OnUpdate>(*this);
    _follows = false;
}

void LaserObstacleCasting::OnEnableLaserRequest() {
    // The old timer must stop first: two running at once would both write _canCastLaser and break
    // the rhythm. The new one begins with a full on phase.
    StopAllRoutines();
    if (_laserObstacleDataSet) StartRoutine(LaserCastTimer());
}

// With 2 seconds on and 1 off, a cycle lasts 3 seconds and the electricity sound plays at the
// start of each on phase. The times are read anew in every cycle, so a changed value counts from
// the next wait.
platform::Routine LaserObstacleCasting::LaserCastTimer() {
    // One cycle after another for as long as the component runs, without a new routine per cycle.
    while (true) {
        _canCastLaser = true;
        PlayOnce(*_laserObstacleDataSet, _laserObstacleDataSet->ElectricitySoundClip.Get());
        co_await Yielders::Get(_laserObstacleDataSet->LaserIntervalTime());
        _canCastLaser = false;
        co_await Yielders::Get(_laserObstacleDataSet->LaserDisableIntervalTime());
    }
}

void LaserObstacleCasting::OnUpdate() {
    if (!_laserObstacleDataSet) return;
    if (!_canCastLaser) {
        _beams.Fade(*_laserObstacleDataSet);
        return;
    }
    _beams.Cast(*_laserObstacleDataSet, platform::Mathf::Infinity, [this](varnel::IMainBehaviour& main) {
        // The beams share this time, so when two strike in one frame the first one's hit blocks
        // the second. The strict comparison keeps that true even with a cooldown of 0.
        if (platform::Time::Time() > _nextDamageTime) Hit(main);
    });
}

void LaserObstacleCasting::Hit(varnel::IMainBehaviour& main) {
    // A hit at 10 seconds with a cooldown of 1.5 blocks further hits up to and including 11.5.
    _nextDamageTime = platform::Time::Time() + _laserObstacleDataSet->LaserDamageCooldown();
    // The disable is handed over before the hit event is raised, so listeners to the event run
    // with it already set.
    if (auto* receiver = main.TryGetDataSet<varnel::RodiDisableReceiverDataSet>())
        receiver->SetActiveDisablePrefab(DisablePrefab.Get());
    if (varnel::MainToMainEventSignalContainer* hit = _physicalHitEvent.Get()) {
        varnel::MainToMainInteractionArgs args;
        args.Source = Main();
        args.Target = &main;
        // The source point is the obstacle's own position, not the start of the beam that struck.
        args.PositionalEffectData.SourcePoint = GetTransform()->Position();
        hit->Raise(args);
    }
    PlayOnce(*_laserObstacleDataSet, _laserObstacleDataSet->ElectrocuteSoundClip.Get());
    if (IsPlayer(main))
        if (varnel::EventSignalContainer* feedback = _electrocuteFeedbackEvent.Get()) feedback->Raise();
}

void BaseLaserObstacleCasting::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // Nothing else here changes the flag, so it decides whether the obstacle casts or fades for as
    // long as it runs.
    if (_enabledAtEnter) _canCastLaser = true;
    LaserObstacleDataSet* data = _laserObstacleDataSet.GetDataSet(*Main());
    if (!data) return;
    _beams.SetUp(*data, this);
    varnel::StaticUpdater::onUpdate.Add<&BaseLaserObstacleCasting::OnUpdate>(*this);
    _follows = true;
}

void BaseLaserObstacleCasting::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_follows) varnel::StaticUpdater::onUpdate.Remove<&BaseLaserObstacleCasting::OnUpdate>(*this);
    _follows = false;
}

void BaseLaserObstacleCasting::OnUpdate() {
    LaserObstacleDataSet* data = _laserObstacleDataSet.Data();
    if (!data) return;
    if (!_canCastLaser) {
        _beams.Fade(*data);
        return;
    }
    _beams.Cast(*data, kSenderRange, [this, data](varnel::IMainBehaviour& main) {
        if (!(platform::Time::Time() > _nextDamageTime)) return;
        _nextDamageTime = platform::Time::Time() + data->LaserDamageCooldown();
        // The subclass hook runs before the authored event, and both fall under the same cooldown,
        // which has already been restarted.
        OnLaserHitMain(&main);
        _onLaserHit.Raise(Main(), &main);
    });
}

void EventSenderLaserObstacleCasting::OnLaserHitMain(varnel::IMainBehaviour* main) {
    BaseLaserObstacleCasting::OnLaserHitMain(main);
    platform::Transform* move = nullptr;
    // A main without movement data, or without a move transform, raises nothing.
    if (auto* movement = main ? main->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr)
        move = movement->MoveTransform();
    if (move && move->GetSceneObject()->CompareTag("Player"))
        if (varnel::EventSignalContainer* raised = _event.Get()) raised->Raise();
}

}  // namespace qv

/*
 * Keeps a state's authored settings apart from its runtime state, so that a copy takes over the
 * first and starts the second afresh.
 */
#pragma once

#include <vector>

#include "framework/character/data/ProximityDetectionData.h"
#include "framework/character/runner/DMRStates.h"
#include "framework/events/RodiEventField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace qv {

struct QVWashingMachineMindAuthored {
    varnel::KespDataSetGetter<varnel::RodiProximityDetectionDataSet> _proximityData;
    varnel::DMRPrefabRequester _prefabRequester;
    varnel::RodiEventField<varnel::DMREventArgs> _onFinishOrCancelMain;
    // Reset at each start of locomotion and ticked only while someone is near, so time spent alone
    // doesn't count.
    varnel::Timer _perSkillCooldown;
    platform::Ref<platform::SceneObject> _locomotionPrefab;
    std::vector<platform::Ref<platform::SceneObject>> _abilityPrefabs;
};

// Runs its locomotion main and, after a cooldown with someone near, a randomly chosen ability
// main, through the delegated main runner.
class QVWashingMachineMind : public platform::Cloneable<QVWashingMachineMind, varnel::MonoStateComponent>,
                             public QVWashingMachineMindAuthored {
  public:
    QVWashingMachineMind() = default;
    // _proximity, _currentRunning and _isLocomotion keep their defaults, so a copy doesn't believe
    // it is running the main of its source.
    QVWashingMachineMind(const QVWashingMachineMind& o) : Cloneable(o), QVWashingMachineMindAuthored(o) {}

    void RaiseLocomotion();
    // The index must lie within _abilityPrefabs; whatever runs is cancelled before the lookup.
    void RaiseAbility(int index);
    // The requested prefab, not a spawned instance; null once it has finished or been cancelled.
    platform::SceneObject* CurrentRunning() const { return _currentRunning.Get(); }
    bool IsLocomotion() const { return _isLocomotion; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    void OnFinishOrCancelMain(varnel::DMREventArgs args);
    void CancelRunning();

    varnel::RodiProximityDetectionDataSet* _proximity = nullptr;
    platform::Ref<platform::SceneObject> _currentRunning;
    // Stays true when locomotion ends by itself, so an ability can still follow.
    bool _isLocomotion = false;
};

}  // namespace qv

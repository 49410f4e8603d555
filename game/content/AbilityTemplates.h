#pragma once

#include <functional>
#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiBaseRoutineAbilityState.h"
#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/RodiMain.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

// Pooled ability templates: a main that runs one state with its manifest and goes back to its pool
// when it stops, and a timed ability on it; the levels' abilities and the ability tests build on them.
namespace qv {

struct TimedAbilityStateAuthored {
    // How long the ability runs; none waits no frame at all.
    float _duration = 0.0f;
};

// An ability that only takes its time.
class TimedAbilityState : public platform::Cloneable<TimedAbilityState, varnel::RodiBaseRoutineAbilityState>,
                          public TimedAbilityStateAuthored {
  public:
    TimedAbilityState() = default;
    TimedAbilityState(const TimedAbilityState& o) : Cloneable(o), TimedAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override {}
    platform::Routine AbilityDefinitionRoutine() override {
        if (_duration > 0.0f) co_await platform::Seconds(_duration);
    }
};

class AbilityMainManifest : public platform::Cloneable<AbilityMainManifest, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override { InstallData(main, data); }
    varnel::RodiGeneralAbilityDataSet data;
};

// The ability's main; its state asset pool stays out of the scene.
class AbilityMain : public platform::Cloneable<AbilityMain, varnel::RodiMain> {
  public:
    varnel::IScriptableObjectPool* SOPool() override { return nullptr; }
    varnel::IGameObjectPoolKeeper* GOPool() override { return nullptr; }
};

// A template whose main (an `AbilityMain` unless told otherwise) runs one state with its manifest
// and goes back to its pool when it stops; `build` sets them up before anything else is added.
template <class TManifest, class TState, class TMain = AbilityMain>
platform::Template* PooledStateTemplate(const std::string& name,
                                        const std::function<void(TManifest&, TState&)>& build) {
    platform::Template* made = platform::Template::Create(name);
    platform::SceneObject* root = made->Root();
    auto* member = root->AddComponent<varnel::GOPoolMember>();
    auto* main = root->AddComponent<TMain>();
    main->_blackboard = root->AddComponent<varnel::ConfigurableBlackboard>();
    main->_useDataSets = true;
    main->_stopActions = varnel::CustomMainStopActions::ReturnPool;
    main->_poolMember = member;
    auto* manifest = root->AddComponent<TManifest>();
    auto* state = root->AddComponent<TState>();
    main->_running = state;
    if (build) build(*manifest, *state);
    return made;
}

// A template whose main runs a timed ability and goes back to its pool when it stops.
inline platform::Template* AbilityTemplate(const std::string& name, float duration, bool autoStop,
                                           float autoStopDelay = 1.0f) {
    return PooledStateTemplate<AbilityMainManifest, TimedAbilityState>(
        name, [&](AbilityMainManifest&, TimedAbilityState& state) {
            state._duration = duration;
            state._autoStop = autoStop;
            state._autoStopDelay = autoStopDelay;
        });
}

}  // namespace qv

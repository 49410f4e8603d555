#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiBaseRoutineAbilityState.h"
#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/RodiMain.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/tests/TickingActor.h"
#include "framework/variables/GenericKey.h"
#include "game/abilities/AbilityHandlerState.h"
#include "game/abilities/AbilityTypeDataSet.h"
#include "game/abilities/AbilityUsageDataSet.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

// Pooled ability templates and the users that run them through an ability handler, shared by the
// ability tests and the ability benchmark.
namespace qv::testing {

// The frame the ability tests step by.
inline constexpr float kFrame = 0.02f;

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

// A character whose pool is the scene's keeper.
class AbilityUser : public platform::Cloneable<AbilityUser, varnel::testing::TickingActor> {
  public:
    varnel::IGameObjectPoolKeeper* GOPool() override { return pool; }
    varnel::IGameObjectPoolKeeper* pool = nullptr;
};

inline varnel::GenericKey* AbilityKey(const std::string& id) {
    return platform::DataAsset::Create<varnel::GenericKey>(id,
                                                           [&](varnel::GenericKey& key) { key.SetID(id); });
}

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

// What one user carries: its base body, its skills, its cooldown multiplier and movement.
struct UserRecords {
    AbilityUsageDataSet usage;
    AbilityTypeDataSet skills;
    varnel::RodiNumericAttributeDataSet cooldown{1.0f, 10.0f, 0.0f};
    varnel::RodiMovementDataSet movement;
};

struct UserParts {
    AbilityUser* user = nullptr;
    AbilityHandlerState* handler = nullptr;
};

// A user of `records` with one skill per given template, cooldown 2 each, and a base-body handler
// (not entered).
inline UserParts MakeUser(const std::string& name, varnel::IGameObjectPoolKeeper& keeper,
                          UserRecords& records, std::initializer_list<platform::Template*> skills) {
    platform::SceneObject* object = platform::SceneObject::Create(name);
    auto* user = object->AddComponent<AbilityUser>();
    user->pool = &keeper;
    user->SetVariableBlackboard(object->AddComponent<varnel::ConfigurableBlackboard>());
    user->InitializeIfNot();
    for (platform::Template* skill : skills) {
        Ability& ability = records.skills._abilities.emplace_back();
        ability.AbilityPrefab = skill;
        ability.AbilityCooldown = 2.0f;
    }
    varnel::MBDataSetManifest::InstallDictionaryDataElement(*user, "BaseBody", records.usage);
    varnel::MBDataSetManifest::InstallDictionaryDataElement(*user, "Skill", records.skills);
    varnel::MBDataSetManifest::InstallDictionaryDataElement(*user, "CooldownMultiplier", records.cooldown);
    varnel::MBDataSetManifest::InstallData(*user, records.movement);
    records.usage.SetAbilityMode("Skill");
    auto* handler = platform::SceneObject::Create(name + " Handler")->AddComponent<AbilityHandlerState>();
    handler->_cooldownAttKey = AbilityKey("CooldownMultiplier");
    return {user, handler};
}

// The keeper every user takes its ability mains from.
inline varnel::PMDefaultHandledGameObjectPool* MakeKeeper() {
    auto* keeper =
        platform::SceneObject::Create("Keeper")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
    keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
    return keeper;
}

}  // namespace qv::testing

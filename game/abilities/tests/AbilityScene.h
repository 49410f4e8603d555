#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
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
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/content/AbilityTemplates.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

// The users that run the content kit's pooled ability templates through an ability handler, shared by
// the ability tests and the ability benchmark.
namespace qv::testing {

// The frame the ability tests step by.
inline constexpr float kFrame = 0.02f;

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

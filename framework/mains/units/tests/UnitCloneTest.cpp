#include <gtest/gtest.h>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/units/StateDirectorUnit.h"
#include "framework/mains/units/VizizozUnit.h"
#include "framework/states/EffectState.h"
#include "framework/states/library/EmptyState.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

class Chill : public platform::Cloneable<Chill, EffectState> {};

// Authored fields that point outside the template keep their values in a clone; those that point
// into it follow the clone; run-time state starts fresh.
class UnitCloneTest : public platform::testing::WorldFixture {
  protected:
    static GenericKey* Key(const std::string& id) {
        return platform::DataAsset::Create<GenericKey>(id, [&](GenericKey& k) { k._id = id; });
    }

    platform::Template* prefab = platform::Template::Create("Turret");
    SceneObject* outside = SceneObject::Create("Outside");
};

TEST_F(UnitCloneTest, AStateRunningUnitCarriesEveryAuthoredFieldAndNoneOfItsRun) {
    auto* unit = prefab->Root()->AddComponent<VizizozUnit>();
    auto* member = prefab->Root()->AddComponent<GOPoolMember>();
    auto* running = prefab->Root()->AddComponent<EmptyState>();
    auto* once = outside->AddComponent<EmptyState>();
    auto* soKey = platform::DataAsset::Create<IScriptableObjectPoolCVK>("SOPool");
    auto* goKey = platform::DataAsset::Create<IGameObjectPoolKeeperCVK>("GOPool");
    auto* appKey = platform::DataAsset::Create<BlackboardKey>("App");
    unit->_tagSetup = {"metal"};
    unit->_poolMember = member;
    unit->_canDebug = true;
    unit->_soPool.Key = soKey;
    unit->_soPool.BlackboardKey = appKey;
    unit->_goPool.Key = goKey;
    unit->_mainTransform = &outside->GetTransform();
    unit->_initializeState = once;
    unit->_runningState = running;
    unit->PreparePrefabData();
    unit->AddEffect(platform::DataAsset::Create<Chill>("Chill"));

    SceneObject* clone = platform::Instantiate(prefab);
    auto* copy = clone->GetComponent<VizizozUnit>();
    EXPECT_EQ(copy->_tagSetup, unit->_tagSetup);
    EXPECT_EQ(copy->_poolMember.Get(), clone->GetComponent<GOPoolMember>());
    EXPECT_TRUE(copy->_canDebug);
    EXPECT_EQ(copy->_soPool.Key.Get(), soKey);
    EXPECT_EQ(copy->_soPool.BlackboardKey.Get(), appKey);
    EXPECT_TRUE(copy->_soPool.ShouldGlobal());
    EXPECT_EQ(copy->_goPool.Key.Get(), goKey);
    EXPECT_EQ(copy->_mainTransform.Get(), &outside->GetTransform());
    EXPECT_EQ(copy->_initializeState.Get(), once);
    EXPECT_EQ(copy->_runningState.Get(), clone->GetComponent<EmptyState>());
    EXPECT_TRUE(copy->Tags().empty());
    EXPECT_TRUE(copy->Effects().empty());
}

TEST_F(UnitCloneTest, AStateDirectorCarriesItsGroupsIntoTheClone) {
    auto* director = prefab->Root()->AddComponent<StateDirectorUnit>();
    auto* inside = prefab->Root()->AddComponent<EmptyState>();
    auto* away = outside->AddComponent<EmptyState>();
    GenericKey* idle = Key("Idle");
    director->_initialBeginKey = idle;
    director->_stateSetup = {{idle, {inside, away}}};
    director->_initializeState = inside;

    SceneObject* clone = platform::Instantiate(prefab);
    auto* copy = clone->GetComponent<StateDirectorUnit>();
    EXPECT_EQ(copy->InitialBeginKey(), idle);
    ASSERT_EQ(copy->_stateSetup.size(), 1u);
    EXPECT_EQ(copy->_stateSetup[0].Key.Get(), idle);
    EXPECT_EQ(copy->_stateSetup[0].RunningStates,
              (std::vector<platform::Ref<MonoStateComponent>>{clone->GetComponent<EmptyState>(), away}));
    EXPECT_EQ(copy->_initializeState.Get(), clone->GetComponent<EmptyState>());
    EXPECT_EQ(copy->CurrentKey(), nullptr);
}

}  // namespace
}  // namespace varnel

/*
 * Checks which fields a component keeps when its template is instantiated. Each test adds
 * components to the template, fills their authored fields, changes some run-time state as well,
 * then makes a copy and compares it field by field. References lead to objects outside the
 * template, so the copy must hold the very same pointers; a reference inside it would be moved to
 * the copy's own parts and could not be compared this way. Fields are named one by one, so a new
 * authored field is covered only once it is added to both the setup and the checks.
 */
#include <gtest/gtest.h>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/ConfiguredUpdateHandler.h"
#include "framework/mains/application/GameObjectPoolAdder.h"
#include "framework/mains/application/GameObjectPoolOverrider.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::StillActor;

// Every authored field of a template's component is set to point outside the template, so its
// clone must hold the very same values; run-time state is set too, and the clone must not hold it.
class TemplateCloneTest : public platform::testing::WorldFixture {
  protected:
    template <class T>
    T* AddToTemplate() {
        // Goes on the root object, because the clone is searched with GetComponent on its top
        // object.
        return prefab->Root()->AddComponent<T>();
    }
    template <class T>
    T* CloneOf() {
        // Each call makes a new instance of the whole template and hands back one component of it.
        // A test that compares two components of the same copy has to instantiate by itself, as
        // the pool test does.
        return platform::Instantiate(prefab)->GetComponent<T>();
    }
    static GenericKey* Key(const std::string& id) {
        return platform::DataAsset::Create<GenericKey>(id, [&](GenericKey& key) { key._id = id; });
    }

    platform::Template* prefab = platform::Template::Create("Enemy");
    SceneObject* outside = SceneObject::Create("Outside");
};

TEST_F(TemplateCloneTest, AnActorCarriesEveryAuthoredFieldOfItsMainAndItself) {
    auto* actor = AddToTemplate<StillActor>();
    GenericKey* tag = Key("Tag");
    GenericKey* archetype = Key("Archetype");
    auto* transformKey = platform::DataAsset::Create<TransformCVK>("Mover");
    // An actor is accepted here as well as a relation object, since the field takes anything that
    // can answer for a relation.
    auto* relation = outside->AddComponent<StillActor>();
    auto* soPool = outside->AddComponent<GeneralScriptableObjectPool>();
    auto* goPool = outside->AddComponent<PMDefaultHandledGameObjectPool>();
    auto* board = outside->AddComponent<ConfigurableBlackboard>();
    auto* poolMember = outside->AddComponent<GOPoolMember>();
    auto* handler = outside->AddComponent<ConfiguredUpdateHandler>();

    // Flags are set to true, and pointers to real objects, because a field left at its default
    // would match in the copy even if cloning had dropped it.
    actor->_useDataSets = true;
    actor->_dataSetManifestGO = outside;
    actor->_groupTags = {tag};
    actor->_archetypeID = archetype;
    actor->_configuredUpdateHandler = handler;
    actor->_tagKeys = {tag, archetype};
    actor->_canDebug = true;
    actor->_relationObject = relation;
    actor->_movementTransform = &outside->GetTransform();
    actor->_movementTransformCVK = transformKey;
    actor->_overridePools = true;
    actor->_soPool = soPool;
    actor->_goPool = goPool;
    actor->_varnelVariableBlackboard = board;
    actor->_poolMember = poolMember;
    // From here on it is run-time state and not authored data: this tag and the direction {1, 0,
    // 0} must be missing from the copy.
    actor->AddTag("Running");
    actor->SetMoveDirection({1, 0, 0});

    auto* copy = CloneOf<StillActor>();
    // The checks below read through `copy`, so a missing component has to end the test here.
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->_useDataSets);
    // Get gives the raw pointer, so this and the checks like it compare identity: the same object,
    // not one with equal content.
    EXPECT_EQ(copy->_dataSetManifestGO.Get(), outside);
    EXPECT_EQ(copy->_groupTags, actor->_groupTags);
    EXPECT_EQ(copy->_archetypeID.Get(), archetype);
    EXPECT_EQ(copy->_configuredUpdateHandler.Get(), handler);
    EXPECT_EQ(copy->_tagKeys, actor->_tagKeys);
    EXPECT_TRUE(copy->_canDebug);
    EXPECT_EQ(copy->_relationObject.Get(), relation);
    EXPECT_EQ(copy->_movementTransform.Get(), &outside->GetTransform());
    EXPECT_EQ(copy->_movementTransformCVK.Get(), transformKey);
    EXPECT_TRUE(copy->_overridePools);
    EXPECT_EQ(copy->_soPool.Get(), soPool);
    EXPECT_EQ(copy->_goPool.Get(), goPool);
    EXPECT_EQ(copy->_varnelVariableBlackboard.Get(), board);
    EXPECT_EQ(copy->_poolMember.Get(), poolMember);

    // Empty although `_tagKeys` arrived with both keys: the set of tags is kept apart from that
    // list, and "Running" stayed with the template.
    EXPECT_TRUE(copy->Tags().empty());
    EXPECT_TRUE(copy->MoveDirection().ExactlyEquals({0, 0, 0}));
    EXPECT_FALSE(copy->IsInitialized());
}

TEST_F(TemplateCloneTest, PoolScriptsCarryEveryAuthoredField) {
    auto* adder = AddToTemplate<GameObjectPoolAdder>();
    auto* overrider = AddToTemplate<GameObjectPoolOverrider>();
    auto* poolMember = outside->AddComponent<GOPoolMember>();
    SceneObject* pooled = SceneObject::Create("Pooled");
    auto* signal = platform::DataAsset::Create<EventSignalContainer>("Declare");
    auto* keeperKey = platform::DataAsset::Create<IGameObjectPoolKeeperCVK>("Keeper");

    adder->_prefab = pooled;
    adder->_initiallyAdded = {outside};
    adder->_initiallyGeneratedCount = 3;
    adder->_registerEvent = signal;
    // The key sits one level down, inside the `_gameObjectPool` member, so this covers a nested
    // field too.
    adder->_gameObjectPool.Key = keeperKey;
    overrider->_pooled = true;
    overrider->_poolMember = poolMember;
    overrider->_canDebug = true;
    // The entry itself is copied into the clone's own list, while the transform and prefab it
    // names still lie outside the template.
    overrider->_poolSetupList = {PoolInfo{&outside->GetTransform(), pooled, {}, 2}};
    // Run-time state on the template, set through calls; the copy must report neither a win nor a
    // running game mode.
    overrider->SetIsGameModeWin(true);
    overrider->OnGameModeStart(false);

    // Both components sit on the same root, so one copy serves both groups of checks.
    SceneObject* copy = platform::Instantiate(prefab);
    auto* adderCopy = copy->GetComponent<GameObjectPoolAdder>();
    EXPECT_EQ(adderCopy->_prefab.Get(), pooled);
    EXPECT_EQ(adderCopy->_initiallyAdded, adder->_initiallyAdded);
    EXPECT_EQ(adderCopy->_initiallyGeneratedCount, 3);
    EXPECT_EQ(adderCopy->_registerEvent.Get(), signal);
    EXPECT_EQ(adderCopy->_gameObjectPool.Key.Get(), keeperKey);

    auto* overriderCopy = copy->GetComponent<GameObjectPoolOverrider>();
    EXPECT_TRUE(overriderCopy->_pooled);
    EXPECT_EQ(overriderCopy->_poolMember.Get(), poolMember);
    EXPECT_TRUE(overriderCopy->_canDebug);
    // Ends the test on a wrong size, because element 0 is read next.
    ASSERT_EQ(overriderCopy->_poolSetupList.size(), 1u);
    EXPECT_EQ(overriderCopy->_poolSetupList[0].Prefab.Get(), pooled);
    EXPECT_EQ(overriderCopy->_poolSetupList[0].InitialCount, 2);
    EXPECT_FALSE(overriderCopy->IsGameModeWin());
    EXPECT_FALSE(overriderCopy->IsGameModeRunning());
}

}  // namespace
}  // namespace varnel

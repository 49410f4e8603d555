/*
 * Sets the authored fields of a main on a template, clones the template and compares the copy
 * field by field. Some references lead to an object outside the template and must stay the same,
 * others lead to components on the template's root and must become the clone's own.
 */
#include <gtest/gtest.h>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/RodiMain.h"
#include "framework/states/library/EmptyState.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

// Authored fields that point outside the template keep their values in a clone; those that point
// into it follow the clone; run-time state starts fresh.
class CustomMainCloneTest : public platform::testing::WorldFixture {
  protected:
    platform::Template* prefab = platform::Template::Create("Hero");
    // A live object that is not part of the template, so references to it have nothing to be
    // redirected to.
    SceneObject* outside = SceneObject::Create("Outside");
};

TEST_F(CustomMainCloneTest, ACharacterMainCarriesEveryAuthoredFieldAndNoneOfItsRun) {
    auto* main = prefab->Root()->AddComponent<RodiMain>();
    auto* board = outside->AddComponent<ConfigurableBlackboard>();
    auto* tag = platform::DataAsset::Create<GenericKey>("Hero", [](GenericKey& k) { k._id = "Hero"; });
    auto* running = prefab->Root()->AddComponent<EmptyState>();
    auto* once = outside->AddComponent<EmptyState>();
    auto* member = prefab->Root()->AddComponent<GOPoolMember>();
    main->_blackboard = board;
    main->_useCustomMovementTransform = true;
    main->_customMovementTransform = &outside->GetTransform();
    main->_canDebug = true;
    main->_stopActions = CustomMainBehaviour::StopActions::ReturnPool;
    main->_poolMember = member;
    main->_beginOnStart = true;
    main->_initialize = once;
    main->_running = running;
    main->_tagList = {tag};
    // Prepares the template before the cloning, so that the unprepared state of the copy is a real
    // result.
    main->PreparePrefabData();

    SceneObject* clone = platform::Instantiate(prefab);
    auto* copy = clone->GetComponent<RodiMain>();
    EXPECT_EQ(copy->_blackboard.Get(), board);
    EXPECT_TRUE(copy->_useCustomMovementTransform);
    EXPECT_EQ(copy->_customMovementTransform.Get(), &outside->GetTransform());
    EXPECT_TRUE(copy->_canDebug);
    EXPECT_EQ(copy->_stopActions, CustomMainBehaviour::StopActions::ReturnPool);
    // Has to be the clone's own member: one that still named the template's would return the wrong
    // object to the pool.
    EXPECT_EQ(copy->_poolMember.Get(), clone->GetComponent<GOPoolMember>());
    EXPECT_TRUE(copy->_beginOnStart);
    EXPECT_EQ(copy->_initialize.Get(), once);
    EXPECT_EQ(copy->_running.Get(), clone->GetComponent<EmptyState>());
    // The tag is a shared asset, so both lists hold the same key.
    EXPECT_EQ(copy->_tagList, main->_tagList);
    EXPECT_FALSE(copy->IsDataPrepared()) << "the template's preparation stays with the template";
    // Adding a tag needs prepared data, so the error confirms through behaviour what the flag
    // above reports.
    EXPECT_THROW(copy->AddTag("early"), platform::UsageError);
}

}  // namespace
}  // namespace varnel

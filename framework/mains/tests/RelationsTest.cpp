/*
 * Exercises links between relation objects: single lookups by key, walks along a stack of keys,
 * definitions that pair a start with such a stack, and cloning. The fixture builds a ring in which
 * actor i, blackboard i and relation object i belong together, and following `next` leads from i
 * to (i + 1) % 3. Expected results can be worked out from that: two links from 0 land on 2, two
 * links from 1 land on 0. Tests that need a broken or separate shape edit a setup list before
 * first use or add scene objects of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/mains/RelationObject.h"
#include "framework/mains/RelationStackDefinition.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using testing::StillActor;

// Three actors in a ring: each one's relation object links the next under `next`.
class RelationsTest : public platform::testing::WorldFixture {
  protected:
    RelationsTest() {
        for (int i = 0; i < 3; ++i) {
            auto* object = platform::SceneObject::Create("A" + std::to_string(i));
            actors.push_back(object->AddComponent<StillActor>());
            actors.back()->SetVariableBlackboard(&boards[i]);
            relations.push_back(object->AddComponent<RelationObject>());
            relations.back()->_mainObject = actors.back();
        }
        // Needs a loop of its own: relation 0 links to relation 1 and relation 2 back to relation
        // 0, so all three must exist before the first link is made.
        for (int i = 0; i < 3; ++i)
            relations[i]->_relationSetupList.push_back({next, relations[(i + 1) % 3]});
    }

    RelationKey* next = platform::DataAsset::Create<RelationKey>("Next");
    RelationKey* other = platform::DataAsset::Create<RelationKey>("Other");
    testing::FieldBlackboard boards[3];
    std::vector<StillActor*> actors;
    std::vector<RelationObject*> relations;
};

TEST_F(RelationsTest, RelationObjectInitialisesItselfOnFirstUse) {
    RelationObject& first = *relations[0];
    EXPECT_FALSE(first.IsInitialized());
    // Asking for the owner is the first use; no InitializeIfNot comes before it, so the flag
    // checked next can only have been set by this getter.
    EXPECT_EQ(first.OwnerMain(), actors[0]);
    EXPECT_TRUE(first.IsInitialized());
    EXPECT_EQ(first.OwnerActor(), actors[0]);
    EXPECT_EQ(first.OwnerUnit(), nullptr);
    EXPECT_TRUE(first.ContainsKey(*next));
    EXPECT_FALSE(first.ContainsKey(*other));
    EXPECT_EQ(first.GetRelation(*next), relations[1]);
    // A single lookup answers an unknown key with null, whereas GetLinkedRelation throws when the
    // same key stands in a stack.
    EXPECT_EQ(first.GetRelation(*other), nullptr);
}

TEST_F(RelationsTest, TwoRelationsUnderOneKeyLeaveTheObjectUninitialised) {
    // The fixture already listed `next` for relation 0, so a second entry with another target
    // makes the key ambiguous. It is added before first use, because the setup list is read at
    // initialisation.
    relations[0]->_relationSetupList.push_back({next, relations[2]});
    EXPECT_THROW(relations[0]->InitializeIfNot(), platform::DuplicateKeyError);
    EXPECT_FALSE(relations[0]->IsInitialized());
}

TEST_F(RelationsTest, LinkedRelationFollowsTheKeysInOrder) {
    const RelationStack none;
    const RelationStack twoLinks{next, next};
    EXPECT_EQ(&relations[0]->GetLinkedRelation(none), relations[0]);
    // The second object is reached before anything asked it, and initialises itself.
    EXPECT_EQ(&relations[0]->GetLinkedRelation(twoLinks), relations[2]);
    // An actor answers through its relation object.
    EXPECT_EQ(&actors[1]->GetLinkedRelation(twoLinks), relations[0]);
    EXPECT_EQ(&actors[1]->GetLinkedRelation(none), relations[1]);
    // The first link, 0 to 1, exists; the walk fails at the second, since relation 1 has nothing
    // under `other`. A null key ends in the same error type, not in a null reference error.
    const RelationStack broken{next, other};
    EXPECT_THROW(relations[0]->GetLinkedRelation(broken), platform::KeyNotFoundError);
    const RelationStack unset{nullptr};
    EXPECT_THROW(relations[0]->GetLinkedRelation(unset), platform::KeyNotFoundError);
}

TEST_F(RelationsTest, StackDefinitionsReachTheRelationAndItsOwnerActorsBlackboard) {
    auto* definition = platform::SceneObject::Create("Stack")->AddComponent<RelationStackDefinition>();
    definition->_relationObject = relations[0];
    definition->_relationStack = {next, next};
    // Without an argument the walk starts at `_relationObject` (0 to 1 to 2); a given start takes
    // its place (1 to 2 to 0).
    EXPECT_EQ(&definition->GetRelation(), relations[2]);
    EXPECT_EQ(&definition->GetRelation(*relations[1]), relations[0]);
    EXPECT_EQ(&definition->GetBlackboard(), &boards[2]);

    ExactRelationStackDefinitionSetup exact{{next}};
    EXPECT_EQ(&exact.GetRelation(*relations[2]), relations[0]);
    EXPECT_EQ(&exact.GetBlackboard(*relations[2]), &boards[0]);
}

TEST_F(RelationsTest, StackDefinitionsFailOnABrokenStart) {
    auto* definition = platform::SceneObject::Create("Stack")->AddComponent<RelationStackDefinition>();
    EXPECT_THROW(definition->GetRelation(), platform::NullReferenceError);
    // A relation object that speaks for no main has no owner actor to give a blackboard.
    auto* ownerless = platform::SceneObject::Create("Loose")->AddComponent<RelationObject>();
    definition->_relationObject = ownerless;
    // The stack is empty, so the start itself is the result and no owner is needed. Only the
    // further step from relation to actor to blackboard fails.
    EXPECT_EQ(&definition->GetRelation(), ownerless);
    EXPECT_THROW(definition->GetBlackboard(), platform::NullReferenceError);
    EXPECT_THROW(ExactRelationStackDefinitionSetup{}.GetBlackboard(*ownerless), platform::NullReferenceError);
}

TEST_F(RelationsTest, AnInstantiatedRelationPointsIntoItsCopy) {
    auto* root = platform::SceneObject::Create("Template");
    auto* actor = root->AddComponent<StillActor>();
    auto* relation = root->AddComponent<RelationObject>();
    relation->_mainObject = actor;
    relation->_relationSetupList.push_back({next, relation});
    auto* stack = root->AddComponent<RelationStackDefinition>();
    stack->_relationObject = relation;
    // Initialises the template's relation before the copy is made, so the check below shows that a
    // finished initialisation is not carried over.
    EXPECT_EQ(relation->OwnerMain(), actor);

    platform::SceneObject* copy = platform::Instantiate(root);
    auto* copiedRelation = copy->GetComponent<RelationObject>();
    EXPECT_FALSE(copiedRelation->IsInitialized());
    EXPECT_EQ(copiedRelation->OwnerMain(), copy->GetComponent<StillActor>());
    // The template's link to itself has become the copy's link to itself: references inside the
    // instantiated root are moved to the matching components of the copy.
    EXPECT_EQ(copiedRelation->GetRelation(*next), copiedRelation);
    EXPECT_EQ(&copy->GetComponent<RelationStackDefinition>()->GetRelation(), copiedRelation);
}

}  // namespace
}  // namespace varnel

/*
 * Tests relation objects and stack definitions on three actors linked in a ring, so that a walk of
 * known length must end at a known object. The fixture sets authored fields only and initialises
 * nothing, which leaves the first use to each test. Most expectations compare addresses, because
 * it matters which object is reached and not merely that one is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/mains/relations/RelationStackDefinition.h"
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
        // Each actor gets its own board, so the address of a blackboard tells whose it is.
        for (int i = 0; i < 3; ++i) {
            auto* object = platform::SceneObject::Create("A" + std::to_string(i));
            actors.push_back(object->AddComponent<StillActor>());
            actors.back()->SetVariableBlackboard(&boards[i]);
            relations.push_back(object->AddComponent<RelationObject>());
            relations.back()->_mainObject = actors.back();
        }
        // A second loop, because a link needs its target to exist. The remainder closes the ring:
        // 0 links to 1, 1 to 2 and 2 to 0.
        for (int i = 0; i < 3; ++i)
            relations[i]->_relationSetupList.push_back({next, relations[(i + 1) % 3]});
    }

    // Member initialisers run before the constructor body, which already uses this key and the
    // boards.
    RelationKey* next = platform::DataAsset::Create<RelationKey>("Next");
    RelationKey* other = platform::DataAsset::Create<RelationKey>("Other");
    testing::FieldBlackboard boards[3];
    std::vector<StillActor*> actors;
    std::vector<RelationObject*> relations;
};

TEST_F(RelationsTest, RelationObjectInitialisesItselfOnFirstUse) {
    RelationObject& first = *relations[0];
    EXPECT_FALSE(first.IsInitialized());
    // The first query, and the one that loads the authored relations.
    EXPECT_EQ(first.OwnerMain(), actors[0]);
    EXPECT_TRUE(first.IsInitialized());
    EXPECT_EQ(first.OwnerActor(), actors[0]);
    // The actor offers no unit interface, so the owner unit stays null while main and actor are
    // set.
    EXPECT_EQ(first.OwnerUnit(), nullptr);
    EXPECT_TRUE(first.ContainsKey(*next));
    EXPECT_FALSE(first.ContainsKey(*other));
    EXPECT_EQ(first.GetRelation(*next), relations[1]);
    EXPECT_EQ(first.GetRelation(*other), nullptr);
}

TEST_F(RelationsTest, TwoRelationsUnderOneKeyLeaveTheObjectUninitialised) {
    // The ring has already put relations[1] under this key, so the second entry collides.
    relations[0]->_relationSetupList.push_back({next, relations[2]});
    EXPECT_THROW(relations[0]->InitializeIfNot(), platform::DuplicateKeyError);
    // The flag is set at the very end of initialisation, which the exception never reaches.
    EXPECT_FALSE(relations[0]->IsInitialized());
}

TEST_F(RelationsTest, LinkedRelationFollowsTheKeysInOrder) {
    const RelationStack none;
    // Two steps lead from relations[0] over 1 to 2, and from actors[1] over 2 to 0.
    const RelationStack twoLinks{next, next};
    EXPECT_EQ(&relations[0]->GetLinkedRelation(none), relations[0]);
    // The second object is reached before anything asked it, and initialises itself.
    EXPECT_EQ(&relations[0]->GetLinkedRelation(twoLinks), relations[2]);
    // An actor answers through its relation object.
    EXPECT_EQ(&actors[1]->GetLinkedRelation(twoLinks), relations[0]);
    EXPECT_EQ(&actors[1]->GetLinkedRelation(none), relations[1]);
    // The first step reaches relations[1]; the second finds nothing under the other key and
    // throws.
    const RelationStack broken{next, other};
    EXPECT_THROW(relations[0]->GetLinkedRelation(broken), platform::KeyNotFoundError);
    // A stack of one unset key, not an empty stack, which would return the start.
    const RelationStack unset{nullptr};
    EXPECT_THROW(relations[0]->GetLinkedRelation(unset), platform::KeyNotFoundError);
}

TEST_F(RelationsTest, StackDefinitionsReachTheRelationAndItsOwnerActorsBlackboard) {
    auto* definition = platform::SceneObject::Create("Stack")->AddComponent<RelationStackDefinition>();
    definition->_relationObject = relations[0];
    definition->_relationStack = {next, next};
    // From the authored start 0 the two links reach 2; from the override 1 in the next check they
    // reach 0.
    EXPECT_EQ(&definition->GetRelation(), relations[2]);
    EXPECT_EQ(&definition->GetRelation(*relations[1]), relations[0]);
    // The walk ends at relations[2], whose owner actor was given boards[2].
    EXPECT_EQ(&definition->GetBlackboard(), &boards[2]);

    // The inner braces make a stack of one key, so a start at relations[2] reaches relations[0].
    ExactRelationStackDefinitionSetup exact{{next}};
    EXPECT_EQ(&exact.GetRelation(*relations[2]), relations[0]);
    EXPECT_EQ(&exact.GetBlackboard(*relations[2]), &boards[0]);
}

TEST_F(RelationsTest, StackDefinitionsFailOnABrokenStart) {
    auto* definition = platform::SceneObject::Create("Stack")->AddComponent<RelationStackDefinition>();
    // Neither start nor stack is authored yet; the missing start alone makes this throw.
    EXPECT_THROW(definition->GetRelation(), platform::NullReferenceError);
    // A relation object that speaks for no main has no owner actor to give a blackboard.
    auto* ownerless = platform::SceneObject::Create("Loose")->AddComponent<RelationObject>();
    definition->_relationObject = ownerless;
    // The stack is still empty, so the walk ends where it starts and only the blackboard can fail.
    EXPECT_EQ(&definition->GetRelation(), ownerless);
    EXPECT_THROW(definition->GetBlackboard(), platform::NullReferenceError);
    EXPECT_THROW(ExactRelationStackDefinitionSetup{}.GetBlackboard(*ownerless), platform::NullReferenceError);
}

TEST_F(RelationsTest, AnInstantiatedRelationPointsIntoItsCopy) {
    auto* root = platform::SceneObject::Create("Template");
    auto* actor = root->AddComponent<StillActor>();
    auto* relation = root->AddComponent<RelationObject>();
    relation->_mainObject = actor;
    // Linked to itself, so that after copying the target must be the copy and a reference left on
    // the template would show.
    relation->_relationSetupList.push_back({next, relation});
    auto* stack = root->AddComponent<RelationStackDefinition>();
    stack->_relationObject = relation;
    // Initialises the template before it is copied, so the check below proves that this state is
    // not taken over.
    EXPECT_EQ(relation->OwnerMain(), actor);

    platform::SceneObject* copy = platform::Instantiate(root);
    auto* copiedRelation = copy->GetComponent<RelationObject>();
    EXPECT_FALSE(copiedRelation->IsInitialized());
    // This query initialises the copy from its remapped references, so the owner is the actor on
    // the copied object.
    EXPECT_EQ(copiedRelation->OwnerMain(), copy->GetComponent<StillActor>());
    EXPECT_EQ(copiedRelation->GetRelation(*next), copiedRelation);
    EXPECT_EQ(&copy->GetComponent<RelationStackDefinition>()->GetRelation(), copiedRelation);
}

TEST_F(RelationsTest, FurtherRelativesQueueBehindThePrimaryAndThePromotedOneCountsAsPrimary) {
    RelationObject& owner = *relations[0];
    // Relatives that are nobody's relative under any other key.
    std::vector<RelationObject*> loose;
    // Fresh objects keep the HasRelative checks clear, since relations[1] is already a primary
    // under the ring's key.
    for (const char* name : {"B0", "B1", "B2"})
        loose.push_back(platform::SceneObject::Create(name)->AddComponent<RelationObject>());
    // Collects both events in order, so silent steps show as an unchanged list.
    std::vector<std::string> heard;
    owner.onRelationAdded().Add(&heard, 1, [&](const RelationKey&, IRelationObject* r) {
        heard.push_back("added " + dynamic_cast<RelationObject*>(r)->Name());
    });
    owner.onRelationRemoved().Add(&heard, 2, [&](const RelationKey&, IRelationObject* r) {
        heard.push_back("removed " + dynamic_cast<RelationObject*>(r)->Name());
    });
    // The other key is free at first: B0 becomes its primary and is announced, while B1 and B2
    // queue behind it without an event.
    for (RelationObject* relative : loose) owner.TryAddRelation(*other, relative);
    EXPECT_EQ(heard, (std::vector<std::string>{"added B0"}));
    EXPECT_EQ(owner.GetRelation(*other), loose[0]);
    EXPECT_EQ(owner.GetRelation(*other, -1), loose[0]);
    EXPECT_EQ(owner.GetRelation(*other, 0), loose[1]);
    EXPECT_EQ(owner.GetRelation(*other, 1), loose[2]);
    // Two further relatives have the indexes 0 and 1, so 2 is one past the end.
    EXPECT_EQ(owner.GetRelation(*other, 2), nullptr);
    EXPECT_TRUE(owner.HasRelative(loose[0]));
    // Queued relatives are reachable by index but do not count for HasRelative.
    EXPECT_FALSE(owner.HasRelative(loose[1]));
    EXPECT_FALSE(owner.HasRelative(loose[2]));

    // The primary goes: the earliest further relative takes its place without an event.
    owner.RemoveRelation(*other, loose[0]);
    EXPECT_EQ(heard, (std::vector<std::string>{"added B0"}));
    EXPECT_EQ(owner.GetRelation(*other), loose[1]);
    EXPECT_EQ(owner.GetRelation(*other, 0), loose[2]);
    EXPECT_FALSE(owner.HasRelative(loose[0]));
    EXPECT_TRUE(owner.HasRelative(loose[1]));
    // A further relative leaves its list quietly; one that is no relative changes nothing.
    owner.RemoveRelation(*other, loose[2]);
    // B0 left with its own removal above, so this call finds it neither as primary nor in a list.
    owner.RemoveRelation(*other, loose[0]);
    EXPECT_EQ(owner.GetRelation(*other, 0), nullptr);
    EXPECT_EQ(owner.GetRelation(*other), loose[1]);
    // The promoted one is found like any primary, and its removal is heard.
    owner.RemoveRelation(*other);
    // B1 is heard leaving although it was never heard arriving, because its promotion raised no
    // event.
    EXPECT_EQ(heard, (std::vector<std::string>{"added B0", "removed B1"}));
    EXPECT_FALSE(owner.ContainsKey(*other));
    EXPECT_FALSE(owner.HasRelative(loose[1]));
    EXPECT_THROW(owner.RemoveRelation(*other), platform::KeyNotFoundError);
    // The ring's link still holds this key, so the add is refused before anything is recorded or
    // raised.
    EXPECT_THROW((owner.AddRelation(*next, loose[2])), platform::DuplicateKeyError);
    EXPECT_EQ(owner.GetRelation(*next), relations[1]) << "a refused add changes nothing";
}

TEST_F(RelationsTest, RemovingAPrimaryKeepsItsFurtherRelativesForTheKeysNextPrimary) {
    RelationObject& owner = *relations[0];
    owner.TryAddRelation(*other, relations[1]);
    owner.TryAddRelation(*other, relations[2]);
    // Removing by key alone takes relations[1] away and promotes nobody, unlike a removal that
    // names the primary.
    owner.RemoveRelation(*other);
    EXPECT_FALSE(owner.ContainsKey(*other));
    // The further list answers by index even while the key has no primary.
    EXPECT_EQ(owner.GetRelation(*other, 0), relations[2]);
    // Still the primary under `next`.
    EXPECT_TRUE(owner.HasRelative(relations[1]));
    // With no primary under the key, the new object takes that place and does not queue behind
    // relations[2].
    owner.TryAddRelation(*other, relations[0]);
    EXPECT_EQ(owner.GetRelation(*other), relations[0]);
    // Naming the primary promotes the waiting relative, here relations[2], which outlasted the
    // earlier primary.
    owner.TryRemoveRelation(*other, relations[0]);
    EXPECT_EQ(owner.GetRelation(*other), relations[2]);
}

TEST_F(RelationsTest, RemovalsBeforeInitialisationAreIgnoredAndRemoveAllEmptiesTheTable) {
    RelationObject& owner = *relations[0];
    owner.RemoveRelation(*next);
    owner.RemoveRelation(*next, relations[1]);
    // Neither overload initialises the object, so both removals above leave the authored link
    // alone.
    EXPECT_FALSE(owner.IsInitialized());
    // This one does initialise through its key check, then finds no primary under the key and
    // changes nothing.
    owner.TryRemoveRelation(*other, nullptr);
    owner.AddRelation(*other, relations[2]);
    // The authored link and the one just added; the early removals cost nothing.
    EXPECT_EQ(owner.GetRelationObjects().size(), 2u);
    // Without an object the call removes the primary, here the authored one.
    owner.TryRemoveRelation(*next, nullptr);
    EXPECT_FALSE(owner.ContainsKey(*next));
    actors[0]->InitializeIfNot();
    // The actor passes the call on to its relation object, as the emptied table of owner shows.
    actors[0]->RemoveAllRelations();
    EXPECT_TRUE(owner.Objects().empty());
    EXPECT_FALSE(actors[0]->HasRelative(relations[2]));
}

// A relative that went is no relative: a new object (in an optimised build often at its address) is
// not taken for it, neither at once nor after being related under another key and removed again.
TEST_F(RelationsTest, ARelativeThatWentIsNoRelativeOfANewObject) {
    // The other key stays occupied by the destroyed relative during a round, so the new object
    // needs a key of its own.
    RelationKey* third = platform::DataAsset::Create<RelationKey>("Third");
    RelationObject& first = *relations[0];
    // One round may not place the new object at the old address, so several give it more chances.
    for (int round = 0; round < 20; ++round) {
        auto* gone = platform::SceneObject::Create("Gone")->AddComponent<RelationObject>();
        first.AddRelation(*other, gone);
        // Destroying the relative does not free its key; only the RemoveRelation at the end of the
        // round does.
        platform::DestroyImmediate(gone->GetSceneObject());
        auto* fresh = platform::SceneObject::Create("Fresh")->AddComponent<RelationObject>();
        EXPECT_FALSE(first.HasRelative(fresh));
        // Adding also clears the record of the destroyed relative out of the index.
        first.AddRelation(*third, fresh);
        EXPECT_TRUE(first.HasRelative(fresh));
        first.RemoveRelation(*third);
        EXPECT_FALSE(first.HasRelative(fresh));
        // Frees the key for the next round, whose AddRelation would otherwise throw a
        // DuplicateKeyError.
        first.RemoveRelation(*other);
        platform::DestroyImmediate(fresh->GetSceneObject());
    }
    // The ring's own link has come through every clean-up of dead records.
    EXPECT_TRUE(first.HasRelative(relations[1]));
}

}  // namespace
}  // namespace varnel

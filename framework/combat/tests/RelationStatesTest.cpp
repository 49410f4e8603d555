/*
 * Checks two states that rewrite relations between actors, where a relation is a key on one actor
 * that points at another. The first replaces the relations of the actor it runs on with ones to
 * another side, either given directly or found by following keys from it. The second takes an
 * object from a variable, clones it from a pool or uses it as it is, places it at the owner's body
 * and relates the two in both directions. The tests enter a state once and read the result at
 * once, without stepping.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/combat/RelationStates.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/ConfiguredUpdateHandler.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/variables/GenericKey.h"
#include "platform/objects/Template.h"

namespace varnel {
namespace {

using platform::Vector3;

// An actor that clones from its own pool keeper.
class RelationActor : public platform::Cloneable<RelationActor, testing::StillActor> {
  public:
    // Null until the fixture sets it, so an actor of this type has no pool to clone from before
    // then.
    IGameObjectPoolKeeper* GOPool() override { return pool; }
    IGameObjectPoolKeeper* pool = nullptr;
};

// Actors with relation objects of their own, initialised, so their relations can be read.
class RelationStatesTest : public testing::DetectionFixture {
  protected:
    // The relation object is attached and pointed at the actor before the actor is initialised, so
    // that initialisation finds it in place.
    template <class A = testing::StillActor>
    A* Related(const std::string& name, Vector3 position = {}) {
        A* actor = MakeActor<A>(name, position);
        actor->GetSceneObject()->template AddComponent<RelationObject>()->_mainObject = actor;
        actor->InitializeIfNot();
        return actor;
    }
    // Turns an actor into the pointer type in which relations are handed out, so both sides of a
    // comparison have the same type.
    static IRelationObject* Self(IActor* actor) { return actor; }

    testing::StillActor* hero = Related("Hero");
    testing::StillActor* ally = Related("Ally");
    RelationKey* old = platform::DataAsset::Create<RelationKey>("Old");
    RelationKey* leader = platform::DataAsset::Create<RelationKey>("Leader");
    RelationKey* friendKey = platform::DataAsset::Create<RelationKey>("Friend");
};

TEST_F(RelationStatesTest, SetRelationsReplacesTheActorsRelationsWithTheOtherSide) {
    testing::StillActor* boss = Related("Boss");
    ally->TryAddRelation(*leader, boss);
    auto* stack = ally->GetSceneObject()->AddComponent<RelationStackDefinition>();
    stack->_relationObject = ally->GetSceneObject()->GetComponent<RelationObject>();
    stack->_relationStack = {leader};
    struct Case {
        platform::Ref<RelationStackDefinition> stack;
        IRelationObject* expected;
    };
    // Without a stack the other side is the ally himself. With one, the Leader key is followed
    // from the ally to the boss, and the boss becomes the other side.
    for (const Case& c : {Case{nullptr, Self(ally)}, Case{stack, Self(boss)}}) {
        // Seeds a relation under a key that the state does not set, so that replacing can be told
        // from adding.
        hero->TryAddRelation(*old, boss);
        auto* state = hero->GetSceneObject()->AddComponent<SetRelationsState>();
        state->_mainBehaviour = ally;
        state->_stackDefinition = c.stack;
        state->_relationKeys = {leader, friendKey};
        state->CheckoutEnter(hero);
        EXPECT_FALSE(hero->ContainsKey(*old));
        EXPECT_EQ(c.expected, hero->GetRelation(*leader));
        EXPECT_EQ(c.expected, hero->GetRelation(*friendKey));
        // Both rounds use the same hero; without this the second could find relations from the
        // first.
        hero->RemoveAllRelations();
    }
}

TEST_F(RelationStatesTest, WithoutAnOtherSideSetRelationsLogsAndKeepsTheRelations) {
    hero->TryAddRelation(*old, ally);
    auto* state = hero->GetSceneObject()->AddComponent<SetRelationsState>();
    state->_relationKeys = {leader};
    state->CheckoutEnter(hero);
    // Neither a behaviour nor a stack is given. The old relation has to survive, so nothing may be
    // removed for good before the other side is known.
    EXPECT_EQ(std::vector<std::string>{"Relation Object is NULL!!!"}, log.Errors());
    EXPECT_EQ(Self(ally), hero->GetRelation(*old));
    EXPECT_FALSE(hero->ContainsKey(*leader));
}

// The hero with a pool, a body apart from its object and an update handler, and a companion
// template that the setups relate to it.
class SetupRelationsStateTest : public RelationStatesTest {
  protected:
    SetupRelationsStateTest() {
        owner->pool = keeper;
        platform::SceneObject* body = platform::SceneObject::Create("Body", owner->GetTransform());
        // The body stands 2 units ahead of the owner's own object and is turned by 90 degrees, so
        // the tests can tell which of the two a companion was placed by.
        body->GetTransform().SetPosition({5, 0, 2});
        body->GetTransform().SetRotation(platform::Quaternion::Euler(0, 90, 0));
        owner->SetMovementTransform(&body->GetTransform());
        owner->SetConfiguredUpdateHandler(
            platform::SceneObject::Create("Updates")->AddComponent<ConfiguredUpdateHandler>());
        platform::SceneObject* root = companion->Root();
        root->AddComponent<GOPoolMember>();
        auto* actor = root->AddComponent<testing::StillActor>();
        // The setup writes relations on both sides, so the companion needs a relation object of
        // its own too.
        root->AddComponent<RelationObject>()->_mainObject = actor;
        keeper->TryAddPool(keeper->GetTransform(), root, {}, 0);
        // The actor's tags are looked up by this ID and not by the name of the asset.
        tag->SetID("Summoned");
    }
    SetupRelationsState* State(platform::SceneObject* object, bool moveParented) {
        auto* state = owner->GetSceneObject()->AddComponent<SetupRelationsState>();
        state->_addedTags = {tag};
        SetupRelationsState::Setup& setup = state->_setups.emplace_back();
        setup.IsMoveTransformParented = moveParented;
        // The object's name is part of the variable's name, so the setups of one test do not share
        // a variable on the owner's blackboard.
        setup.PrefabOrInstance.Key =
            Bind<GameObjectCVK>(owner->VariableBlackboard(), "Companion" + object->Name(),
                                platform::Ref<platform::SceneObject>(object));
        // This key is stored on the companion and points at the owner; the next one is stored on
        // the owner and points at the companion.
        setup.RelationFromOtherToThis = {leader};
        setup.RelationFromThisToOther = {friendKey};
        return state;
    }

    RelationActor* owner = Related<RelationActor>("Owner", {5, 0, 0});
    PMDefaultHandledGameObjectPool* keeper =
        platform::SceneObject::Create("Pools")->AddComponent<PMDefaultHandledGameObjectPool>();
    platform::Template* companion = platform::Template::Create("Companion");
    GenericKey* tag = platform::DataAsset::Create<GenericKey>("SummonedTag");
};

TEST_F(SetupRelationsStateTest, ATemplateIsClonedFromThePoolButASceneObjectIsMovedItself) {
    struct Case {
        platform::SceneObject* object;
        bool moveParented;
    };
    for (const Case& c : {Case{companion->Root(), true}, Case{ally->GetSceneObject(), false}}) {
        SetupRelationsState* state = State(c.object, c.moveParented);
        state->CheckoutEnter(owner);
        EXPECT_TRUE(state->IsFinished());
        auto* related = dynamic_cast<testing::StillActor*>(owner->GetRelation(*friendKey));
        // Stops the test here on a null, as the lines below dereference the companion.
        ASSERT_NE(nullptr, related) << c.object->Name();
        // Compares two truths: for the ally's object the related actor must be the ally himself,
        // and for the template it must be someone else.
        EXPECT_EQ(c.object == ally->GetSceneObject(), related == ally);
        EXPECT_TRUE(companion->Root()->IsTemplate()) << "the template itself stays out of the scene";
        const platform::Transform& placed = *related->GetTransform();
        EXPECT_EQ(Vector3(5, 0, 2), placed.Position());
        EXPECT_EQ(owner->MovementTransform()->Rotation(), placed.Rotation());
        // Position and rotation come from the body in both cases; the option decides the parent
        // alone, which is the body or the owner's own transform.
        EXPECT_EQ(c.moveParented ? owner->MovementTransform() : owner->GetTransform(), placed.Parent());
        EXPECT_EQ(Self(owner), related->GetRelation(*leader));
        EXPECT_TRUE(related->IsInitialized());
        EXPECT_TRUE(related->Tags().contains("Summoned"));
        EXPECT_EQ(owner->ConfiguredUpdateHandler(), related->ConfiguredUpdateHandler());
        // The next round reads the same Friend key and must not find this round's companion there.
        owner->RemoveAllRelations();
    }
}

TEST_F(SetupRelationsStateTest, ASetupWithoutAnObjectIsSkippedAndTheStateStillFinishes) {
    auto* state = owner->GetSceneObject()->AddComponent<SetupRelationsState>();
    // The variable exists but holds no object, which is a different case from a key without a
    // variable.
    state->_setups.emplace_back().PrefabOrInstance.Key =
        Bind<GameObjectCVK>(owner->VariableBlackboard(), "Nothing", platform::Ref<platform::SceneObject>());
    state->CheckoutEnter(owner);
    EXPECT_TRUE(state->IsFinished());
    EXPECT_FALSE(owner->ContainsKey(*friendKey));
}

}  // namespace
}  // namespace varnel

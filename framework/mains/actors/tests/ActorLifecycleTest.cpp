/*
 * Checks how an actor's life is tied to what surrounds it: the pool it returns to, the relation
 * object beside it and the running states it sets up and leaves. The tests drive real pools,
 * objects and teardowns, then read a journal of events or a count of calls. Much depends on the
 * order in which objects and components are made, since that decides what goes first when they are
 * destroyed. A state has to be set up once and left once, whichever side goes first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/actors/MonoActor.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/mains/tests/SlotState.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/IInitializedSubState.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

namespace varnel {
namespace {

using platform::SceneObject;
using Strings = std::vector<std::string>;
using testing::SlotState;
using testing::StillActor;

class ActorLifecycleTest : public testing::JournalFixture {};

// The actor listens to its pool member only after someone has asked for its return event. Until
// then even the general dispose event misses a return.
TEST_F(ActorLifecycleTest, APoolReturnIsHeardOnceSomeoneAsksForItAndThenAtEveryReturn) {
    auto* keeper = SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
    platform::Template* made = platform::Template::Create("Pooled");
    // The member sits on the same root as the actor, so a retrieved copy returns through its own
    // member.
    made->Root()->AddComponent<StillActor>()->_poolMember = made->Root()->AddComponent<GOPoolMember>();
    auto retrieve = [&] { return keeper->Retrieve(made->Root())->GetComponent<StillActor>(); };

    StillActor* copy = retrieve();
    copy->onAnyDispose().Add(this, "any", [this](IGameObjectBeing&) { journal.push_back("any"); });
    copy->PoolMember()->ReturnPool();
    EXPECT_TRUE(journal.empty()) << "nobody asked for returns yet";
    // The pool must hand back the same copy, as the listeners added to it are what the rest of the
    // test counts.
    ASSERT_EQ(retrieve(), copy);
    copy->onReturnPool().Add(this, "return", [this](IGameObjectBeing&) { journal.push_back("return"); });
    (void)copy->onReturnPool();
    copy->PoolMember()->ReturnPool();
    retrieve();
    copy->PoolMember()->ReturnPool();
    // Two returns with two listeners make four entries. The return event was asked for twice
    // before them, and a second registration with the member would have doubled the entries.
    EXPECT_EQ(journal, (Strings{"return", "any", "return", "any"})) << "registered with the member once";
    copy->onDestroy().Add(this, "destroy", [this](IGameObjectBeing&) { journal.push_back("destroy"); });
    journal.clear();
    platform::DestroyImmediate(copy->GetSceneObject());
    // A destruction reaches the general dispose listener too, but is not reported as a return to
    // the pool.
    EXPECT_EQ(journal, (Strings{"destroy", "any"}));
}

TEST_F(ActorLifecycleTest, InitialisingFindsAndInitialisesTheRelationObjectOnItsObject) {
    auto* key = platform::DataAsset::Create<RelationKey>("Friend");
    auto* actor = SceneObject::Create("A")->AddComponent<StillActor>();
    auto* friendly = SceneObject::Create("B")->AddComponent<RelationObject>();
    EXPECT_THROW(actor->HasRelative(friendly), platform::NullReferenceError)
        << "the direct operations need the relation object found at initialisation";
    // Added after the actor already exists, so only the initialisation below can find it.
    auto* relations = actor->GetSceneObject()->AddComponent<RelationObject>();
    relations->_mainObject = actor;
    // Set up as data; the relation comes into force when the actor's initialisation initialises
    // the relation object as well.
    relations->_relationSetupList.push_back({key, friendly});
    actor->InitializeIfNot();
    EXPECT_TRUE(relations->IsInitialized());
    EXPECT_TRUE(actor->HasRelative(friendly));
    std::vector<std::string> heard;
    actor->AddOnRelationRemoved(RelationCallback::FromLambda(
        &heard, 1, [&](const RelationKey& k, IRelationObject*) { heard.push_back("removed " + k.Name()); }));
    // Removed by key with no object named; the key itself is gone afterwards.
    actor->TryRemoveRelation(*key, nullptr);
    EXPECT_EQ(heard, (Strings{"removed Friend"}));
    EXPECT_FALSE(actor->ContainsKey(*key));
    EXPECT_EQ(actor->OwnerActor(), actor);
}

// A running state that needs one set-up before use and counts the set-ups it got.
class SetUpState : public platform::Cloneable<SetUpState, SlotState>, public IInitializedSubState {
  public:
    // Derived from the count, so the state reports itself ready from the first set-up on, and a
    // needless second one still shows as 2.
    bool IsInitialized() const override { return setUps > 0; }
    void Initialize(IScriptableObjectPool*) override { ++setUps; }
    int setUps = 0;
};

// Both the initialisation and the begin may set up a running state, and each has to leave alone
// one that is already set up.
TEST_F(ActorLifecycleTest, RunningStatesAreSetUpOnceWhicheverStepComesFirst) {
    auto* actor = SceneObject::Create("A")->AddComponent<MonoActor>();
    actor->_overridePools = true;
    auto* early = SceneObject::Create("Early")->AddComponent<SetUpState>();
    actor->_runningStates.emplace_back().MonoState = early;
    actor->InitializeIfNot();
    EXPECT_EQ(early->setUps, 1);
    auto* late = SceneObject::Create("Late")->AddComponent<SetUpState>();
    actor->_runningStates.emplace_back().MonoState = late;
    actor->Begin();
    EXPECT_EQ(early->setUps, 1) << "the begin does not set up a state again";
    EXPECT_EQ(late->setUps, 1) << "one added after initialisation is set up at the begin";
    EXPECT_TRUE(late->IsRunning());
    // The finish takes the actor back to uninitialised, so the next call really initialises it
    // again, while the state keeps its earlier set-up.
    actor->Finish();
    actor->InitializeIfNot();
    EXPECT_EQ(early->setUps, 1) << "nor does the initialisation after a finish";
}

// A running state that goes while its actor runs is left once, as its exit would leave it, whether
// its object woke or not; the actor's stop then leaves the states that stay and not that one again.
TEST_F(ActorLifecycleTest, ARunningStateThatGoesIsLeftOnceAndTheStopLeavesTheRest) {
    struct Case {
        const char* name;
        bool wokeFirst;
        // On a root made before its actor's, the two going in that order as a replaced level's do.
        bool ownRoot;
    };
    // The first two place the state on a child of the actor, awake or not; the third puts it on a
    // separate root.
    for (const Case& c : {Case{"ChildObject", true, false}, Case{"ChildObjectThatNeverWoke", false, false},
                          Case{"RootBeforeTheActors", true, true}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Made ahead of the actor's object, so that the order of creation matches the order of
        // destruction below.
        SceneObject* root = c.ownRoot ? SceneObject::Create("Root") : nullptr;
        auto* actor = SceneObject::Create("A")->AddComponent<MonoActor>();
        actor->_overridePools = true;
        SceneObject* holder = root ? root : SceneObject::Create("Child", actor->GetTransform());
        // Set before the component is added, so on an inactive object the state never wakes but
        // can still be entered and left.
        holder->SetActive(c.wokeFirst);
        auto* going = holder->AddComponent<SlotState>();
        going->journal = &journal;
        SlotState* staying = SlotState::Make("Staying", false, &journal, actor->GetTransform());
        actor->_runningStates.emplace_back().MonoState = going;
        actor->_runningStates.emplace_back().MonoState = staying;
        actor->Begin();
        // Copied now, because the holder is gone by the time the journal is compared.
        const std::string name = holder->Name();
        platform::DestroyImmediate(holder);
        // Decides how the staying state is left: by the teardown of the actor's object, or by a
        // plain stop of an actor that lives on.
        if (c.ownRoot) {
            platform::DestroyImmediate(actor->GetSceneObject());
        } else {
            actor->Stop();
        }
        // A stop notes the actor stopped; a destruction leaves its states while it still runs.
        EXPECT_EQ(journal,
                  (Strings{"enter " + name + " running", "enter Staying running", "exit " + name + " running",
                           c.ownRoot ? "exit Staying running" : "exit Staying"}));
        EXPECT_TRUE(log.Errors().empty());
        // With a separate root the actor's object was already destroyed above.
        if (!c.ownRoot) platform::DestroyImmediate(actor->GetSceneObject());
    }
}

// A running state on its actor's own object, ahead of the actor, goes in the same teardown: it is
// left as it goes, and the actor's stop that follows is no second exit and no misuse.
TEST_F(ActorLifecycleTest, ARunningStateGoingWithItsActorIsLeftOnceWokenOrNot) {
    for (bool woke : {true, false}) {
        SCOPED_TRACE(woke ? "woke" : "never woke");
        journal.clear();
        SceneObject* object = SceneObject::Create("A");
        object->SetActive(woke);
        // Added before the actor, so the teardown reaches the state first and the actor
        // afterwards.
        auto* own = object->AddComponent<SlotState>();
        own->journal = &journal;
        auto* actor = object->AddComponent<MonoActor>();
        actor->_overridePools = true;
        actor->_runningStates.emplace_back().MonoState = own;
        actor->Begin();
        platform::DestroyImmediate(object);
        // Stops the test here if nothing was written, since the checks below read the last entry.
        ASSERT_FALSE(journal.empty());
        // Using the last entry on both sides leaves its ending open and fixes the rest: exactly
        // one entry and one more line, which the next check requires to be the exit.
        EXPECT_EQ(journal, (Strings{"enter A running", journal.back()}));
        EXPECT_EQ(journal.back().rfind("exit A", 0), 0u);
        // The message is built only when the check fails, so the first error is never read from an
        // empty list.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}

}  // namespace
}  // namespace varnel

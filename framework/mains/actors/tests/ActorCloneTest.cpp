/*
 * Checks what an actor carries over when its template is instantiated: the authored flags, keys,
 * slots, lists and transitions come along, while the state of being initialised, running or in the
 * middle of a command does not. Each test fills in an actor on the template's root, puts that
 * actor to use and only then clones it, so run-time state that leaked into the copy would show.
 * References lead to objects outside the template, so they are compared by identity.
 */
#include <gtest/gtest.h>

#include "framework/mains/actors/FSMActor.h"
#include "framework/mains/actors/MonoActor.h"
#include "framework/mains/actors/RunnableActor.h"
#include "framework/mains/actors/VizizozActor.h"
#include "framework/mains/tests/SlotState.h"
#include "framework/states/ActorStateTransition.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::SlotState;

// The variants' authored fields point outside the template, so a clone must hold the very same
// values; the template is initialised and begun, and a clone must start uninitialised.
class ActorCloneTest : public platform::testing::WorldFixture {
  protected:
    // The running state added here lies outside the template, so cloning must leave the reference
    // as it is.
    template <class T>
    T* AddToTemplate() {
        auto* actor = prefab->Root()->AddComponent<T>();
        actor->_overridePools = true;
        actor->_runningStates.emplace_back().MonoState = outsideState;
        return actor;
    }
    // Makes a copy and checks what holds for actors that do not initialise themselves: the same
    // outside state, and a fresh start even when the template's actor is already running.
    template <class T>
    T* CloneOf() {
        auto* copy = platform::Instantiate(prefab)->GetComponent<T>();
        EXPECT_EQ(copy->_runningStates.at(0).MonoState.Get(), outsideState);
        EXPECT_FALSE(copy->IsInitialized());
        EXPECT_FALSE(copy->IsRunning());
        return copy;
    }
    // Keys are assets and not part of the template, so a copy has to hold the very same pointer.
    static ActionKey<>* Key(const char* name) { return platform::DataAsset::Create<ActionKey<>>(name); }

    platform::Template* prefab = platform::Template::Create("Enemy");
    SlotState* outsideState = SlotState::Make("Outside");
};

TEST_F(ActorCloneTest, AMonoActorCarriesItsFlagsAndAuthoredLists) {
    auto* actor = AddToTemplate<MonoActor>();
    actor->_stopMeansReturnPool = actor->_stopMeansSetActiveFalse = true;
    actor->_initializeOnAwake = actor->_beginSelf = true;
    int calls = 0;
    // A persistent listener counts as authored data and is cloned; the one added below at run time
    // belongs to the template's actor alone, hence the counts 1 and 0.
    actor->onBegin.AddPersistentListener(platform::Delegate<void()>::FromLambda(&calls, 1, [&] { ++calls; }));
    actor->onStop.AddListener(platform::Delegate<void()>::FromLambda(&calls, 2, [&] { ++calls; }));
    actor->InitializeIfNot();
    // CloneOf does not fit here, because it expects an uninitialised copy and this one initialises
    // itself as it awakes.
    auto* copy = platform::Instantiate(prefab)->GetComponent<MonoActor>();
    EXPECT_TRUE(copy->_stopMeansReturnPool && copy->_stopMeansSetActiveFalse && copy->_beginSelf);
    EXPECT_TRUE(copy->IsInitialized()) << "it initialises itself when created";
    EXPECT_EQ(copy->onBegin.PersistentListenerCount(), 1);
    EXPECT_EQ(copy->onStop.RuntimeListenerCount(), 0);
}

TEST_F(ActorCloneTest, AVizizozActorCarriesItsSlotsAndFlags) {
    auto* actor = AddToTemplate<VizizozActor>();
    actor->_useAlwaysState = actor->_useAlwaysBeforeInitialize = true;
    actor->_stopMeansReturnPool = actor->_stopMeansSetActiveFalse = actor->_beginAtStart = true;
    actor->_runningState.MonoState = outsideState;
    actor->InitializeIfNot();
    // The copy constructor passes on the base and the authored part only, so a begun original must
    // still give a copy that is not running.
    actor->Begin();
    auto* copy = CloneOf<VizizozActor>();
    EXPECT_TRUE(copy->_useAlwaysState && copy->_useAlwaysBeforeInitialize);
    EXPECT_TRUE(copy->_stopMeansReturnPool && copy->_stopMeansSetActiveFalse && copy->_beginAtStart);
    EXPECT_EQ(copy->_runningState.MonoState.Get(), outsideState);
}

TEST_F(ActorCloneTest, MachineRunAndFrameSpreadActorsCarryTheirKeysSlotsAndTransitions) {
    auto* actor = AddToTemplate<AutoFSMActor>();
    ActionKey<>* keys[] = {Key("Initialize"), Key("Begin"), Key("Stop")};
    actor->_initializeKey = keys[0];
    actor->_beginKey = keys[1];
    actor->_stopKey = keys[2];
    actor->_activeState.MonoState = outsideState;
    // One asset serves both transition fields.
    auto* transition = platform::DataAsset::Create<EmptyActorStateTransition>("Go");
    actor->_inactiveToBeginningTransition = transition;
    actor->_activeToStoppingTransition = transition;
    actor->InitializeIfNot();
    auto* copy = CloneOf<AutoFSMActor>();
    EXPECT_EQ(copy->_initializeKey.Get(), keys[0]);
    EXPECT_EQ(copy->_beginKey.Get(), keys[1]);
    EXPECT_EQ(copy->_stopKey.Get(), keys[2]);
    EXPECT_EQ(copy->_activeState.MonoState.Get(), outsideState);
    EXPECT_EQ(copy->_inactiveToBeginningTransition.Get(), transition);
    EXPECT_EQ(copy->_activeToStoppingTransition.Get(), transition);
    // The copy has a state machine of its own, which the initialisation of the template's actor
    // must not have touched.
    EXPECT_FALSE(copy->RootStateMachine().IsInitialized());
}

// Adds nothing but cloning to the base actor.
class Runnable : public platform::Cloneable<Runnable, RunnableActor> {};

TEST_F(ActorCloneTest, ARunnableActorCarriesItsKeysAndNoCommandInProgress) {
    auto* actor = AddToTemplate<Runnable>();
    ActionKey<>* begin = Key("Begin");
    actor->_beginKey = begin;
    actor->InitializeIfNot();
    actor->Begin();
    // The begin is still under way after the call returns, which is the point of the test: the
    // clone is taken in the middle of a command.
    EXPECT_TRUE(actor->IsBeginning());
    auto* copy = CloneOf<Runnable>();
    EXPECT_EQ(copy->_beginKey.Get(), begin);
    EXPECT_FALSE(copy->IsBeginning());
}

}  // namespace
}  // namespace varnel

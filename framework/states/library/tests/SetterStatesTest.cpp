/*
 * Checks states that write something once, on entry or on exit: active flags, object and actor
 * lists, blackboard values, event callbacks and log messages. Each test binds variables in the
 * actor's blackboard or creates plain scene objects, sets the state's fields, enters it and reads
 * the result straight from the target. Many tests also look at IsFinished, because some of these
 * states finish during entry while others run on until they are left. That difference matters to
 * whatever waits for a state to finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/mains/relations/RelationObject.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/states/library/SetterStates.h"
#include "framework/states/library/tests/LibraryFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using ObjectList = std::vector<platform::Ref<SceneObject>>;

// A main that is a unit and not an actor, for entering states with something other than the
// fixture's hero.
class UnitComponent : public platform::Cloneable<UnitComponent, platform::Behaviour>,
                      public testing::MainStub<IUnit, MainTypes::Unit> {};

class SetterStatesTest : public testing::LibraryFixture {
  protected:
    SetterStatesTest() { actor = MakeActor("Hero"); }
    // Keys bound here are found by states entered with the hero; the unit in the first test is a
    // main of its own.
    IVariableBlackboard& Board() { return actor->VariableBlackboard(); }
    template <class S>
    S* AddState() {
        return actor->GetSceneObject()->AddComponent<S>();
    }
    testing::TickingActor* actor;
};

// The return on exit depends on the kind of main: with an actor the lamp is on again after the
// exit, with a unit it stays off although the option is set.
TEST_F(SetterStatesTest, AnObjectSwitchedOffOnEntryComesBackOnlyWhenAnActorLeaves) {
    auto* unit = SceneObject::Create("Unit")->AddComponent<UnitComponent>();
    for (bool withActor : {true, false}) {
        SCOPED_TRACE(withActor ? "actor" : "unit");
        // Each pass uses a new lamp and a new state, so the lamp left off by the unit pass cannot
        // influence another one.
        SceneObject* lamp = SceneObject::Create("Lamp");
        auto* state = AddState<OnEnterSetActiveGameObject>();
        state->_gameObject = lamp;
        state->_isActive = false;
        state->_onExitReturnDefaultValue = true;
        // The two pointers have unrelated types, so one is cast to the common interface to give
        // the conditional a single type.
        state->CheckoutEnter(withActor ? static_cast<IMainBehaviour*>(actor) : unit);
        EXPECT_FALSE(lamp->ActiveSelf());
        // The state is still unfinished after switching the lamp, so the switch back has to come
        // from the exit.
        EXPECT_FALSE(state->IsFinished());
        state->CheckoutExit();
        EXPECT_EQ(lamp->ActiveSelf(), withActor);
    }
}

// The list state switches both objects off without _isActive being set here, so off is its
// default. The variable state then finds one of them through the blackboard and switches it on.
TEST_F(SetterStatesTest, ObjectListsAndVariablesAreSwitched) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    auto* list = AddState<OnEnterSetActiveGameObjectList>();
    list->_gameObjects = {a, b};
    list->CheckoutEnter(actor);
    EXPECT_FALSE(a->ActiveSelf() || b->ActiveSelf());
    auto* held = AddState<OnEnterSetActiveGameObjectVariable>();
    // This object was just switched off by the list state, so finding it active afterwards is the
    // work of this entry.
    held->_gameObject.Key = Bind<GameObjectCVK>(Board(), "object", platform::Ref<SceneObject>(b));
    held->_isActive = true;
    held->CheckoutEnter(actor);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_TRUE(held->IsFinished());
    EXPECT_FALSE(list->IsFinished());
}

// Five old entries must shrink to two and an empty list must grow to two, with the order of the
// configured objects kept.
TEST_F(SetterStatesTest, ALayerListBecomesAnExactCopyOfTheConfiguredObjects) {
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    for (int before : {5, 0}) {
        SCOPED_TRACE(before);
        auto list = std::make_shared<VectorList<platform::Ref<SceneObject>>>();
        for (int i = 0; i < before; ++i) list->Add(SceneObject::Create("Old"));
        auto* state = AddState<OnEnterSetLayerGameObjectListState>();
        // The id contains the starting size, giving "layer5" and "layer0", so each pass has its
        // own variable in the shared blackboard.
        state->_list.Key = Bind<IListGameObjectCVK>(Board(), "layer" + std::to_string(before),
                                                    IListGameObjectCVK::TList(list));
        state->_gameObjects = {first, second};
        state->CheckoutEnter(actor);
        // The test reads through its own pointer to the list, so the state has to change the
        // existing list; putting a new one into the variable would fail here.
        EXPECT_EQ(ObjectList(list->Items().begin(), list->Items().end()), (ObjectList{first, second}));
        EXPECT_TRUE(state->IsFinished());
    }
}

// Adding does not look for duplicates: two entries give two copies of the hero. One removal takes
// away a single copy and leaves the other.
TEST_F(SetterStatesTest, AnActorIsAddedAsOftenAsEnteredAndRemovedOnceAtATime) {
    auto list = std::make_shared<std::vector<platform::Ref<Actor>>>();
    auto* key = Bind<ListActorCVK>(Board(), "actors", list);
    auto* add = AddState<OnEnterAddActorToListState>();
    add->_actorList.Key = key;
    auto* remove = AddState<OnEnterRemoveActorFromListState>();
    remove->_actorList.Key = key;
    for (int i = 0; i < 2; ++i) {
        add->CheckoutEnter(actor);
        EXPECT_TRUE(add->IsFinished());
        // Leaving does not take the actor out again, which is why the size reaches 2 after the
        // second pass.
        add->CheckoutExit();
    }
    EXPECT_EQ(list->size(), 2u);
    remove->CheckoutEnter(actor);
    EXPECT_EQ(*list, (std::vector<platform::Ref<Actor>>{actor}));
}

// One state type does both jobs, and _isRemove selects which. The main that gets added or removed
// is the one passed to CheckoutEnter.
TEST_F(SetterStatesTest, TheMainJoinsAndLeavesAnObservableList) {
    auto* key = MakeKey<SignalingListIMainBehaviourCVK>("mains");
    // No list is passed in here. One has to exist after the first entry, hence the ASSERT before
    // the pointer is used.
    Board().InsertVariable(*key, key->CreateBaseVariable());
    auto* join = AddState<OnEnterAddRemoveFromSignalingList>();
    join->_list.Key = key;
    auto* leave = AddState<OnEnterAddRemoveFromSignalingList>();
    leave->_list.Key = key;
    leave->_isRemove = true;
    join->CheckoutEnter(actor);
    auto list = key->Get(Board())->Value();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->Contains(platform::InterfaceRef<IMainBehaviour>(actor)));
    // The joining state is still running at this point, yet the main leaves the list and is not
    // added back.
    leave->CheckoutEnter(actor);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_FALSE(join->IsFinished());
}

// Covers both moments of writing. The number goes from 0 to 2.5 through the single setter and then
// to 4 through the list setter, so each write can be told from the one before.
TEST_F(SetterStatesTest, ValuesAreWrittenOnEntryOrOnExit) {
    auto* onEnter = Bind<boolCVK>(Board(), "onEnter", false);
    auto* onExit = Bind<boolCVK>(Board(), "onExit", false);
    auto* number = Bind<floatCVK>(Board(), "number", 0.0f);
    auto* other = Bind<floatCVK>(Board(), "other", 0.0f);
    auto* setBool = AddState<OnEnterSetBoolState>();
    setBool->_booleanCVK = onEnter;
    setBool->_value = true;
    auto* exitBool = AddState<OnExitSetBoolState>();
    exitBool->_booleanCVK = onExit;
    exitBool->_value = true;
    auto* setFloat = AddState<OnEnterSetFloatState>();
    setFloat->_floatValue.Key = number;
    setFloat->_value = 2.5f;
    auto* floats = AddState<OnEnterSetFloatListState>();
    floats->_floats = {{number, 4.0f}, {other, 1.5f}};
    // The list setter is kept out of this loop because it writes the same number; entering it here
    // would hide the 2.5.
    for (MonoStateComponent* state : std::vector<MonoStateComponent*>{setBool, exitBool, setFloat}) {
        state->CheckoutEnter(actor);
    }
    EXPECT_TRUE(onEnter->Get(Board())->Value());
    EXPECT_FALSE(onExit->Get(Board())->Value());
    EXPECT_EQ(number->Get(Board())->Value(), 2.5f);
    EXPECT_TRUE(setBool->IsFinished() && setFloat->IsFinished());
    // Up to here the exit setter has written nothing; its value arrives with this call.
    exitBool->CheckoutExit();
    EXPECT_TRUE(onExit->Get(Board())->Value());
    floats->CheckoutEnter(actor);
    EXPECT_EQ(number->Get(Board())->Value(), 4.0f);
    EXPECT_EQ(other->Get(Board())->Value(), 1.5f);
    EXPECT_FALSE(floats->IsFinished());
}

// The copy goes one way: Set starts at 1 and takes the 3 from Target. Different starting values
// make a copy in the wrong direction visible, as both would then be 1.
TEST_F(SetterStatesTest, ARelationCopyWritesTheTargetIntoTheSetAndLeavesTheTarget) {
    auto* set = Bind<floatCVK>(Board(), "set", 1.0f);
    auto* target = Bind<floatCVK>(Board(), "target", 3.0f);
    auto* state = AddState<OnEnterSetRelationFloatListState>();
    state->_setups.resize(1);
    state->_setups[0].Set.Key = set;
    state->_setups[0].Target.Key = target;
    state->CheckoutEnter(actor);
    EXPECT_EQ(set->Get(Board())->Value(), 3.0f);
    EXPECT_EQ(target->Get(Board())->Value(), 3.0f);
    EXPECT_TRUE(state->IsFinished());
}

// Both states use the same signal as their key but listen in different places. A raise on the
// signal reaches the global state alone, and a raise through the keeper reaches the local one
// alone.
TEST_F(SetterStatesTest, TriggerStatesRunTheirCallbacksOnlyWhileRunning) {
    auto* signal = platform::DataAsset::Create<EventSignalContainer>("Bang");
    auto* keeper = SceneObject::Create("Keeper")->AddComponent<LocalEventKeeper>();
    int globalCalls = 0;
    int localCalls = 0;
    auto* global = AddState<GlobalEventTriggerState>();
    global->_triggers.resize(1);
    global->_triggers[0].Key = signal;
    // The lambda captures its counter by reference, so the counter has to live as long as raises
    // can still reach the callback.
    global->_triggers[0].Event.AddListener(
        platform::Delegate<void()>::FromLambda(nullptr, "g", [&] { ++globalCalls; }));
    auto* local = AddState<LocalEventTriggerState>();
    local->_eventKeeper = keeper;
    local->_triggers.resize(1);
    local->_triggers[0].Key = signal;
    local->_triggers[0].Event.AddListener(
        platform::Delegate<void()>::FromLambda(nullptr, "l", [&] { ++localCalls; }));
    global->CheckoutEnter(actor);
    local->CheckoutEnter(actor);
    signal->Raise();
    EXPECT_EQ(globalCalls, 1);
    EXPECT_EQ(localCalls, 0) << "only raises through the keeper reach the local trigger";
    keeper->Raise(signal);
    EXPECT_EQ(localCalls, 1);
    global->CheckoutExit();
    local->CheckoutExit();
    // Both paths are raised once more after the exits, and neither counter may move.
    signal->Raise();
    keeper->Raise(signal);
    EXPECT_EQ(globalCalls, 1);
    EXPECT_EQ(localCalls, 1);
}

// Finished and running are separate: with the option set, the state reports finished and still
// runs until it is left.
TEST_F(SetterStatesTest, TheDebugStateLogsAndFinishesOnlyWhenAsked) {
    for (bool finish : {false, true}) {
        auto* state = AddState<OnEnterDebugState>();
        state->_message = "checkpoint";
        state->_finishAfterMessage = finish;
        // Clears the log in each pass, so the comparison with a single message holds the second
        // time too.
        log.Clear();
        state->CheckoutEnter(actor);
        EXPECT_EQ(log.Messages(), (std::vector<std::string>{"checkpoint"}));
        EXPECT_EQ(state->IsFinished(), finish);
        EXPECT_TRUE(state->IsRunning());
    }
}

}  // namespace
}  // namespace varnel

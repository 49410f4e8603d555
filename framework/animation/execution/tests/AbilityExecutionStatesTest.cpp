/*
 * Runs the ability runner and the combo starter against a blackboard, with small test abilities
 * served from an object pool. Combo registers templates and publishes them as a list, entering the
 * runner starts the one at the current index, and the test then raises events on that instance or
 * sets the trigger. The runner's two events fill the started and cut lists, which the assertions
 * read together with the shared variables. Ability::keys has to be set before an instance
 * initialises, since the instance builds its blackboard from those keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/animation/execution/AbilityExecutionStates.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

// The four variables an ability template carries, under keys the runner is told.
struct AbilityKeys {
    // The runner is given these same keys but looks them up on the blackboard of the running
    // ability, so one key serves all the instances without mixing their values. This one is set to
    // true by an ability that ends by itself.
    boolCVK* finished;
    // Receives the actor on whose behalf the ability runs.
    ActorCVK* executing;
    // Raised when the ability is ready to accept a request for the next one.
    ActorEventCVK* queue;
    // Raised when the ability may be replaced by the next one.
    ActorEventCVK* transition;
};

// An ability that builds its own blackboard on first initialisation and counts its begins and stops.
class Ability : public platform::Cloneable<Ability, testing::StillActor> {
  public:
    void InitializeIfNot() override {
        // The blackboard doubles as the sign that initialisation has happened. A repeated call
        // must not replace it, or listeners registered on the old variables would hear nothing
        // more.
        if (GetSceneObject()->GetComponent<ConfigurableBlackboard>()) return;
        auto* board = GetSceneObject()->AddComponent<ConfigurableBlackboard>();
        SetVariableBlackboard(board);
        board->InsertVariable(*keys->finished, keys->finished->CreateVariable(false));
        board->InsertVariable(*keys->executing, keys->executing->CreateVariable(platform::Ref<Actor>()));
        // A new event object is made per instance, so raising it on one ability does not reach
        // listeners of another.
        board->InsertVariable(*keys->queue,
                              keys->queue->CreateVariable(std::make_shared<varnel::ActorEvent>()));
        board->InsertVariable(*keys->transition,
                              keys->transition->CreateVariable(std::make_shared<varnel::ActorEvent>()));
    }
    void Begin() override {
        ++begun;
        StillActor::Begin();
    }
    void Stop() override {
        ++stopped;
        StillActor::Stop();
    }
    // Goes through the blackboard as the runner does, so the event raised is the one the runner
    // found under the same key.
    void Raise(ActorEventCVK* key) { key->Get(VariableBlackboard())->Value()->Invoke(this); }
    void SetFinished() { keys->finished->Get(VariableBlackboard())->SetValue(true); }

    int begun = 0;
    int stopped = 0;
    // Static because the pool makes the instances and the test has no chance to hand them keys. It
    // points into the current fixture, whose constructor sets it again for each test.
    static inline AbilityKeys* keys = nullptr;
};

class AbilityExecutionStatesTest : public testing::AnimationFixture {
  protected:
    AbilityExecutionStatesTest() {
        keys = {Key<boolCVK>("finished"), Key<ActorCVK>("executing"), Key<ActorEventCVK>("queue"),
                Key<ActorEventCVK>("transition")};
        Ability::keys = &keys;
        pools = platform::SceneObject::Create("Pools")->AddComponent<PMDefaultHandledGameObjectPool>();
        executing = Bind<boolCVK>("isExecuting", true);
        index = Bind<intCVK>("index", 0);
        canReceive = Bind<boolCVK>("canReceive", true);
        trigger = Bind<boolCVK>("trigger", false);
        // The list starts without a value; tests call Combo before entering a state that reads it.
        combo = Bind<IListGameObjectCVK>("combo", IListGameObjectCVK::TList());
        poolKey =
            Bind<IGameObjectPoolKeeperCVK>("pool", platform::InterfaceRef<IGameObjectPoolKeeper>(pools));
        runner = platform::SceneObject::Create("Runner")->AddComponent<AbilityExecutionState>();
        runner->_isExecutingAbilityCVK = executing;
        runner->_poolCVK = poolKey;
        runner->_currentAbilityIndexCVK = index;
        runner->_canReceiveNextAbilityInputCVK = canReceive;
        runner->_abilityPrefabsCVK = combo;
        runner->_doNextAbilityTriggerCVK = trigger;
        runner->_isAbilityFinishedCVK = keys.finished;
        runner->_executingActorCVK = keys.executing;
        runner->_onCanQueueNextAbilityCVK = keys.queue;
        runner->_onCanTransitionNextAbilityCVK = keys.transition;
        runner->onStartNewAbility().Add(nullptr, 1, [this](platform::SceneObject* object) {
            started.push_back(object->GetComponent<Ability>());
        });
        // Records abilities that the runner ends early. One that finishes by itself is expected to
        // leave this list empty.
        runner->onFinishAbility().Add(nullptr, 2, [this](platform::SceneObject* object) {
            cut.push_back(object->GetComponent<Ability>());
        });
    }
    // A combo of templates with the given names.
    void Combo(std::vector<std::string> names) {
        auto list = std::make_shared<VectorList<platform::Ref<platform::SceneObject>>>();
        for (const std::string& name : names) {
            auto* prefab = platform::SceneObject::Create(name);
            prefab->AddComponent<GOPoolMember>();
            prefab->AddComponent<Ability>();
            prefab->SetActive(false);
            // The template is switched off before it is handed to the pool, so it does not take
            // part in the scene itself.
            pools->TryAddPool(pools->GetTransform(), prefab, {}, 2);
            list->Add(prefab);
        }
        combo->Get(*board)->SetValue(list);
    }
    // The template of the last started instance, by name.
    std::string Running() {
        if (started.empty()) return "";
        const std::string& name = started.back()->GetSceneObject()->Name();
        // Keeps the part of the instance name before the first space, or the whole name if there
        // is none. Template names used here must therefore contain no space.
        return name.substr(0, name.find(' '));
    }
    template <class K>
    auto Value(K* key) {
        return key->Get(*board)->Value();
    }

    AbilityKeys keys;
    PMDefaultHandledGameObjectPool* pools;
    boolCVK* executing;
    intCVK* index;
    boolCVK* canReceive;
    boolCVK* trigger;
    IListGameObjectCVK* combo;
    IGameObjectPoolKeeperCVK* poolKey;
    AbilityExecutionState* runner;
    std::vector<Ability*> started;
    std::vector<Ability*> cut;
};

// A request and a transition window are both needed, in either order. With the trigger first, Jab
// runs on until the window opens; with the window first, the trigger advances at once. Both orders
// end with index 1, the trigger reset and Jab stopped once.
TEST_F(AbilityExecutionStatesTest, AQueuedRequestAdvancesAtTheTransitionWindow) {
    struct Case {
        bool triggerFirst;
        std::vector<std::string> infoLines;
    };
    for (const Case& c : {Case{true, {}}, Case{false, {"Unregister NextAttackTrigger"}}}) {
        // Leaving the runner in the previous case cut Hook short and added it to the list, so both
        // records start empty again.
        started.clear();
        cut.clear();
        index->Get(*board)->SetValue(0);
        Combo({"Jab", "Hook"});
        // Capture begins after the combo is built, so only lines logged while the runner works are
        // compared.
        platform::testing::LogCapture log;
        runner->CheckoutEnter(hero);
        // Must be fatal, because the next line takes the last element and the list would be empty
        // if nothing had started.
        ASSERT_EQ(Running(), "Jab");
        Ability* jab = started.back();
        EXPECT_EQ(jab->begun, 1);
        EXPECT_EQ(keys.executing->Get(jab->VariableBlackboard())->Value().Get(), hero);
        EXPECT_FALSE(Value(canReceive));
        jab->Raise(keys.queue);
        EXPECT_TRUE(Value(canReceive));
        if (c.triggerFirst) {
            trigger->Get(*board)->SetValue(true);
            EXPECT_EQ(Running(), "Jab") << "waits for the window";
            jab->Raise(keys.transition);
        } else {
            jab->Raise(keys.transition);
            // Opening the window twice must not make the runner listen to the trigger twice;
            // otherwise the single request below could advance two times.
            jab->Raise(keys.transition);
            EXPECT_EQ(Running(), "Jab");
            trigger->Get(*board)->SetValue(true);
        }
        EXPECT_EQ(Running(), "Hook");
        EXPECT_EQ(started.size(), 2u) << "one advance";
        EXPECT_EQ(cut, std::vector<Ability*>{jab});
        EXPECT_EQ(jab->stopped, 1);
        EXPECT_EQ(Value(index), 1);
        EXPECT_FALSE(Value(trigger));
        EXPECT_EQ(log.Messages(), c.infoLines);
        runner->CheckoutExit();
    }
}

// The next index wraps round, (0 + 1) mod 1 = 0. Name and index look the same before and after, so
// the restart shows in the second start event and in the stop of the first ability.
TEST_F(AbilityExecutionStatesTest, AOneTemplateComboStartsItsTemplateAgain) {
    Combo({"Slam"});
    runner->CheckoutEnter(hero);
    Ability* first = started.back();
    trigger->Get(*board)->SetValue(true);
    first->Raise(keys.transition);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(Running(), "Slam");
    EXPECT_EQ(first->stopped, 1);
    EXPECT_EQ(Value(index), 0);
    runner->CheckoutExit();
}

TEST_F(AbilityExecutionStatesTest, AnAbilityThatFinishesItselfEndsTheRunAndALateRequestIsIgnored) {
    Combo({"Jab", "Hook"});
    runner->CheckoutEnter(hero);
    Ability* jab = started.back();
    // The window is opened first so that the runner is already waiting for a trigger. When the
    // ability then finishes, that waiting has to end too, or the late request would start Hook.
    jab->Raise(keys.transition);
    jab->SetFinished();
    EXPECT_FALSE(Value(executing));
    EXPECT_TRUE(cut.empty());
    EXPECT_EQ(jab->stopped, 0) << "the ability ends its own life";
    trigger->Get(*board)->SetValue(true);
    EXPECT_EQ(started.size(), 1u) << "nothing to cut short";
    EXPECT_EQ(Value(index), 0);
    runner->CheckoutExit();
    EXPECT_TRUE(cut.empty());
}

TEST_F(AbilityExecutionStatesTest, LeavingCutsTheRunningAbilityShort) {
    Combo({"Jab"});
    runner->CheckoutEnter(hero);
    Ability* jab = started.back();
    runner->CheckoutExit();
    EXPECT_EQ(cut, std::vector<Ability*>{jab});
    EXPECT_EQ(jab->stopped, 1);
    // Starting Jab closed the input and its queue event was never raised, so it is the exit that
    // opens it again for the next entry.
    EXPECT_TRUE(Value(canReceive));
}

TEST_F(AbilityExecutionStatesTest, AnIndexOutsideTheComboStartsNothingWithOneError) {
    for (std::vector<std::string> names : {std::vector<std::string>{}, std::vector<std::string>{"Jab"}}) {
        Combo(names);
        // Both rows use the first index past the end: 0 for an empty list and 1 for a list of one.
        index->Get(*board)->SetValue(names.empty() ? 0 : 1);
        platform::testing::LogCapture log;
        runner->CheckoutEnter(hero);
        EXPECT_TRUE(started.empty());
        EXPECT_EQ(log.Errors().size(), 1u);
        // Leaving must also work when no ability was started.
        runner->CheckoutExit();
    }
}

TEST_F(AbilityExecutionStatesTest, TheStarterContinuesTheComboOnlyForAnEarlyTrigger) {
    Combo({"Jab", "Hook", "Kick"});
    auto* able = Bind<boolCVK>("able", false);
    auto* starter = platform::SceneObject::Create("Starter")->AddComponent<AbilityExecutionStarterState>();
    // The starter shares the trigger, list and index variables with the runner. The runner is not
    // entered here, so only the starter acts on them.
    starter->_nextAttackTriggerCVK = trigger;
    starter->_ableToAttackCVK = able;
    starter->_movesCVK = combo;
    starter->_currentMoveIndexCVK = index;
    struct Case {
        bool triggerAtEntry;
        int framesBeforeTrigger;
        int index;
    };
    // A trigger present at entry starts the combo at 0. One after 5 frames, 0.5 s, falls inside
    // the timer and moves on to 1; after 11 frames, 1.1 s, the timer has run out and the index
    // reads 0. The attack is allowed in all three cases.
    for (Case c : {Case{true, 0, 0}, Case{false, 5, 1}, Case{false, 11, 0}}) {
        index->Get(*board)->SetValue(0);
        able->Get(*board)->SetValue(false);
        // Written before entry, since a trigger left true by the previous case would count as one
        // given at entry.
        trigger->Get(*board)->SetValue(c.triggerAtEntry);
        starter->CheckoutEnter(hero);
        if (!c.triggerAtEntry) {
            Frames(c.framesBeforeTrigger);  // 0.1 s each, against a timer of 1 s
            trigger->Get(*board)->SetValue(true);
        }
        EXPECT_TRUE(Value(able));
        EXPECT_EQ(Value(index), c.index) << c.framesBeforeTrigger;
        starter->CheckoutExit();
    }
}

}  // namespace
}  // namespace varnel

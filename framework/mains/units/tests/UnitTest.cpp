#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/units/StateDirectorUnit.h"
#include "framework/mains/units/Unit.h"
#include "framework/mains/units/VizizozUnit.h"
#include "framework/states/EffectState.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using Journal = std::vector<std::string>;

// A unit that writes its hooks, with the flags they see, to a journal that outlives it.
class JournalUnit : public platform::Cloneable<JournalUnit, Unit> {
  public:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

  protected:
    void OnInitialize() override { Write("initialize"); }
    void OnBegin() override { Write("begin"); }
    void OnStop() override { Write("stop"); }
    void OnUnitDestroy() override { Write("unit destroy"); }

  private:
    void Write(const std::string& hook) {
        journal->push_back(hook + (IsInitialized() ? " I" : "") + (IsRunning() ? " R" : ""));
    }
};

// A state that writes its entries and exits, with the kind of main it saw, to a shared journal.
// Each hook, when set, runs once at the end of the next entry or exit.
class JournalState : public platform::Cloneable<JournalState, MonoStateComponent> {
  public:
    void OnUnitEnter() override {
        journal->push_back("enter " + Name() + (Main()->IsRunning() ? " R" : ""));
        if (auto hook = std::exchange(enterHook, nullptr)) hook();
    }
    void OnUnitExit() override {
        journal->push_back("exit " + Name());
        if (auto hook = std::exchange(exitHook, nullptr)) hook();
    }
    std::shared_ptr<Journal> journal;
    std::function<void()> enterHook;
    std::function<void()> exitHook;
};

class PlainEffect : public platform::Cloneable<PlainEffect, EffectState> {};

class UnitTest : public platform::testing::WorldFixture {
  protected:
    JournalState* State(const std::string& name) {
        auto* state = SceneObject::Create(name)->AddComponent<JournalState>();
        state->journal = journal;
        return state;
    }
    static GenericKey* Key(const std::string& id) {
        return platform::DataAsset::Create<GenericKey>(id, [&](GenericKey& k) { k._id = id; });
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(UnitTest, AUnitsSubscribersAreCalledEveryFrameWhateverItsState) {
    auto* unit = SceneObject::Create("Unit")->AddComponent<EmptyUnit>();
    int frames = 0, physics = 0, late = 0;
    unit->AddOnUpdate(UpdateAction::FromLambda(this, "frame", [&] { ++frames; }));
    unit->AddOnFixedUpdate(UpdateAction::FromLambda(this, "physics", [&] { ++physics; }));
    unit->AddOnLateUpdate(UpdateAction::FromLambda(this, "late", [&] { ++late; }));
    Step(1, 0.02f);
    unit->InitializeIfNot();
    unit->BeginIfNot();
    Step(1, 0.02f);
    unit->StopIfNot();
    Step(1, 0.02f);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(physics, 3);
    EXPECT_EQ(late, 3);
    unit->RemoveOnUpdate(UpdateAction::FromLambda(this, "frame", [&] { ++frames; }));
    Step(1, 0.02f);
    EXPECT_EQ(frames, 3);
}

TEST_F(UnitTest, TheLifecycleRunsEachHookOnceAroundItsFlagAndEvent) {
    auto* unit = SceneObject::Create("Unit")->AddComponent<JournalUnit>();
    std::shared_ptr<Journal> lines = unit->journal;
    auto note = [lines](const char* what) {
        return [lines, what](IMainBehaviour&) { lines->push_back(what); };
    };
    unit->onMainDataReady().Add(this, "ready", note("data ready"));
    unit->onMainBegin().Add(this, "begun", note("onMainBegin"));
    unit->onMainStop().Add(this, "stopped", note("onMainStop"));
    unit->onDestroyMain().Add(this, "destroy", note("onDestroyMain"));
    unit->requestRemoveData().Add(this, "data", note("requestRemoveData"));
    unit->requestRemoveEvents().Add(this, "events", note("requestRemoveEvents"));

    unit->BeginIfNot();  // no initialisation test
    unit->StopIfNot();
    unit->StopIfNot();
    unit->InitializeIfNot();
    unit->InitializeIfNot();
    unit->BeginIfNot();
    unit->BeginIfNot();
    platform::DestroyImmediate(unit->GetSceneObject());
    EXPECT_EQ(*lines, (Journal{"begin", "onMainBegin", "stop R", "onMainStop", "data ready", "initialize",
                               "begin I", "onMainBegin", "stop I R", "onMainStop", "unit destroy I",
                               "onDestroyMain", "requestRemoveData", "requestRemoveEvents"}));
}

TEST_F(UnitTest, ATemplatesTagsAreNotContainedUntilItIsInitialised) {
    platform::Template* made = platform::Template::Create("Crate");
    auto* unit = made->Root()->AddComponent<EmptyUnit>();
    unit->_tagSetup = {"wood", "small"};
    unit->PreparePrefabData();
    EXPECT_EQ(unit->Tags(), (std::unordered_set<std::string>{"wood", "small"}));
    EXPECT_FALSE(unit->ContainsTag("wood"));
    unit->InitializeIfNot();
    EXPECT_TRUE(unit->ContainsTag("wood"));
    EXPECT_TRUE(unit->IsDataPrepared());
}

TEST_F(UnitTest, AUnitHasNoBlackboardAndMovesOnlyTheAuthoredTransform) {
    auto* unit = SceneObject::Create("Unit")->AddComponent<EmptyUnit>();
    EXPECT_FALSE(unit->OwnsBlackboard());
    EXPECT_EQ(unit->MovementTransform(), nullptr);
    unit->InitializeIfNot();
    EXPECT_EQ(unit->SOPool(), nullptr) << "no global pool authored";
    EXPECT_EQ(unit->GOPool(), nullptr);
}

TEST_F(UnitTest, AUnitTakesItsPoolsFromTheGlobalBlackboardWhenItInitialises) {
    auto* goKey =
        platform::DataAsset::Create<IGameObjectPoolKeeperCVK>("GOPool", [](auto& k) { k._id = "GOPool"; });
    auto* appKey =
        platform::DataAsset::Create<BlackboardKey>("App", [](BlackboardKey& k) { k._blackboardId = "App"; });
    auto* keeper = SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    auto& board = *SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
    board.InsertVariable(*goKey,
                         goKey->CreateVariable(platform::InterfaceRef<IGameObjectPoolKeeper>(keeper)));
    GlobalBlackboardKeeper::Add(*appKey, board);
    auto* unit = SceneObject::Create("Unit")->AddComponent<EmptyUnit>();
    unit->_goPool.Key = goKey;
    unit->_goPool.BlackboardKey = appKey;
    EXPECT_EQ(unit->GOPool(), nullptr);
    unit->InitializeIfNot();
    EXPECT_EQ(unit->GOPool(), keeper) << "global without being authored so";
}

TEST_F(UnitTest, ARepeatedEffectIsKeptTwiceAndRemovedOneAtATime) {
    auto* unit = SceneObject::Create("Unit")->AddComponent<EmptyUnit>();
    auto* effect = platform::DataAsset::Create<PlainEffect>("Burn");
    IUnit& seen = *unit;
    seen.AddEffect(effect);
    seen.AddEffect(effect);
    seen.RemoveEffect(effect);
    ASSERT_EQ(unit->Effects().size(), 1u);
    EXPECT_EQ(unit->Effects()[0].Get(), static_cast<IEffectState*>(effect));
    seen.RemoveEffect(effect);
    seen.RemoveEffect(effect);
    EXPECT_TRUE(unit->Effects().empty());
}

TEST_F(UnitTest, AVizizozUnitRunsItsFirstStateOnceAndKeepsItsRunningStateWhileRunning) {
    auto* unit = SceneObject::Create("Unit")->AddComponent<VizizozUnit>();
    unit->_initializeState = State("Once");
    unit->_runningState = State("Running");
    unit->InitializeIfNot();
    unit->BeginIfNot();
    unit->StopIfNot();
    unit->BeginIfNot();
    EXPECT_EQ(*journal,
              (Journal{"enter Once", "exit Once", "enter Running", "exit Running", "enter Running"}));
}

TEST_F(UnitTest, AVizizozUnitWithoutARunningStateCannotBegin) {
    auto* unit = SceneObject::Create("Unit")->AddComponent<VizizozUnit>();
    unit->InitializeIfNot();
    EXPECT_THROW(unit->BeginIfNot(), platform::NullReferenceError);
    EXPECT_FALSE(unit->IsRunning());
}

// Groups A (a, b), B (b, c) and C (c), switched in turn from A.
class StateDirectorUnitTest : public UnitTest {
  protected:
    StateDirectorUnitTest() {
        director->_initialBeginKey = groupA;
        director->_initializeState = State("first");
        director->_stateSetup = {{groupA, {a, b}}, {groupB, {b, c}}, {groupC, {c}}};
    }

    StateDirectorUnit* director = SceneObject::Create("Director")->AddComponent<StateDirectorUnit>();
    GenericKey* groupA = Key("A");
    GenericKey* groupB = Key("B");
    GenericKey* groupC = Key("C");
    JournalState* a = State("a");
    JournalState* b = State("b");
    JournalState* c = State("c");
};

TEST_F(StateDirectorUnitTest, ASwitchLeavesWhatTheNewGroupLacksBeforeEnteringWhatIsNew) {
    director->InitializeIfNot();
    EXPECT_TRUE(director->_stateSetup.empty()) << "the groups are kept by key";
    director->BeginIfNot();
    struct Case {
        GenericKey* key;
        Journal lines;
    };
    const std::vector<Case> cases = {
        {groupB, {"exit a", "enter c R"}},
        {groupB, {}},
        {groupC, {"exit b"}},
        {groupA, {"exit c", "enter a R", "enter b R"}},
    };
    EXPECT_EQ(*journal, (Journal{"enter first", "exit first", "enter a", "enter b"}));
    for (const Case& switched : cases) {
        journal->clear();
        director->SetStateGroup(switched.key);
        EXPECT_EQ(*journal, switched.lines) << "to " << switched.key->ID();
        EXPECT_EQ(director->CurrentKey(), switched.key);
    }
}

TEST_F(StateDirectorUnitTest, ASwitchOnAStoppedDirectorBeginsItWithThatGroup) {
    director->InitializeIfNot();
    director->SetStateGroup(groupC);
    EXPECT_TRUE(director->IsRunning());
    EXPECT_EQ(director->InitialBeginKey(), groupC);
    EXPECT_EQ(journal->back(), "enter c");
    journal->clear();
    director->StopIfNot();
    EXPECT_TRUE(journal->empty()) << "stopping leaves the group running";
    EXPECT_TRUE(c->IsRunning());
}

TEST_F(StateDirectorUnitTest, GroupKeysMustBeUniqueAndKnown) {
    director->InitializeIfNot();
    director->BeginIfNot();
    journal->clear();
    EXPECT_THROW(director->SetStateGroup(Key("D")), platform::KeyNotFoundError);
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(director->CurrentKey(), groupA);

    auto* twice = SceneObject::Create("Twice")->AddComponent<StateDirectorUnit>();
    twice->_stateSetup = {{groupA, {a}}, {groupA, {c}}};
    EXPECT_THROW(twice->InitializeIfNot(), platform::DuplicateKeyError);
}

TEST_F(StateDirectorUnitTest, AGroupAskedWhileTheDirectorSwitchesIsTakenOnceTheSwitchIsDone) {
    // The director switches from A {a, b} to C {c}; a state's hook asks for another group.
    struct Case {
        std::string hook;  // "exit a", "exit b" or "enter c"
        std::string asked;
        Journal lines;
        std::string current;
        Journal running;
    };
    const Case cases[] = {
        {"exit a", "B", {"exit a", "exit b", "enter c R", "enter b R"}, "B", {"b", "c"}},
        {"exit b",
         "A",
         {"exit a", "exit b", "enter c R", "exit c", "enter a R", "enter b R"},
         "A",
         {"a", "b"}},
        {"exit a", "C", {"exit a", "exit b", "enter c R"}, "C", {"c"}},
        {"enter c",
         "A",
         {"exit a", "exit b", "enter c R", "exit c", "enter a R", "enter b R"},
         "A",
         {"a", "b"}},
        {"enter c", "B", {"exit a", "exit b", "enter c R", "enter b R"}, "B", {"b", "c"}},
    };
    director->InitializeIfNot();
    director->BeginIfNot();
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.asked + " asked from " + tc.hook);
        log.Clear();
        director->SetStateGroup(groupA);
        journal->clear();
        GenericKey* asked = tc.asked == "A" ? groupA : tc.asked == "B" ? groupB : groupC;
        std::function<void()> ask = [this, asked] { director->SetStateGroup(asked); };
        if (tc.hook == "exit a") a->exitHook = ask;
        if (tc.hook == "exit b") b->exitHook = ask;
        if (tc.hook == "enter c") c->enterHook = ask;
        director->SetStateGroup(groupC);
        EXPECT_EQ(*journal, tc.lines);
        EXPECT_EQ(director->CurrentKey()->ID(), tc.current);
        Journal running;
        for (JournalState* state : {a, b, c})
            if (state->IsRunning()) running.push_back(state->Name());
        EXPECT_EQ(running, tc.running);
        EXPECT_EQ(log.Errors(), Journal{});
    }
}

TEST_F(StateDirectorUnitTest, AGroupAskedWhileTheDirectorBeginsIsTakenOnceItHasBegun) {
    director->InitializeIfNot();
    journal->clear();
    a->enterHook = [this] { director->SetStateGroup(groupC); };
    director->BeginIfNot();
    EXPECT_EQ(*journal, (Journal{"enter a", "enter b", "exit a", "exit b", "enter c"}));
    EXPECT_EQ(director->CurrentKey(), groupC);
    EXPECT_TRUE(director->IsRunning());
    EXPECT_FALSE(a->IsRunning());
    EXPECT_FALSE(b->IsRunning());
    EXPECT_TRUE(c->IsRunning());
    EXPECT_EQ(log.Errors(), Journal{});
}

TEST_F(StateDirectorUnitTest, ADirectorDestroyedByAStateItLeavesGoesNoFurther) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        auto* local = SceneObject::Create("Local")->AddComponent<StateDirectorUnit>();
        local->_initialBeginKey = groupA;
        local->_stateSetup = {{groupA, {a, b}}, {groupC, {c}}};
        local->InitializeIfNot();
        local->BeginIfNot();
        journal->clear();
        platform::Ref<SceneObject> object = local->GetSceneObject();
        a->exitHook = [object, immediate] {
            if (immediate) {
                platform::DestroyImmediate(object.Get());
            } else {
                platform::Destroy(object.Get());
            }
        };
        local->SetStateGroup(groupC);
        Step();
        EXPECT_FALSE(object);
        EXPECT_EQ(*journal, immediate ? Journal{"exit a"} : (Journal{"exit a", "exit b", "enter c R"}));
        EXPECT_EQ(log.Errors(), Journal{});
        for (JournalState* state : {a, b, c})
            if (state->IsRunning()) state->CheckoutExit();
    }
}

}  // namespace
}  // namespace varnel

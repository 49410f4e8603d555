/*
 * Checks how the game mains begin, stop, copy and get listed, and how the game flow walks them.
 * The fixture builds mains whose states write to a journal, and the tests read that journal or
 * count calls through handlers on the mains. A main may start by itself in a step, or be driven
 * directly through its phase calls; destruction comes in two kinds, at once or at the end of the
 * frame, and several tests depend on which one they use.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/mains/MainBehaviour.h"
#include "framework/mains/datasets/UniqueMainListDataSet.h"
#include "game/shell/startup/QVMain.h"
#include "game/shell/startup/TamsuMain.h"
#include "game/shell/startup/tests/GameMainsFixture.h"
#include "platform/core/Errors.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using platform::SceneObject;
using Journal = std::vector<std::string>;

using GameMainsTest = testing::GameMainsFixture;

TEST_F(GameMainsTest, AQVMainBeginsByItselfOnlyWithBeginOnStart) {
    for (bool beginOnStart : {false, true}) {
        SCOPED_TRACE(beginOnStart);
        // The journal is shared by both rounds, so the lines of the first main have to go.
        journal.clear();
        QVMain* main = MakeQVMain(beginOnStart);
        Step();
        EXPECT_EQ(main->IsInitialized(), beginOnStart);
        EXPECT_EQ(main->IsRunning(), beginOnStart);
        EXPECT_EQ(journal, beginOnStart ? (Journal{"enter initialize", "exit initialize", "enter running"})
                                        : Journal{});
        // In the first round these calls bring the main up; in the second it is up already. Either
        // way the stop leaves "exit running" as the last line.
        main->InitializeIfNot();
        main->BeginIfNot();
        main->StopIfNot();
        EXPECT_EQ(journal.back(), "exit running");
    }
    // States without a one-time set-up never ask for a pool, so none has to exist.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(GameMainsTest, AQVMainsTagsComeFromItsKeysOncePerKey) {
    auto* object = SceneObject::Create("Main");
    object->SetActive(false);
    auto* main = object->AddComponent<QVMain>();
    varnel::GenericKey* hero = Key("Hero");
    // Four entries give two tags: the repeated key falls together in the set and the null is
    // skipped.
    main->_tagList = {hero, Key("Flying"), hero, nullptr};
    main->_running = State(*object, "running");
    object->SetActive(true);
    main->InitializeIfNot();
    EXPECT_EQ(main->Tags(), (std::unordered_set<std::string>{"Hero", "Flying"}));
}

TEST_F(GameMainsTest, AGameMainWithoutItsRunningStateCannotBegin) {
    auto* main = SceneObject::Create("Main")->AddComponent<QVMain>();
    // Initialisation gets through without any state, so the error is thrown by the begin alone.
    main->InitializeIfNot();
    EXPECT_THROW(main->BeginIfNot(), platform::NullReferenceError);
}

TEST_F(GameMainsTest, UpdateHandlersAreCalledOnlyWhileTheMainRuns) {
    QVMain* main = MakeQVMain(true);
    int updates = 0;
    main->onUpdate().Add(this, 1, [&updates] { ++updates; });
    Step(2);
    EXPECT_EQ(updates, 2);
    // Stopping silences the handler without removing it: three steps leave the count at 2, and one
    // step after the new begin makes it 3.
    main->StopIfNot();
    Step(3);
    EXPECT_EQ(updates, 2);
    main->BeginIfNot();
    Step();
    EXPECT_EQ(updates, 3);
}

TEST_F(GameMainsTest, ACopyOfAGameMainCarriesItsSettingsIntoItsOwnHierarchy) {
    QVMain* main = MakeQVMain(true);
    main->_tagList = {Key("Hero")};
    SceneObject* copy = platform::Instantiate(main->GetSceneObject());
    auto* copied = copy->GetComponent<QVMain>();
    EXPECT_TRUE(copied->_beginOnStart);
    // Keys are assets outside the hierarchy, so original and copy refer to the same ones. The
    // states below are children, so the copy must refer to its own.
    EXPECT_EQ(copied->_tagList, main->_tagList);
    ASSERT_TRUE(copied->_running);
    EXPECT_EQ(copied->_running->GetSceneObject()->GetTransform().Parent(), &copy->GetTransform());
    EXPECT_EQ(copied->_initialize->GetSceneObject()->GetTransform().Parent(), &copy->GetTransform());
    // No frame has passed since the copy was made, so it has not started yet, although it carries
    // _beginOnStart.
    EXPECT_FALSE(copied->IsRunning());

    varnel::GenericKey* archetype = Key("A");
    TamsuMain* tamsu = MakeTamsu(archetype, "Tamsu");
    // Points at a child of the main so that the remapping can be seen: the copy has to return its
    // own child, not this one.
    tamsu->_movementTransform = &tamsu->_running->GetSceneObject()->GetTransform();
    auto* tamsuCopy = platform::Instantiate(tamsu->GetSceneObject())->GetComponent<TamsuMain>();
    EXPECT_EQ(tamsuCopy->MovementTransform(), &tamsuCopy->_running->GetSceneObject()->GetTransform());
    EXPECT_EQ(TamsuMain::ExistingTamsuMainBehaviours().at("A").size(), 2u) << "the copy is listed too";
}

TEST_F(GameMainsTest, TheGameFlowWalksArchetypesInItsOrderAndMainsInCreationOrder) {
    varnel::GenericKey* a = Key("A");
    varnel::GenericKey* b = Key("B");
    // Created in the order a1, b1, a2, with the archetypes interleaved, so that the expected walk
    // b1, a1, a2 cannot come from creation order alone.
    TamsuMain* a1 = MakeTamsu(a, "a1");
    TamsuMain* b1 = MakeTamsu(b, "b1");
    TamsuMain* a2 = MakeTamsu(a, "a2");
    auto* flow = SceneObject::Create("Flow")->AddComponent<TamsuGameFlow>();
    // An archetype that never had a main is passed over.
    flow->_initializedArchetypes = {b, Key("Unknown"), a};

    std::vector<std::string> begun;
    for (TamsuMain* main : {a1, b1, a2})
        main->onMainBegin().Add(
            this, main->GetSceneObject()->Name(),
            [&begun, main](varnel::IMainBehaviour&) { begun.push_back(main->GetSceneObject()->Name()); });
    flow->OnGameModeInitialize(false);
    EXPECT_TRUE(a1->IsInitialized() && b1->IsInitialized() && a2->IsInitialized());
    flow->OnGameModeStart(false);
    EXPECT_EQ(begun, (std::vector<std::string>{"b1", "a1", "a2"}));
    flow->OnGameModeStopped(false);
    EXPECT_FALSE(a1->IsRunning() || b1->IsRunning() || a2->IsRunning());

    platform::Destroy(a1->GetSceneObject());
    // Destroy takes effect at the end of the frame; without this step a1 would still be listed and
    // would begin again.
    Step();
    begun.clear();
    flow->OnGameModeStart(false);
    EXPECT_EQ(begun, (std::vector<std::string>{"b1", "a2"}));
    EXPECT_EQ(TamsuMain::ExistingTamsuMainBehaviours().at("A").size(), 1u);
}

// A main's begin or stop destroys the next main of the walk: at once, it is reached no more; at the
// frame's end, it still stands and is reached; the next start and stop of the game mode reach the
// mains that stand then, each once.
TEST_F(GameMainsTest, TheGameFlowReachesEachMainThatStandsOnceWhenAnEarlierOneDestroysTheNext) {
    enum class Hook { Begin, Stop };
    struct Case {
        const char* name;
        Hook hook;
        bool atOnce;
    };
    varnel::GenericKey* archetype = Key("A");
    for (const Case c : {Case{"a begin destroys the next at once", Hook::Begin, true},
                         Case{"a begin destroys the next at the frame's end", Hook::Begin, false},
                         Case{"a stop destroys the next at once", Hook::Stop, true},
                         Case{"a stop destroys the next at the frame's end", Hook::Stop, false}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        std::vector<TamsuMain*> mains;
        for (const char* name : {"m1", "m2", "m3"}) mains.push_back(MakeTamsu(archetype, name));
        // Turns false once its object is gone, which the raw pointer in mains cannot tell. That is
        // why every later question about the second main goes through this reference.
        const platform::Ref<TamsuMain> second = mains[1];
        // Called by hand: kept switched off, it looks for no game-mode controller.
        SceneObject* flowObject = SceneObject::Create("Flow");
        flowObject->SetActive(false);
        auto* flow = flowObject->AddComponent<TamsuGameFlow>();
        flow->_initializedArchetypes = {archetype};
        flow->OnGameModeInitialize(false);
        bool armed = true;
        auto destroyNext = [&, c] {
            // Fires once per case. The first main begins and stops again further down, when
            // mains[1] may already point at a destroyed object.
            if (!std::exchange(armed, false)) return;
            if (c.atOnce) platform::DestroyImmediate(mains[1]->GetSceneObject());
            if (!c.atOnce) platform::Destroy(mains[1]->GetSceneObject());
        };
        if (c.hook == Hook::Begin)
            mains[0]->onMainBegin().Add(this, "destroy", [&](varnel::IMainBehaviour&) { destroyNext(); });
        if (c.hook == Hook::Stop)
            mains[0]->onMainStop().Add(this, "destroy", [&](varnel::IMainBehaviour&) { destroyNext(); });

        std::vector<int> begun(3, 0);
        for (size_t i = 0; i < mains.size(); ++i)
            mains[i]->onMainBegin().Add(this, "count", [&begun, i](varnel::IMainBehaviour&) { ++begun[i]; });
        flow->OnGameModeStart(false);
        // Only a begin that destroys at once keeps the second main from beginning, which gives
        // counts of 1, 0, 1. The other three cases give 1, 1, 1: a stop comes after all have
        // begun, and a destruction at the frame's end leaves the main standing for the walk.
        const bool skipped = c.hook == Hook::Begin && c.atOnce;
        EXPECT_EQ(begun, (std::vector<int>{1, skipped ? 0 : 1, 1}));
        flow->OnGameModeStopped(false);
        for (TamsuMain* main : {mains[0], mains[2]}) EXPECT_FALSE(main->IsRunning());
        // Asked before the step: destroyed at once it is gone already, otherwise it still stands
        // but has been stopped.
        EXPECT_EQ(static_cast<bool>(second), !c.atOnce);
        EXPECT_FALSE(second && second->IsRunning());
        Step();
        EXPECT_FALSE(second) << "gone once the frame ends";
        flow->OnGameModeStart(false);
        // The first and third main gain one each, so a count of 1, 1, 1 becomes 2, 1, 2, and 1, 0,
        // 1 becomes 2, 0, 2.
        EXPECT_EQ(begun, (std::vector<int>{2, skipped ? 0 : 1, 2}))
            << "the next run reaches the two that stand";
        flow->OnGameModeStopped(false);
        // The second main is gone by now. The other two are listed under the archetype that all
        // four cases share, so left standing they would be walked by the next case's flow as well.
        for (size_t i : {size_t{0}, size_t{2}}) platform::DestroyImmediate(mains[i]->GetSceneObject());
        platform::DestroyImmediate(flow->GetSceneObject());
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(GameMainsTest, TamsuMainsStayOutOfTheGroupsOfMainsEvenWhenTagged) {
    varnel::GenericKey* tag = Key("Tagged");
    auto* object = SceneObject::Create("Tamsu");
    object->SetActive(false);
    auto* main = object->AddComponent<TamsuMain>();
    main->_groupTags = {tag};
    object->SetActive(true);
    // The general group and the group of the tag are both asked, since a main could have joined
    // either one.
    EXPECT_EQ(varnel::MainBehaviour::GetOrCreateMainGroupList("Existing").Count(), 0);
    EXPECT_EQ(varnel::MainBehaviour::GetOrCreateMainGroupList("Tagged").Count(), 0);
    // Leaving has to work too: a main that joined no group must be destroyed without an error in
    // the log.
    platform::Destroy(object);
    Step();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(TamsuMain::ExistingTamsuMainBehaviours().at("").size(), 0u) << "the archetype stays listed";
}

}  // namespace
}  // namespace qv

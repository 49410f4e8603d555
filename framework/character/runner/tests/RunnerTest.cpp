/*
 * Checks the runner by having listeners write its events to one journal, which the tests compare
 * line by line with the order they expect. The fixture adds those listeners, relates child and
 * user under two test keys, and offers short ways to start a child and find it by ID. The tests
 * then go from plain starts, finishes and cancels to the states built on the runner, and on to
 * listeners that destroy objects or send requests in the middle of a start. The journal is not
 * cleared by itself, so a test clears it before the part it wants to compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/character/runner/DMRStates.h"
#include "framework/character/runner/RodiDMRManifest.h"
#include "framework/character/runner/RodiDelegatedMainRunnerDataSet.h"
#include "framework/character/runner/tests/RunnerWorld.h"
#include "framework/mains/datasets/MBDataSetRegistry.h"
#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using testing::Journal;
using testing::RunnableChild;

class RunnerTest : public testing::RunnerWorld {
  protected:
    RunnerTest() {
        // Owner and number together name a listener, as the later calls to Remove show. Tests that
        // hook this same runner use 9, which leaves the fixture's 1 to 4 in place.
        runner.onValidateMainStart().Add(&owner, 1,
                                         [this](const std::string& type, const std::string& id,
                                                platform::SceneObject*, RodiDelegateObject<bool>& cell) {
                                             journal.push_back("validate " + type + " " + id);
                                             // Combined with the value found, so a veto by an
                                             // earlier validator is kept.
                                             cell.DelegateObject = cell.DelegateObject && veto != id;
                                         });
        runner.onStartMainConfirmed().Add(&owner, 2, [this](const DMREventArgs& args) {
            journal.push_back("confirmed " + args.EventID + " " + Related(args.Instance));
        });
        runner.onDelegatePrepareInstanceDataBeforeStart().Add(&owner, 3, [this](const DMREventArgs& args) {
            journal.push_back("prepare " + Related(args.Instance));
            // Hands the child the shared journal just before it begins, so that its own lines fall
            // in order with the runner's.
            platform::InterfaceCast<RunnableChild>(args.Instance)->journal = &journal;
        });
        for (auto* event :
             {&runner.onMainFinish(), &runner.onMainCancelled(), &runner.onMainCancelledOrFinished()}) {
            const std::string name = event == &runner.onMainFinish()      ? "finish"
                                     : event == &runner.onMainCancelled() ? "cancel"
                                                                          : "either";
            // The name is captured by value, since the local ends with each pass of the loop.
            event->Add(&owner, 4, [this, name](const DMREventArgs& args) {
                journal.push_back(name + " " + args.EventID + " " + args.DMRType + " " + args.MainID);
            });
        }
    }
    // Whether the child and the user are related both ways under the test keys.
    std::string Related(IMainBehaviour* child) {
        // The first letter is the child's relation to the user, the second the user's to the
        // child, with a dash for one that is missing: "AB" is fully linked, "--" not linked at
        // all.
        auto& relations = child->GetDataSet<KespRelationDataSet>();
        const bool toUser = relations.ContainsRelation(*a) && relations.ContainsRelativeInRelation(*a, *user);
        const bool toChild =
            userRelations.ContainsRelation(*b) && userRelations.ContainsRelativeInRelation(*b, *child);
        return std::string(toUser ? "A" : "-") + (toChild ? "B" : "-");
    }
    bool Start(platform::Template* prefab, const std::string& requestID = "Mind") {
        // The template's name is the main ID. By the order of the struct's fields, b relates the
        // user to the child and a the child to the user.
        return runner.RequestStartMain(
            DMRRequestStartSendArgs{requestID, prefab->Root()->Name(), prefab->Root(), {b}, {a}});
    }
    RunnableChild* Child(const std::string& id) {
        // Null when no entry has that ID, and also when the entry's child has been destroyed.
        RunningMainRef* entry = dictionary.TryGet(id);
        return entry ? platform::InterfaceCast<RunnableChild>(entry->Get()) : nullptr;
    }

    RelationKey* a = platform::DataAsset::Create<RelationKey>("A");
    RelationKey* b = platform::DataAsset::Create<RelationKey>("B");
    platform::Template* blast = ChildTemplate("Blast");
    platform::Template* walk = ChildTemplate("Walk");
    platform::Template* fall = ChildTemplate("Fall");
    std::string veto;
    platform::LifetimeToken owner;
};

TEST_F(RunnerTest, AStartWiresTheChildInOrderAndItsFinishUndoesEveryLink) {
    // With the user away from the origin, a child left at the world origin would not have a local
    // position of zero, so the check below proves it was moved.
    user->GetSceneObject()->GetTransform().SetPosition({5, 0, 0});
    ASSERT_TRUE(Start(blast));
    // The order matters as much as the lines: no relation at the confirmation, both at the
    // preparation, and the child's begin last.
    EXPECT_EQ(journal, (Journal{"validate Default Blast", "confirmed Mind --", "prepare AB", "begin wired"}));
    RunnableChild* child = Child("Blast");
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->IsRunning());
    EXPECT_EQ(child->used.User(), user);
    EXPECT_EQ(child->GetSceneObject()->GetTransform().Parent(), user->GetTransform());
    EXPECT_EQ(child->GetSceneObject()->GetTransform().LocalPosition(), platform::Vector3(0, 0, 0));
    EXPECT_EQ(Running(), (std::vector<std::string>{child->GetSceneObject()->Name()}));

    journal.clear();
    // The child ends by itself here, so the event carries the finisher's "Landed" and not the
    // "Mind" of the start request.
    child->used.CheckoutMainFinished("Landed");
    EXPECT_EQ(journal, (Journal{"finish Landed Default Blast", "either Landed Default Blast"}));
    EXPECT_EQ(Related(child), "--");
    EXPECT_TRUE(Running().empty());
    EXPECT_FALSE(dictionary.ContainsKey("Blast"));
    journal.clear();
    // The release took the runner's handlers off the child, so a second ending has nobody to tell.
    child->used.CheckoutMainCancelled("Again");
    EXPECT_TRUE(journal.empty()) << "a released child is no longer heard";
}

TEST_F(RunnerTest, AVetoedStartLeavesNoChildAndTheTypeKeyNamesTheRunner) {
    runner._typeKey._key = testing::Key("Locomotion");
    veto = "Blast";
    EXPECT_FALSE(Start(blast));
    // The journal stops at the validation: a vetoed start reaches neither the confirmation nor the
    // pool.
    EXPECT_EQ(journal, (Journal{"validate Locomotion Blast"}));
    EXPECT_TRUE(Running().empty());
    EXPECT_TRUE(Start(walk));
    EXPECT_EQ(journal[1], "validate Locomotion Walk");
}

TEST_F(RunnerTest, KeyedRequestsStartAndCancelAndTheCancelCarriesTheRequestID) {
    RodiEventKey* ended =
        platform::DataAsset::Create<RodiEventKey>("Ended", [](RodiEventKey& k) { k.SetID("Ended"); });
    // The key can be set this late because the runner looks for it at the moment a child ends.
    runner._eventOnCancelOrFinish._eventKey = ended;
    RodiEventField<DMREventArgs> heard;
    heard._eventKey = ended;
    // Listens on the same key and the same main as the runner raises it for.
    heard.Register(user,
                   RodiEventField<DMREventArgs>::Action::FromLambda(
                       &owner, 5, [this](DMREventArgs args) { journal.push_back("keyed " + args.EventID); }));
    // Holds the keys the runner registered for, so both requests travel through the keyed events
    // and not through direct calls.
    DMRPrefabRequester requester;
    requester._requestStartMain._eventKey = startKey;
    requester._requestStopMain._eventKey = cancelKey;
    requester._requestID = "Mind";
    requester.RequestStart(user, walk->Root());
    ASSERT_NE(Child("Walk"), nullptr);
    journal.clear();
    requester.RequestCancel(user, walk->Root());
    // The requester's own ID comes back in all three reports, the keyed one last.
    EXPECT_EQ(journal, (Journal{"cancel Mind Default Walk", "either Mind Default Walk", "keyed Mind"}));
    EXPECT_TRUE(Running().empty());
    EXPECT_FALSE(runner.RequestCancelMain("Mind", "Walk")) << "nothing of that ID runs any more";
}

TEST_F(RunnerTest, ASecondStartOfARunningIDIsRefusedAndTheRunningChildKept) {
    ASSERT_TRUE(Start(blast));
    RunnableChild* first = Child("Blast");
    journal.clear();
    // The request ID differs on purpose: the refusal goes by main ID, whoever asks.
    EXPECT_FALSE(Start(blast, "Other"));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"DMR: main Blast is already running; start refused"}));
    // The duplicate check comes before the validators in RequestStartMain.
    EXPECT_TRUE(journal.empty()) << "no validator hears a refused start";
    EXPECT_EQ(Child("Blast"), first);
    EXPECT_EQ(Running().size(), 1u);
    first->used.CheckoutMainFinished("Done");
    EXPECT_TRUE(Start(blast)) << "the ID can run again once it ended";
}

TEST_F(RunnerTest, ASceneObjectRunsItselfInsteadOfACopy) {
    // Created directly in the scene and not as a template, so the runner skips the pool.
    auto* placed = platform::SceneObject::Create("Placed")->AddComponent<RunnableChild>();
    ASSERT_TRUE(
        runner.RequestStartMain(DMRRequestStartSendArgs{"Mind", "Placed", placed->GetSceneObject(), {}, {}}));
    // Comparing the pointers shows that the very same component is listed.
    EXPECT_EQ(Child("Placed"), placed);
}

TEST_F(RunnerTest, TheStarterStateFollowsItsTemplateVariable) {
    auto& variable = Keep<SceneObjectDataSet>();
    MBDataSetRegistry<SceneObjectDataSet>::AddData(*user, variable);
    // Set before the state is entered, so that entering alone starts Walk.
    variable.SetValue(walk->Root());
    auto* starter = platform::SceneObject::Create("Starter")->AddComponent<RodiDMRPrefabStarterState>();
    starter->_usedToUserRelations = {a};
    starter->CheckoutEnter(user);
    EXPECT_EQ(journal[1], "confirmed PrefabStarterEnter --");
    // The state was given just the child's relation to the user, hence the dash for the other way.
    EXPECT_EQ(journal[2], "prepare A-");
    journal.clear();
    variable.SetValue(fall->Root());
    EXPECT_EQ(journal[0], "cancel PrefabChange Default Walk");
    EXPECT_EQ(journal[3], "confirmed PrefabChange --");
    EXPECT_NE(Child("Fall"), nullptr);
    journal.clear();
    variable.SetValue(nullptr);
    // An empty variable ends the old child and starts nothing, so two lines are all there is.
    EXPECT_EQ(journal, (Journal{"cancel PrefabChange Default Fall", "either PrefabChange Default Fall"}));
    variable.SetValue(walk->Root());
    starter->CheckoutExit();
    EXPECT_NE(Child("Walk"), nullptr) << "leaving the state leaves the child running";
    journal.clear();
    // After the exit the state no longer follows the variable: Walk is not cancelled and Fall is
    // not started.
    variable.SetValue(fall->Root());
    EXPECT_TRUE(journal.empty());
}

TEST_F(RunnerTest, TheExitStopStateCancelsEveryChildOldestFirst) {
    for (platform::Template* prefab : {blast, walk, fall}) ASSERT_TRUE(Start(prefab));
    auto* stop = platform::SceneObject::Create("Stop")->AddComponent<RodiOnExitStopRunningMainsState>();
    stop->CheckoutEnter(user);
    // Cleared after the entry, so that the lines compared are those of the exit alone.
    journal.clear();
    stop->CheckoutExit();
    EXPECT_EQ(journal, (Journal{"cancel ExitCancel Default Blast", "either ExitCancel Default Blast",
                                "cancel ExitCancel Default Walk", "either ExitCancel Default Walk",
                                "cancel ExitCancel Default Fall", "either ExitCancel Default Fall"}));
    EXPECT_TRUE(Running().empty());
    // An error would mean that a child had to be released by force; here all three end on their
    // cancel.
    EXPECT_TRUE(log.Errors().empty());
}

// A listener that starts a child on another's cancel neither keeps the exit from ending nor leaves
// a child running after it; the runner starts children again once the exit is over.
TEST_F(RunnerTest, TheExitStopStateLeavesNoChildEvenWhenACancelStartsAnother) {
    struct Case {
        const char* name;
        // The main ID whose cancel is heard, and the template started in answer.
        std::vector<std::pair<std::string, platform::Template*>> startOnCancel;
        Journal cancels;
    };
    // In the first case Fall would join the list and add a third cancel if starts were not held.
    // In the second, Walk's cancel asks for Blast, which has ended by then, so without the hold
    // the two could go on restarting each other.
    const std::vector<Case> cases{
        {"a cancel starts a child that was not running",
         {{"Blast", fall}},
         {"cancel ExitCancel Default Blast", "cancel ExitCancel Default Walk"}},
        {"two children start each other on their cancels",
         {{"Blast", walk}, {"Walk", blast}},
         {"cancel ExitCancel Default Blast", "cancel ExitCancel Default Walk"}},
    };
    auto* stop = platform::SceneObject::Create("Stop")->AddComponent<RodiOnExitStopRunningMainsState>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(blast));
        ASSERT_TRUE(Start(walk));
        // Each case has its own token, since the listener captures locals of this pass by
        // reference.
        platform::LifetimeToken restarter;
        runner.onMainCancelled().Add(&restarter, 9, [&](const DMREventArgs& args) {
            for (const auto& [cancelled, started] : c.startOnCancel)
                if (cancelled == args.MainID) Start(started, "Restart");
        });
        stop->CheckoutEnter(user);
        journal.clear();
        log.Clear();
        stop->CheckoutExit();
        Journal cancels;
        // Leaves out the common "either" lines. Refused starts add none, as the hold stops them
        // before the validators.
        for (const std::string& line : journal)
            if (line.starts_with("cancel ")) cancels.push_back(line);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_TRUE(Running().empty());
        // The dictionary is checked apart from the list, because a release has to clear both.
        EXPECT_EQ(dictionary.Dictionary().Count(), 0u);
        // In the second case Blast's cancel asks for Walk while Walk is still running. The hold is
        // tested before the duplicate check, so even that request logs no error.
        EXPECT_TRUE(log.Errors().empty());
    }
    // Succeeds only if the hold was given back when the exit was over.
    EXPECT_TRUE(Start(fall));
    EXPECT_EQ(Running(), (std::vector<std::string>{Child("Fall")->GetSceneObject()->Name()}));
}

TEST_F(RunnerTest, AChildWhoseCancelNeverReachesTheRunnerIsReleasedWithOneError) {
    ASSERT_TRUE(Start(blast));
    ASSERT_TRUE(Start(walk));
    // The child goes without finishing or cancelling, so the runner hears nothing and its entries
    // stay, reading as null.
    platform::Destroy(Child("Blast")->GetSceneObject());
    Step();
    auto* stop = platform::SceneObject::Create("Stop")->AddComponent<RodiOnExitStopRunningMainsState>();
    stop->CheckoutEnter(user);
    journal.clear();
    stop->CheckoutExit();
    // The name is "None" because the entry has no child left to ask.
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{"DMR: running main None did not end on its cancel ExitCancel; released"}));
    EXPECT_TRUE(Running().empty());
    EXPECT_TRUE(dictionary.Dictionary().Count() == 0);
    // Blast is released without a report, as it has no instance to pass on, and Walk after it is
    // cancelled in the usual way.
    EXPECT_EQ(journal, (Journal{"cancel ExitCancel Default Walk", "either ExitCancel Default Walk"}));
}

TEST_F(RunnerTest, TheBranchFollowsTheUsedMainsFinish) {
    ASSERT_TRUE(Start(blast));
    RunnableChild* child = Child("Blast");
    child->SetVariableBlackboard(child->GetSceneObject()->AddComponent<ConfigurableBlackboard>());
    auto* branch = platform::SceneObject::Create("Branch")->AddComponent<RodiMainFinishedBranchState>();
    auto* going = platform::SceneObject::Create("Going")->AddComponent<EmptyState>();
    auto* done = platform::SceneObject::Create("Done")->AddComponent<EmptyState>();
    branch->_notFinished.MonoState = going;
    branch->_finished.MonoState = done;
    branch->Initialize(nullptr);
    // The child is the main the branch is entered with, so it is the child's own finish that
    // decides between the two states.
    branch->CheckoutEnter(child);
    EXPECT_TRUE(going->IsRunning());
    // The runner hears this finish too and releases the child, which does not stop the branch from
    // switching on the next update.
    child->used.CheckoutMainFinished("Done");
    EXPECT_FALSE(done->IsRunning()) << "the switch waits for the frame";
    child->Update();
    EXPECT_TRUE(done->IsRunning());
    EXPECT_FALSE(going->IsRunning());
    branch->CheckoutExit();
    EXPECT_FALSE(done->IsRunning());
}

#ifndef NDEBUG
TEST_F(RunnerTest, TheInspectorTestRunsUnderTestingByTheTemplatesName) {
    runner._testPrefab = fall->Root();
    EXPECT_TRUE(runner.TestStartPrefab());
    EXPECT_EQ(journal[1], "confirmed Testing --");
    journal.clear();
    EXPECT_TRUE(runner.TestCancelPrefab());
    EXPECT_EQ(journal[0], "cancel Testing Default Fall");
}
#endif

// A listener of the start destroys the new child at once, outside a frame: the start ends without
// reading freed memory and leaves no child listed.
TEST_F(RunnerTest, AStartListenerThatDestroysTheChildAtOnceLeavesNoChildRunning) {
    // Hides the fixture's log of the same name, so the check at the end reads what is caught here.
    platform::testing::LogCapture log;
    // The two events cover both ways out of a start: after the confirmation no link exists yet,
    // after the preparation the links have to be undone.
    for (auto* event : {&runner.onStartMainConfirmed(), &runner.onDelegatePrepareInstanceDataBeforeStart()}) {
        SCOPED_TRACE(event == &runner.onStartMainConfirmed() ? "confirmed" : "prepare");
        // Added after the fixture's listener on the same event, which still needs a live child to
        // read its relations.
        event->Add(&owner, 9, [](const DMREventArgs& args) {
            platform::DestroyImmediate(args.Instance->GetSceneObject());
        });
        EXPECT_FALSE(Start(blast));
        // Taken off again so that the second pass destroys the child at the preparation and not
        // earlier.
        event->Remove(&owner, 9);
        EXPECT_TRUE(Running().empty());
        EXPECT_FALSE(dictionary.ContainsKey("Blast"));
    }
    EXPECT_TRUE(log.Errors().empty());
}

// A listener destroys the user, whose object carries the runner, at once, outside a frame, from
// each of the runner's reports: the start or cancel ends without reading freed memory.
TEST_F(RunnerTest, AListenerThatDestroysTheUserAtOnceLeavesTheStartOrCancelToEndCleanly) {
    platform::testing::LogCapture log;
    const char* events[] = {"validate", "confirmed", "prepare", "cancel", "either"};
    for (const std::string event : events) {
        SCOPED_TRACE(event);
        // Each pass builds its own user, since the listener destroys it; the fixture's user lends
        // just its pool.
        platform::SceneObject* object = platform::SceneObject::Create("Owner " + event);
        auto* owned = object->AddComponent<testing::RunnerUser>();
        owned->pool = user->pool;
        // Installed before the user is initialized, so that its data sets are there to be
        // initialized with it.
        object->AddComponent<RodiDMRManifest>()->InstallManifestData(*owned);
        owned->InitializeIfNot();
        auto& dmr = owned->GetDataSet<RodiDelegatedMainRunnerDataSet>();
        const platform::Ref<platform::SceneObject> alive(object);
        // Takes any arguments, because the validation event has another signature than the rest.
        auto destroy = [object](auto&&...) { platform::DestroyImmediate(object); };
        if (event == "validate") dmr.onValidateMainStart().Add(&owner, 1, destroy);
        if (event == "confirmed") dmr.onStartMainConfirmed().Add(&owner, 1, destroy);
        if (event == "prepare") dmr.onDelegatePrepareInstanceDataBeforeStart().Add(&owner, 1, destroy);
        if (event == "cancel") dmr.onMainCancelled().Add(&owner, 1, destroy);
        if (event == "either") dmr.onMainCancelledOrFinished().Add(&owner, 1, destroy);
        const bool started =
            dmr.RequestStartMain(DMRRequestStartSendArgs{"Mind", "Walk", walk->Root(), {}, {}});
        // Destroyed by one of the first three events, the user takes the runner with it, and dmr
        // must not be touched again. For "cancel" and "either" the start succeeds and it is the
        // cancel below that sets the listener off.
        if (alive) {
            EXPECT_TRUE(started);
            dmr.RequestCancelMain("Stop", "Walk");
        } else {
            EXPECT_FALSE(started) << "no user to run the child for";
        }
        EXPECT_FALSE(alive);
    }
    EXPECT_TRUE(log.Errors().empty());
}

// A listener of a start asks for the same main ID while the child is still starting: a cancel is
// taken once the child is listed, so it ends cancelled once; a second start is refused like one
// for a running child, and one child runs.
TEST_F(RunnerTest, ARequestForTheMainIDBeingStartedWaitsForTheStartOrIsRefused) {
    struct Case {
        const char* event;
        bool cancel;  // else a start
        Journal heard;
        std::vector<std::string> errors;
    };
    const std::string refused = "DMR: main Walk is already running; start refused";
    // In the first case the cancel is accepted at the confirmation, yet preparation and begin
    // still follow; the child is cancelled as "Inner" once it is listed. In the start cases the
    // inner request adds no validation line, because it is refused before the validators.
    const Case cases[] = {
        {"confirmed",
         true,
         {"validate Default Walk", "confirmed Mind --", "[cancel] true", "prepare AB", "begin wired",
          "cancel Inner Default Walk", "either Inner Default Walk"},
         {}},
        {"prepare",
         true,
         {"validate Default Walk", "confirmed Mind --", "prepare AB", "[cancel] true", "begin wired",
          "cancel Inner Default Walk", "either Inner Default Walk"},
         {}},
        {"validate",
         false,
         {"validate Default Walk", "[start] false", "confirmed Mind --", "prepare AB", "begin wired"},
         {refused}},
        {"confirmed",
         false,
         {"validate Default Walk", "confirmed Mind --", "[start] false", "prepare AB", "begin wired"},
         {refused}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + (c.cancel ? ", cancel" : ", start"));
        platform::testing::LogCapture log;
        bool done = false;
        auto request = [&](auto&&...) {
            // Sends one request per case: if an inner start were let through, its own events would
            // otherwise call this again without end.
            if (std::exchange(done, true)) return;
            const bool answer = c.cancel ? runner.RequestCancelMain("Inner", "Walk") : Start(walk, "Inner");
            journal.push_back(std::string(c.cancel ? "[cancel] " : "[start] ") + (answer ? "true" : "false"));
        };
        const std::string event = c.event;
        if (event == "validate") runner.onValidateMainStart().Add(&owner, 9, request);
        if (event == "confirmed") runner.onStartMainConfirmed().Add(&owner, 9, request);
        if (event == "prepare") runner.onDelegatePrepareInstanceDataBeforeStart().Add(&owner, 9, request);
        journal.clear();
        // The outer start reports true even when a cancel was asked meanwhile, since the child did
        // begin.
        EXPECT_TRUE(Start(walk));
        EXPECT_EQ(journal, c.heard);
        EXPECT_EQ(Running().size(), c.cancel ? 0u : 1u);
        EXPECT_EQ(dictionary.ContainsKey("Walk"), !c.cancel);
        EXPECT_EQ(log.Errors(), c.errors);
        // Taken off all three events whichever was used, so that the next case starts with the
        // fixture's listeners alone.
        runner.onValidateMainStart().Remove(&owner, 9);
        runner.onStartMainConfirmed().Remove(&owner, 9);
        runner.onDelegatePrepareInstanceDataBeforeStart().Remove(&owner, 9);
        // In the start cases Walk is still running, and the next case's start would be refused as
        // a duplicate.
        CancelRunningMains(list, "Clean");
    }
}

}  // namespace
}  // namespace varnel

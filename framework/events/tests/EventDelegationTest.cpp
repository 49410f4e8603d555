/*
 * Drives the untyped delegation, the asset that wraps it and the typed form through whole runs and
 * checks the exact order of the notices. Participants and event listeners write into one journal,
 * so comparing it with a list checks both who was told and when. A run begins with Start and ends
 * when no registered participant is left unfinished, or when it is cancelled; refused calls are
 * read from the captured log. Hooks on the participants let a test act from inside a notice, which
 * is how restarting, leaving and throwing in the middle of a run are tried.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/EventDelegationContainer.h"
#include "framework/events/EventDelegationContainerOf.h"
#include "platform/core/Errors.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Journal = std::vector<std::string>;

// The tests compare these texts whole, so a change of wording in the delegation has to be made
// here too. The first three are expected among the errors, kNotParticipant among the warnings.
const std::string kAlreadyRunning =
    "This delegation is already running, cancel it or use it when you know it finished, this should never "
    "happen!";
const std::string kNotRunningCancel =
    "This delegation is not running, start it then you can cancel a delegation, this should never happen!";
const std::string kNotRunningUpdate =
    "This delegation is not running, you cannot update it! This should never happen!";
const std::string kNotParticipant =
    "This delegator is not registered to the delegation, its report is ignored!";

// Writes each notice to the journal before it runs the matching hook. What a hook causes therefore
// stands after the notice, and a notice whose hook throws is still recorded. The journal is held
// by reference and must outlive the participant.
struct Participant : IEventDelegator {
    Participant(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void OnDelegationBegin() override {
        journal.push_back(name + " begin");
        if (onBegin) onBegin();
    }
    void OnDelegationCompleted() override {
        journal.push_back(name + " completed");
        if (onCompleted) onCompleted();
    }
    void OnDelegationCancelled() override {
        journal.push_back(name + " cancelled");
        if (onCancelled) onCancelled();
    }
    Journal& journal;
    std::string name;
    std::function<void()> onBegin;
    std::function<void()> onCompleted;
    std::function<void()> onCancelled;
};

// A hook that acts once, the first time it is heard.
std::function<void()> Once(std::function<void()> act) {
    // The flag is shared because std::function copies its target when it is copied; a flag held by
    // value would let each copy act once.
    auto done = std::make_shared<bool>(false);
    return [done, act = std::move(act)] {
        if (*done) return;
        *done = true;
        // The flag is already set here, so act may cause the same hook to be heard again without
        // recursing.
        act();
    };
}

// Listens to all four events of one delegation. The members are public because the lambdas in the
// case tables reach them through an EventDelegationTest&, and a class derived by TEST_F may not
// use protected members through a reference to its base.
class EventDelegationTest : public ::testing::Test {
  public:
    EventDelegationTest() {
        delegation.AddOnStart(
            EventAction::FromLambda(this, "start", [this] { journal.push_back("onStart"); }));
        delegation.AddOnComplete(
            EventAction::FromLambda(this, "complete", [this] { journal.push_back("onComplete"); }));
        delegation.AddOnCanceled(
            EventAction::FromLambda(this, "canceled", [this] { journal.push_back("onCanceled"); }));
        delegation.AddOnAnyFinalize(
            EventAction::FromLambda(this, "finalize", [this] { journal.push_back("onAnyFinalize"); }));
    }
    // The report is made from inside the begin notice, while Start is still telling the
    // participants of the run.
    void ReportAtBegin(Participant& participant) {
        participant.onBegin = [this, &participant] { delegation.UpdateDelegation(participant, true); };
    }

    // Declared ahead of the participants, as is the journal, which they hold by reference: members
    // are built in this order and destroyed in reverse.
    platform::testing::LogCapture log;
    Journal journal;
    EventDelegation delegation;
    Participant a{journal, "A"};
    Participant b{journal, "B"};
};

// With nobody to wait for, onStart still comes before the completion. When participants end the
// run from their begin notices the order is the other way round, as the "both report at begin"
// case below shows.
TEST_F(EventDelegationTest, WithoutParticipantsARunHasCompletedWhenStartReturns) {
    EXPECT_TRUE(delegation.Start());
    EXPECT_FALSE(delegation.IsDelegating());
    EXPECT_EQ(journal, (Journal{"onStart", "onComplete", "onAnyFinalize"}));
    EXPECT_TRUE(log.Errors().empty());
}

// The notification order of the usual runs, participants A and B registered in that order.
TEST_F(EventDelegationTest, NotificationsComeInTheOrderOfTheRun) {
    struct Case {
        const char* name;
        bool reportAtBegin;
        std::function<void(EventDelegationTest&)> afterStart;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"both report later",
         false,
         [](EventDelegationTest& t) {
             // A's own report tells nobody anything: "A reported" stands before "A completed",
             // because the completed notices go out only once B's report has ended the run.
             t.delegation.UpdateDelegation(t.a, true);
             t.journal.push_back("A reported");
             t.delegation.UpdateDelegation(t.b, true);
         },
         {"A begin", "B begin", "onStart", "A reported", "A completed", "B completed", "onComplete",
          "onAnyFinalize"}},
        {"both report at begin",
         true,
         [](EventDelegationTest&) {},
         {"A begin", "B begin", "A completed", "B completed", "onComplete", "onAnyFinalize", "onStart"}},
        {"cancel",
         false,
         [](EventDelegationTest& t) { EXPECT_TRUE(t.delegation.Cancel()); },
         {"A begin", "B begin", "onStart", "A cancelled", "B cancelled", "onCanceled", "onAnyFinalize"}},
    };
    // The cases share one delegation and one journal, so each has to leave the delegation stopped
    // and without participants for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventDelegationTest& t = *this;
        journal.clear();
        // Without this the reporting hooks of the second case would finish the third case's run
        // inside Start, and its Cancel would be refused.
        a.onBegin = b.onBegin = nullptr;
        delegation.Register(a);
        delegation.Register(b);
        if (c.reportAtBegin) {
            ReportAtBegin(a);
            ReportAtBegin(b);
        }
        EXPECT_TRUE(delegation.Start());
        c.afterStart(t);
        EXPECT_EQ(journal, c.expected);
        EXPECT_FALSE(delegation.IsDelegating());
        EXPECT_TRUE(log.Errors().empty());
        // Needed before the next case registers the same participants, since a second registration
        // throws.
        delegation.Unregister(a);
        delegation.Unregister(b);
    }
}

TEST_F(EventDelegationTest, MisuseIsLoggedAndChangesNothing) {
    delegation.Register(a);
    EXPECT_FALSE(delegation.Cancel());
    delegation.UpdateDelegation(a, true);
    EXPECT_EQ(log.Errors(), (Journal{kNotRunningCancel, kNotRunningUpdate}));
    EXPECT_TRUE(delegation.Start());
    // Emptied so that the check below shows the refused Start sends neither a begin notice nor
    // onStart.
    journal.clear();
    EXPECT_FALSE(delegation.Start());
    EXPECT_EQ(log.Errors().back(), kAlreadyRunning);
    EXPECT_TRUE(journal.empty());
    // The refused report before the run did not count: the run still waits for A.
    EXPECT_TRUE(delegation.IsDelegating());
    delegation.UpdateDelegation(a, true);
    EXPECT_FALSE(delegation.IsDelegating());
}

// Two runs of the same participants. In the first, A reports at its begin and B later; in the
// second, A takes its report back before B's arrives.
TEST_F(EventDelegationTest, TheRunWaitsForEveryParticipantAndStartsAfreshEachTime) {
    delegation.Register(a);
    delegation.Register(b);
    ReportAtBegin(a);
    delegation.Start();
    EXPECT_TRUE(delegation.IsDelegating());
    EXPECT_EQ(journal, (Journal{"A begin", "B begin", "onStart"}));
    delegation.UpdateDelegation(b, true);
    EXPECT_FALSE(delegation.IsDelegating());
    // Every flag was reset, and a report of false after true takes the done state back.
    a.onBegin = nullptr;
    delegation.Start();
    delegation.UpdateDelegation(a, true);
    delegation.UpdateDelegation(a, false);
    // At this point the reports were A true, A false, B true. A is open again, so B's report does
    // not end the run.
    delegation.UpdateDelegation(b, true);
    EXPECT_TRUE(delegation.IsDelegating());
    delegation.UpdateDelegation(a, true);
    EXPECT_FALSE(delegation.IsDelegating());
}

TEST_F(EventDelegationTest, AReportAfterACancelCountsOnlyForANewRun) {
    delegation.Register(a);
    delegation.Start();
    delegation.Cancel();
    delegation.UpdateDelegation(a, true);
    EXPECT_EQ(log.Errors(), Journal{kNotRunningUpdate});
    delegation.Start();
    delegation.UpdateDelegation(a, true);
    EXPECT_FALSE(delegation.IsDelegating());
    // Still one error, the late report between the runs; the same call during the second run was
    // accepted.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(EventDelegationTest, AParticipantAddedDuringARunIsNotToldOfItsBeginButHoldsItUp) {
    delegation.Register(a);
    delegation.Start();
    delegation.Register(b);
    // A was the only participant at the start, yet its report does not end the run, because B
    // joined meanwhile and has not reported. B later gets a completed notice without ever having
    // had a begin.
    delegation.UpdateDelegation(a, true);
    EXPECT_TRUE(delegation.IsDelegating());
    delegation.UpdateDelegation(b, true);
    EXPECT_EQ(journal,
              (Journal{"A begin", "onStart", "A completed", "B completed", "onComplete", "onAnyFinalize"}));
}

TEST_F(EventDelegationTest, RegisteringTwiceFailsAndUnregisteringAStrangerDoesNothing) {
    delegation.Register(a);
    // The failed call leaves the first registration as it was: the journal below holds exactly one
    // "A begin".
    EXPECT_THROW(delegation.Register(a), platform::DuplicateKeyError);
    delegation.Unregister(b);
    delegation.Start();
    EXPECT_EQ(journal, (Journal{"A begin", "onStart"}));
}

TEST_F(EventDelegationTest, UnregisteringTheLastUnfinishedParticipantCompletesTheRun) {
    delegation.Register(a);
    delegation.Register(b);
    delegation.Start();
    delegation.UpdateDelegation(a, true);
    journal.clear();
    // Leaving makes the run look again at who is still open. A has already reported, so the run
    // ends inside this call, and B, no longer registered, gets no completed notice.
    delegation.Unregister(b);
    EXPECT_FALSE(delegation.IsDelegating());
    EXPECT_EQ(journal, (Journal{"A completed", "onComplete", "onAnyFinalize"}));
}

TEST_F(EventDelegationTest, AParticipantLeavingFromItsBeginCallbackCompletesTheRunOnce) {
    delegation.Register(a);
    // The only participant leaves while Start is still giving out begin notices. The run completes
    // at that moment, so onStart comes last, and Start must not complete it a second time
    // afterwards.
    a.onBegin = [this] { delegation.Unregister(a); };
    delegation.Start();
    EXPECT_FALSE(delegation.IsDelegating());
    EXPECT_EQ(journal, (Journal{"A begin", "onComplete", "onAnyFinalize", "onStart"}));
}

TEST_F(EventDelegationTest, AReportFromAStrangerIsIgnoredWithAWarning) {
    delegation.Register(a);
    delegation.Start();
    // The run is active, so this is not the misuse that is logged as an error; the unknown sender
    // only earns a warning.
    delegation.UpdateDelegation(b, true);
    EXPECT_EQ(log.Warnings(), Journal{kNotParticipant});
    delegation.UpdateDelegation(a, true);
    // B never joined: it is told nothing, and the next run does not wait for it.
    EXPECT_EQ(journal, (Journal{"A begin", "onStart", "A completed", "onComplete", "onAnyFinalize"}));
    delegation.Start();
    delegation.UpdateDelegation(a, true);
    EXPECT_FALSE(delegation.IsDelegating());
}

TEST_F(EventDelegationTest, AFailingBeginCallbackCancelsTheRunBeforeTheFailureGoesOn) {
    delegation.Register(a);
    delegation.Register(b);
    a.onBegin = [] { throw std::runtime_error("begin failed"); };
    EXPECT_THROW(delegation.Start(), std::runtime_error);
    EXPECT_FALSE(delegation.IsDelegating());
    // B is told of the cancel although the failure kept its begin from being sent. A cancelled
    // notice can therefore reach a participant that never heard the run begin.
    EXPECT_EQ(journal, (Journal{"A begin", "A cancelled", "B cancelled", "onCanceled", "onAnyFinalize"}));
    // The flags were reset and later starts are not refused.
    a.onBegin = nullptr;
    EXPECT_TRUE(delegation.Start());
    delegation.UpdateDelegation(a, true);
    EXPECT_TRUE(delegation.IsDelegating());
    delegation.UpdateDelegation(b, true);
    EXPECT_FALSE(delegation.IsDelegating());
    EXPECT_TRUE(log.Errors().empty());
}

// A run started from inside the end of the run before (a participant's completed or cancelled
// notice, or the completion event) starts from cleared flags and waits for every participant; the
// run that ended still tells everyone of its end once, and nothing fails.
TEST_F(EventDelegationTest, ARunStartedFromInsideTheEndOfTheRunBeforeWaitsForEveryParticipant) {
    struct Case {
        const char* hook;
        // Arms the hook that starts the next run, then ends the first run.
        std::function<void(EventDelegationTest&)> armAndEnd;
        // The journal from the end of the first run on; it is emptied just before armAndEnd is
        // called.
        Journal expected;
    };
    const auto completeFirstRun = [](EventDelegationTest& t) {
        t.delegation.UpdateDelegation(t.a, true);
        t.delegation.UpdateDelegation(t.b, true);
    };
    // The hooks stay armed while the second run is finished below. Once keeps that second ending
    // from starting a third run.
    const auto startNext = [](EventDelegationTest& t) { return Once([&t] { t.delegation.Start(); }); };
    const std::vector<Case> cases = {
        {"the first participant's completed notice",
         [&](EventDelegationTest& t) {
             // Start runs through inside A's notice, so the next run's begins and onStart stand
             // between the first run's "A completed" and "B completed".
             t.a.onCompleted = startNext(t);
             completeFirstRun(t);
         },
         {"A completed", "A begin", "B begin", "onStart", "B completed", "onComplete", "onAnyFinalize"}},
        {"the last participant's completed notice",
         [&](EventDelegationTest& t) {
             t.b.onCompleted = startNext(t);
             completeFirstRun(t);
         },
         {"A completed", "B completed", "A begin", "B begin", "onStart", "onComplete", "onAnyFinalize"}},
        {"a completed notice, with a report at the next run's begin",
         [&](EventDelegationTest& t) {
             t.a.onCompleted = startNext(t);
             // Armed after the first run's begin notices have passed, so the single report goes to
             // the next run while the first is still telling of its end.
             t.b.onBegin = Once([&t] { t.delegation.UpdateDelegation(t.b, true); });
             completeFirstRun(t);
         },
         {"A completed", "A begin", "B begin", "onStart", "B completed", "onComplete", "onAnyFinalize"}},
        {"the completion event",
         [&](EventDelegationTest& t) {
             // Added after the fixture's own listener, which is why "onComplete" stands before the
             // new begins. Owner and name together identify the listener for the removal at the
             // end of the loop.
             t.delegation.AddOnComplete(EventAction::FromLambda(&t, "next", startNext(t)));
             completeFirstRun(t);
         },
         {"A completed", "B completed", "onComplete", "A begin", "B begin", "onStart", "onAnyFinalize"}},
        {"a cancelled notice, after a report of the cancelled run",
         [&](EventDelegationTest& t) {
             t.a.onCancelled = startNext(t);
             // B has already finished its part when the cancel comes, and it still gets a
             // cancelled notice.
             t.delegation.UpdateDelegation(t.b, true);
             t.delegation.Cancel();
         },
         {"A cancelled", "A begin", "B begin", "onStart", "B cancelled", "onCanceled", "onAnyFinalize"}},
        {"a cancelled notice, with a report at the next run's begin",
         [&](EventDelegationTest& t) {
             t.a.onCancelled = startNext(t);
             t.b.onBegin = Once([&t] { t.delegation.UpdateDelegation(t.b, true); });
             t.delegation.Cancel();
         },
         {"A cancelled", "A begin", "B begin", "onStart", "B cancelled", "onCanceled", "onAnyFinalize"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        EventDelegationTest& t = *this;
        delegation.Register(a);
        delegation.Register(b);
        EXPECT_TRUE(delegation.Start());
        journal.clear();
        c.armAndEnd(t);
        EXPECT_EQ(journal, c.expected);
        EXPECT_TRUE(delegation.IsDelegating()) << "the next run waits";
        // B may have reported at the next run's begin; the run still waits for A.
        delegation.UpdateDelegation(b, true);
        EXPECT_TRUE(delegation.IsDelegating()) << "A's report of the run before does not count";
        journal.clear();
        delegation.UpdateDelegation(a, true);
        // The second run ends in the usual order with one notice each, so nothing of the first
        // run's interrupted ending is repeated.
        EXPECT_EQ(journal, (Journal{"A completed", "B completed", "onComplete", "onAnyFinalize"}));
        EXPECT_FALSE(delegation.IsDelegating());
        EXPECT_EQ(log.Errors(), Journal{});
        // Only the completion event case adds this listener; it is removed here so that it does
        // not stay on the shared delegation for the cases after it.
        delegation.RemoveOnComplete(EventAction::Key(this, "next"));
        delegation.Unregister(a);
        delegation.Unregister(b);
        a.onBegin = b.onBegin = a.onCompleted = b.onCompleted = a.onCancelled = nullptr;
    }
}

TEST_F(EventDelegationTest, AFailingCompletedNoticeLeavesTheNextRunWaitingForEveryParticipant) {
    delegation.Register(a);
    delegation.Register(b);
    delegation.Start();
    a.onCompleted = [] { throw std::runtime_error("completed failed"); };
    delegation.UpdateDelegation(a, true);
    // The exception comes out of B's report, the one that ended the run, although it was A's
    // notice that threw. The run counts as ended all the same, as the next check shows.
    EXPECT_THROW(delegation.UpdateDelegation(b, true), std::runtime_error);
    EXPECT_FALSE(delegation.IsDelegating());
    a.onCompleted = nullptr;
    EXPECT_TRUE(delegation.Start());
    EXPECT_TRUE(delegation.IsDelegating()) << "no one has finished the new run";
    delegation.UpdateDelegation(a, true);
    EXPECT_TRUE(delegation.IsDelegating());
    delegation.UpdateDelegation(b, true);
    EXPECT_FALSE(delegation.IsDelegating());
}

// A component that takes part in a delegation and is destroyed without leaving it.
class DelegatorComponent : public platform::Behaviour, public IEventDelegator {
  public:
    void OnDelegationBegin() override {}
    void OnDelegationCompleted() override {}
    void OnDelegationCancelled() override {}
};

// Uses the world fixture because the participant is a component on a scene object, not a plain
// struct.
class EngineParticipantTest : public platform::testing::WorldFixture {};

TEST_F(EngineParticipantTest, ADestroyedComponentParticipantNoLongerHoldsTheRunUp) {
    EventDelegation delegation;
    Journal journal;
    Participant a(journal, "A");
    auto* component = platform::SceneObject::Create("Blocker")->AddComponent<DelegatorComponent>();
    delegation.Register(a);
    delegation.Register(*component);
    delegation.Start();
    // The component has neither reported nor unregistered. Its destruction alone must take it out
    // of the wait, so that A's report is enough to end the run.
    platform::DestroyImmediate(component->GetSceneObject());
    delegation.UpdateDelegation(a, true);
    EXPECT_FALSE(delegation.IsDelegating());
}

// A plain participant whose death the run can see.
struct WatchedParticipant : Participant, platform::LifetimeToken {
    using Participant::Participant;
};

TEST_F(EventDelegationTest, APlainParticipantDestroyedWithoutLeavingIsSkippedAndDropped) {
    auto gone = std::make_unique<WatchedParticipant>(journal, "Gone");
    delegation.Register(*gone);
    delegation.Register(a);
    EXPECT_TRUE(delegation.Start());
    // Destroyed in the middle of the run, after its begin notice. A's report then completes the
    // run, and no completed notice is sent to the destroyed participant.
    gone.reset();
    delegation.UpdateDelegation(a, true);
    EXPECT_FALSE(delegation.IsDelegating());
    EXPECT_EQ(journal,
              (Journal{"Gone begin", "A begin", "onStart", "A completed", "onComplete", "onAnyFinalize"}));

    journal.clear();
    gone = std::make_unique<WatchedParticipant>(journal, "Later");
    delegation.Register(*gone);
    // This time the participant dies before the run starts, so the journal below has no "Later
    // begin" and the run waits for A alone.
    gone.reset();
    EXPECT_TRUE(delegation.Start());
    delegation.UpdateDelegation(a, true);
    EXPECT_EQ(journal, (Journal{"A begin", "onStart", "A completed", "onComplete", "onAnyFinalize"}));
    EXPECT_TRUE(log.Errors().empty());
}

class EventDelegationContainerTest : public ::testing::Test {
  protected:
    platform::testing::LogCapture log;
    EventDelegationContainer* asset = platform::DataAsset::Create<EventDelegationContainer>("OnPrepare");
    Journal journal;
    Participant a{journal, "A"};
};

TEST_F(EventDelegationContainerTest, ForwardsToItsDelegationAndRefusesARunningReplacement) {
    asset->Register(a);
    EXPECT_TRUE(asset->Start());
    EXPECT_TRUE(asset->IsDelegating());
    // Kept to compare identity: the refused replacement must leave this same delegation in the
    // asset.
    EventDelegation* running = asset->EventDelegation();
    asset->SetEventDelegation(std::make_shared<EventDelegation>());
    EXPECT_EQ(log.Errors(), Journal{"You've tried to override a running event delegation reference"});
    EXPECT_EQ(asset->EventDelegation(), running);
    asset->UpdateDelegation(a, true);
    EXPECT_FALSE(asset->IsDelegating());

    // The same call is accepted now, because the run has ended.
    auto replacement = std::make_shared<EventDelegation>();
    asset->SetEventDelegation(replacement);
    EXPECT_EQ(asset->EventDelegation(), replacement.get());
    asset->Unregister(a);  // a was registered with the old delegation only
    // The replacement has no participants, so its run is over when Start returns, and the Cancel
    // below finds nothing to cancel.
    EXPECT_TRUE(asset->Start());
    EXPECT_FALSE(asset->IsDelegating());
    EXPECT_FALSE(asset->Cancel());
    // One error from the refused replacement and one from the refused Cancel.
    EXPECT_EQ(log.Errors().size(), 2u);
}

// ---- typed form ----

struct TypedParticipant : IEventDelegatorOf<int> {
    TypedParticipant(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void OnDelegationBegin(ArgVar<int>& arg) override {
        // The value is written down before the hook runs, so a hook that changes the box shows
        // only in later notices.
        journal.push_back(name + " begin " + std::to_string(arg.value));
        seen.push_back(&arg);
        if (onBegin) onBegin(arg);
    }
    void OnDelegationCompleted(ArgVar<int>& arg) override {
        journal.push_back(name + " completed " + std::to_string(arg.value));
        seen.push_back(&arg);
        if (onCompleted) onCompleted();
    }
    void OnDelegationCancelled(ArgVar<int>& arg) override {
        journal.push_back(name + " cancelled " + std::to_string(arg.value));
        seen.push_back(&arg);
    }
    Journal& journal;
    std::string name;
    // The box passed with each notice, in the order heard. The tests compare these addresses to
    // see whether notices share a box and do not read through them.
    std::vector<ArgVar<int>*> seen;
    std::function<void(ArgVar<int>&)> onBegin;
    std::function<void()> onCompleted;
};

class LevelDelegation : public EventDelegationContainerOf<int> {};

class TypedDelegationTest : public ::testing::Test {
  protected:
    TypedDelegationTest() {
        using Action = EventDelegationOf<int>::Action;
        // The listeners receive the plain int rather than the box, so the journal shows the value
        // at the moment the event fires. The name serves both as the listener's key and as the
        // journal's text.
        auto record = [this](const char* name) {
            return Action::FromLambda(this, name, [this, name](int value) {
                journal.push_back(std::string(name) + " " + std::to_string(value));
            });
        };
        asset->AddOnStart(record("onStart"));
        asset->AddOnComplete(record("onComplete"));
        asset->AddOnCanceled(record("onCanceled"));
        // Added on the delegation itself, while the three listeners above go through the asset.
        asset->EventDelegation()->AddOnAnyFinalized(record("onAnyFinalized"));
        asset->Register(a);
        asset->Register(b);
    }

    platform::testing::LogCapture log;
    LevelDelegation* asset = platform::DataAsset::Create<LevelDelegation>("OnLevel");
    Journal journal;
    TypedParticipant a{journal, "A"};
    TypedParticipant b{journal, "B"};
};

TEST_F(TypedDelegationTest, EveryParticipantSharesTheRunsBoxAndEventsSeeItsValueWhenTheyFire) {
    // Start(3) lets A record "A begin 3" and then sets the box to 7. B's begin, onStart and
    // everything after them in that run read 7.
    a.onBegin = [](ArgVar<int>& arg) { arg.value = 7; };
    asset->Start(3);
    asset->UpdateDelegation(a, true);
    asset->UpdateDelegation(b, true);
    EXPECT_EQ(journal, (Journal{"A begin 3", "B begin 7", "onStart 7", "A completed 7", "B completed 7",
                                "onComplete 7", "onAnyFinalized 7"}));
    // One begin and one completed notice each: index 0 holds the box of the begin, index 1 that of
    // the completion. All four must be the same address.
    ASSERT_EQ(a.seen.size(), 2u);
    EXPECT_EQ(a.seen[0], b.seen[0]);
    EXPECT_EQ(a.seen[1], b.seen[1]);
    EXPECT_EQ(a.seen[0], a.seen[1]);

    a.onBegin = nullptr;
    journal.clear();
    asset->Start(4);
    // The second run starts from its own argument; the 7 written during the first run is not
    // carried over.
    EXPECT_EQ(asset->EventDelegation()->DelegationArg()->value, 4);
    EXPECT_TRUE(asset->Cancel());
    EXPECT_EQ(journal, (Journal{"A begin 4", "B begin 4", "onStart 4", "A cancelled 4", "B cancelled 4",
                                "onCanceled 4", "onAnyFinalized 4"}));
}

TEST_F(TypedDelegationTest, AReportFromInsideATypedBeginFailsTheWalkAndCancelsTheRun) {
    // Unlike the untyped form, where a report at begin is accepted, the typed form fails with
    // InvalidOperationError. The failure cancels the run, and B is told of that without having had
    // a begin.
    a.onBegin = [this](ArgVar<int>&) { asset->UpdateDelegation(a, true); };
    EXPECT_THROW(asset->Start(1), platform::InvalidOperationError);
    EXPECT_FALSE(asset->IsDelegating());
    EXPECT_EQ(journal,
              (Journal{"A begin 1", "A cancelled 1", "B cancelled 1", "onCanceled 1", "onAnyFinalized 1"}));
    a.onBegin = nullptr;
    EXPECT_TRUE(asset->Start(2));
    asset->UpdateDelegation(b, true);
    // B's report alone does not finish the new run, so A's report from the failed one was not
    // kept.
    EXPECT_TRUE(asset->IsDelegating());
}

TEST_F(TypedDelegationTest, ARunStartedFromACompletedNoticeWaitsAndTheEndedRunKeepsItsBox) {
    // The second run starts with 2 while the first is still giving out its completed notices. "B
    // completed 1" and "onComplete 1" after "onStart 2" show that the ended run goes on using its
    // own argument.
    a.onCompleted = Once([this] { asset->Start(2); });
    asset->Start(1);
    asset->UpdateDelegation(a, true);
    asset->UpdateDelegation(b, true);
    EXPECT_EQ(journal,
              (Journal{"A begin 1", "B begin 1", "onStart 1", "A completed 1", "A begin 2", "B begin 2",
                       "onStart 2", "B completed 1", "onComplete 1", "onAnyFinalized 1"}));
    EXPECT_TRUE(asset->IsDelegating());
    journal.clear();
    // Reports now count for the second run only: A's leaves it waiting for B, and the notices that
    // follow carry 2.
    asset->UpdateDelegation(a, true);
    EXPECT_TRUE(asset->IsDelegating());
    asset->UpdateDelegation(b, true);
    EXPECT_EQ(journal, (Journal{"A completed 2", "B completed 2", "onComplete 2", "onAnyFinalized 2"}));
    EXPECT_EQ(log.Errors(), Journal{});
}

TEST_F(TypedDelegationTest, MisuseAndTheMendsHoldForTheTypedFormToo) {
    asset->UpdateDelegation(a, true);
    EXPECT_FALSE(asset->Cancel());
    asset->Start(1);
    EXPECT_FALSE(asset->Start(2));
    // Three refusals in call order: a report and a cancel with no run active, then a second Start
    // during the run.
    EXPECT_EQ(log.Errors(), (Journal{kNotRunningUpdate, kNotRunningCancel, kAlreadyRunning}));
    asset->SetEventDelegation(std::make_shared<EventDelegationOf<int>>());
    EXPECT_EQ(log.Errors().back(), "You've tried to override a running event delegation reference");
    TypedParticipant stranger(journal, "C");
    asset->UpdateDelegation(stranger, true);
    EXPECT_EQ(log.Warnings(), Journal{kNotParticipant});
    asset->UpdateDelegation(a, true);
    // A has reported, so B's leaving removes the last one still open and completes the run.
    asset->Unregister(b);
    EXPECT_FALSE(asset->IsDelegating());
    // The value is still 1, so the refused Start(2) did not replace the running argument.
    EXPECT_EQ(journal.back(), "onAnyFinalized 1");
}

}  // namespace
}  // namespace varnel

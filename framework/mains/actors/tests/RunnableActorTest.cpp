/*
 * Checks an actor whose begin and stop are spread over frames: a command marks it as beginning or
 * stopping, and the next frame's step completes the change and enters or leaves the running
 * states. Until then further commands are turned down, a repeat with a plain message and an
 * opposite command with an error, so the tests read both logs to tell the two apart. SlowRunnable
 * holds the beginning open for several frames, and action keys are tried as another way into the
 * same commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/actors/RunnableActor.h"
#include "framework/mains/tests/SlotState.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using Strings = std::vector<std::string>;
using testing::SlotState;

class RunnableActorTest : public testing::JournalFixture {};

class PlainRunnable : public platform::Cloneable<PlainRunnable, RunnableActor> {
  public:
    // Set in the constructor, so the flag is in place as soon as AddComponent returns, for derived
    // types too.
    PlainRunnable() { _overridePools = true; }
};

TEST_F(RunnableActorTest, RefusesOverlappingAndUninitialisedCommands) {
    struct Case {
        const char* name;
        void (*act)(PlainRunnable&);
        Strings messages;
        Strings errors;
    };
    // No case runs a frame, so an actor that was begun is still beginning when its next command
    // comes. The initialisation check goes first: an uninitialised stop gives that error and not
    // the message about not running. The R that ends the texts is the object's name.
    const Case cases[] = {
        {"begin uninitialised",
         [](PlainRunnable& a) { a.Begin(); },
         {},
         {"Tried starting without initialization, NOT ALLOWED!R"}},
        {"stop uninitialised",
         [](PlainRunnable& a) { a.Stop(); },
         {},
         {"Tried stopping without initialization, NOT ALLOWED!R"}},
        {"begin twice",
         [](PlainRunnable& a) {
             a.InitializeIfNot();
             a.Begin();
             a.Begin();
         },
         {"Object is already starting! Ignoring commandR"},
         {}},
        {"stop while beginning",
         [](PlainRunnable& a) {
             a.InitializeIfNot();
             a.Begin();
             a.Stop();
         },
         {},
         {"Object is starting, stopping while not stopped is not allowedR"}},
        {"stop when not running",
         [](PlainRunnable& a) {
             a.InitializeIfNot();
             a.Stop();
         },
         {"Object already IS NOT running! Ignoring commandR"},
         {}},
        {"finish when not running",
         [](PlainRunnable& a) {
             a.InitializeIfNot();
             // Finish goes through the stop, so it gives the same message as the case before it.
             a.Finish();
         },
         {"Object already IS NOT running! Ignoring commandR"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing at the start of a case also drops anything that destroying the previous actor
        // may have logged.
        log.Clear();
        auto* actor = SceneObject::Create("R")->AddComponent<PlainRunnable>();
        c.act(*actor);
        EXPECT_EQ(log.Messages(), c.messages);
        EXPECT_EQ(log.Errors(), c.errors);
        platform::DestroyImmediate(actor->GetSceneObject());
    }
}

TEST_F(RunnableActorTest, BeginsAndStopsOnTheNextFrameAndRefusesWhileRunningOrStopping) {
    auto* actor = SceneObject::Create("R")->AddComponent<PlainRunnable>();
    actor->_runningStates.emplace_back().MonoState = SlotState::Make("Running", false, &journal);
    actor->InitializeIfNot();
    actor->Begin();
    actor->Begin();
    EXPECT_TRUE(actor->IsBeginning());
    EXPECT_FALSE(actor->IsRunning());
    Step();
    EXPECT_TRUE(actor->IsRunning());
    EXPECT_FALSE(actor->IsBeginning());
    EXPECT_EQ(journal, (Strings{"enter Running running"})) << "entered once, after the flag";
    EXPECT_TRUE(actor->IsReadyForUpdate());
    // Drops the message from the repeated begin above. Of the four commands that follow, only the
    // first stop is accepted; the others give two messages and one error.
    log.Clear();
    actor->Begin();
    actor->Stop();
    // An accepted stop ends the readiness at once, although the running state is left only in the
    // next step.
    EXPECT_FALSE(actor->IsReadyForUpdate());
    actor->Stop();
    actor->Begin();
    EXPECT_EQ(log.Messages(), (Strings{"Object already IS running! Ignoring commandR",
                                       "Object already IS stopping! Ignoring commandR"}));
    EXPECT_EQ(log.Errors(), (Strings{"Object is stopping, starting while not stopped is not allowedR"}));
    Step();
    EXPECT_FALSE(actor->IsRunning());
    EXPECT_FALSE(actor->IsStopping());
    EXPECT_EQ(journal, (Strings{"enter Running running", "exit Running"}));
    Step();
    EXPECT_EQ(journal.size(), 2u) << "the steps leave the updater once done";
}

// Steps that report done only when the test says so.
class SlowRunnable : public platform::Cloneable<SlowRunnable, PlainRunnable> {
  public:
    bool done = false;
    int asked = 0;

  protected:
    // Called once a frame while the actor is beginning. The answer goes back through the
    // reference, and false keeps the actor beginning for another frame.
    void BeginningUpdate(bool& isBeginFinished) override {
        ++asked;
        isBeginFinished = done;
    }
};

TEST_F(RunnableActorTest, BeginningLastsUntilItsStepReportsDone) {
    auto* actor = SceneObject::Create("R")->AddComponent<SlowRunnable>();
    actor->InitializeIfNot();
    actor->Begin();
    Step(3);
    EXPECT_EQ(actor->asked, 3);
    EXPECT_TRUE(actor->IsBeginning());
    actor->done = true;
    // Two frames but only one more question: the first frame gets true and ends the beginning, so
    // the count goes from 3 to 4 and not to 5.
    Step(2);
    EXPECT_EQ(actor->asked, 4);
    EXPECT_TRUE(actor->IsRunning());
}

TEST_F(RunnableActorTest, ActionKeysRunTheirCommandWithTheInitialiseKeyFirst) {
    auto* initialize = platform::DataAsset::Create<ActionKey<>>("Initialize");
    auto* begin = platform::DataAsset::Create<ActionKey<>>("Begin");
    auto* stray = platform::DataAsset::Create<ActionKey<>>("Stray");
    auto* actor = SceneObject::Create("R")->AddComponent<PlainRunnable>();
    actor->_initializeKey = initialize;
    actor->_beginKey = begin;
    actor->_stopKey = begin;  // the stop key is compared before the begin key
    actor->Invoke(*stray);
    EXPECT_FALSE(actor->IsInitialized());
    actor->Invoke(*initialize);
    EXPECT_TRUE(actor->IsInitialized());
    // One key stands for both stop and begin here. The message about an actor that is not running
    // shows that the stop was taken and the begin not reached.
    actor->Invoke(*begin);
    EXPECT_EQ(log.Messages(), (Strings{"Object already IS NOT running! Ignoring commandR"}));
    // Without a stop key the same key gets through to the begin, which the following step
    // completes.
    actor->_stopKey = nullptr;
    actor->Invoke(*begin);
    Step();
    EXPECT_TRUE(actor->IsRunning());
}

}  // namespace
}  // namespace varnel

/*
 * Drives a RoutineScheduler by hand and checks when coroutines resume, stop, fail and lose their
 * frames. The fixture moves a clock, calls the scheduler's passes in a fixed order and names the
 * current phase, while the routines write lines with label, frame and phase into one trace that
 * the tests compare in order. Guard objects inside some coroutine frames add a line on
 * destruction, so the trace also shows when a frame goes. Routines hold raw pointers to the
 * fixture and to test locals, so those have to stay valid for as long as a routine can still use
 * them. Parameterised suites run one body over tables of waits, starts, stops and errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

using Trace = std::vector<std::string>;

// How one hand-driven frame advances: seconds, time scale, physics steps.
struct Pace {
    float dt = 0.25f;
    float timeScale = 1.0f;
    int fixedSteps = 1;
};

// Drives a scheduler by hand in the world's frame order and records where routines ran.
class RoutineSchedulerTest : public ::testing::Test {
  public:
    void Mark(const std::string& label) { trace.push_back(label + "@" + Where()); }
    // Gives "0:idle" before the first frame and "1:fixed2" in the second fixed step of frame 1.
    std::string Where() const { return std::to_string(clock.frame) + ":" + phase; }

    // One frame: fixed steps, per-frame callbacks, routines, end of frame.
    void Frame(Pace pace = {}) {
        ++clock.frame;
        // At a time scale of 0.5 the default frame moves scaled time by 0.125 and unscaled time by
        // 0.25. Such values are exact in binary, so a deadline falls on a definite frame with no
        // rounding slack.
        clock.time += pace.dt * pace.timeScale;
        clock.unscaledTime += pace.dt;
        // The scheduler gets the new clock before any pass or callback of the frame, so a timed
        // wait that begins in onUpdate measures from this frame's time.
        scheduler.BeginFrame(clock);
        for (int i = 0; i < pace.fixedSteps; ++i) {
            // Set before the pass, because routines read the phase while the pass resumes them.
            // Steps count from 1.
            phase = "fixed" + std::to_string(i + 1);
            scheduler.ResumeFixedStep(clock);
        }
        phase = "update";
        // Sits between the fixed steps and the frame pass. Tests use it to change flags that the
        // frame pass of the same frame then sees, and to start routines outside any pass.
        if (onUpdate) onUpdate();
        phase = "frame";
        scheduler.ResumeFrame(clock);
        phase = "end";
        scheduler.ResumeEndOfFrame(clock);
        phase = "idle";
    }
    void Frames(int count, Pace pace = {}) {
        for (int i = 0; i < count; ++i) Frame(pace);
    }

    // Declared before the scheduler: routine frames record into it while being destroyed.
    Trace trace;
    Object owner{"Owner"};
    Object other{"Other"};
    RoutineClock clock;
    std::string phase = "idle";
    std::function<void()> onUpdate;
    // Last member, so it is destroyed first: frames dropped by its destructor can still reach the
    // clock, the phase and the owners.
    RoutineScheduler scheduler;
};

using Fixture = RoutineSchedulerTest;

// Records into the trace when the routine's frame is destroyed.
struct FrameGuard {
    Fixture* fixture;
    std::string label;
    ~FrameGuard() { fixture->trace.push_back(label + " dropped"); }
};

// Awaits the same wait value twice, so a test also shows that each co_await begins the wait
// afresh.
Routine WaitTwice(Fixture* f, detail::TimedWait wait) {
    f->trace.push_back("a@" + f->Where());
    co_await wait;
    f->trace.push_back("b@" + f->Where());
    co_await wait;
    f->trace.push_back("c@" + f->Where());
}

// The label is taken by value so that the coroutine frame owns it. A reference to the caller's
// temporary would dangle after the first suspension.
Routine Guarded(Fixture* f, std::string label) {
    // Lives in the coroutine frame: it is made when the body first runs and destroyed when the
    // body ends or the suspended frame is destroyed. A routine that never started therefore leaves
    // no "dropped" line.
    FrameGuard guard{f, label};
    f->trace.push_back(label + " a@" + f->Where());
    co_await NextFrame();
    f->trace.push_back(label + " b@" + f->Where());
    co_await NextFrame();
    f->trace.push_back(label + " c@" + f->Where());
}

Routine Instant(Fixture* f) {
    f->trace.push_back("instant@" + f->Where());
    // Makes the function a coroutine although it waits for nothing; the body then runs on Start
    // and not on the call.
    co_return;
}

TEST_F(RoutineSchedulerTest, CreatingRunsNothingAndStartRunsTheFirstStretch) {
    Routine routine = Guarded(this, "r");
    EXPECT_TRUE(trace.empty());

    // Passing the named routine leaves the test its own reference, through which it can ask
    // IsEnded afterwards.
    RoutineHandle handle = scheduler.Start(owner, routine);

    EXPECT_EQ(trace, Trace{"r a@0:idle"});
    EXPECT_TRUE(scheduler.IsRunning(handle));
    EXPECT_FALSE(routine.IsEnded());
}

TEST_F(RoutineSchedulerTest, RoutineEndingInItsFirstStretchReadsAsFinished) {
    Routine routine = Instant(this);
    RoutineHandle handle = scheduler.Start(owner, routine);

    EXPECT_EQ(trace, Trace{"instant@0:idle"});
    // The routine ended inside Start, so the handle is already out of date when the test receives
    // it.
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_TRUE(routine.IsEnded());
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, StartingEmptyEndedOrRunningRoutines) {
    // An empty or an ended routine is no error: Start returns a handle that is not running. Only a
    // routine that is still running makes Start throw.
    EXPECT_FALSE(scheduler.IsRunning(scheduler.Start(owner, Routine())));

    Routine ended = Instant(this);
    scheduler.Start(owner, ended);
    // Cleared so that the empty trace below proves the second start did not run the body again.
    trace.clear();
    EXPECT_FALSE(scheduler.IsRunning(scheduler.Start(owner, ended)));
    EXPECT_TRUE(trace.empty());

    Routine running = Guarded(this, "r");
    scheduler.Start(owner, running);
    EXPECT_THROW(scheduler.Start(owner, running), InvalidOperationError);
    // The refused start adds no entry; the one counted is the routine from the first start.
    EXPECT_EQ(scheduler.Count(), 1u);
}

struct PhaseCase {
    // Becomes part of the test's name, so GoogleTest needs it unique within the suite and made of
    // letters, digits and underscores.
    const char* name;
    detail::TimedWait wait;
    int fixedSteps;
    Trace expected;
};

class RoutinePhases : public RoutineSchedulerTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(RoutinePhases, EachWaitResumesInItsPhase) {
    const PhaseCase& c = GetParam();
    scheduler.Start(owner, WaitTwice(this, c.wait));
    // The designated initializer changes only the number of fixed steps; frame length and time
    // scale keep their defaults.
    Frames(3, {.fixedSteps = c.fixedSteps});
    EXPECT_EQ(trace, c.expected);
}

// With two fixed steps a frame, the wait that begins in fixed1 of frame 1 ends in fixed2 of the
// same frame. With none, the routine stays at its first wait through all three frames.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutinePhases,
    ::testing::Values(PhaseCase{"NextFrame", NextFrame(), 1, {"a@0:idle", "b@1:frame", "c@2:frame"}},
                      PhaseCase{"EndOfFrame", EndOfFrame(), 1, {"a@0:idle", "b@1:end", "c@2:end"}},
                      PhaseCase{"FixedStepOnce", FixedStep(), 1, {"a@0:idle", "b@1:fixed1", "c@2:fixed1"}},
                      PhaseCase{
                          "FixedStepTwicePerFrame", FixedStep(), 2, {"a@0:idle", "b@1:fixed1", "c@1:fixed2"}},
                      PhaseCase{"FixedStepWithoutPhysics", FixedStep(), 0, {"a@0:idle"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Routines started while the scheduler is in a pass, or from a per-frame callback.
enum class StartFrom { Update, FixedPass, FramePass, EndPass };

struct LateStartCase {
    const char* name;
    StartFrom from;
    detail::TimedWait wait;
    Trace expected;
};

class RoutineLateStart : public RoutineSchedulerTest, public ::testing::WithParamInterface<LateStartCase> {};

// The first wait carries this routine into the wanted pass, so the child's first stretch runs in
// the middle of that pass.
Routine StartAfter(Fixture* f, detail::TimedWait first, detail::TimedWait childWait) {
    co_await first;
    f->scheduler.Start(f->owner, WaitTwice(f, childWait));
}

TEST_P(RoutineLateStart, NeverResumesInThePassItStartedIn) {
    const LateStartCase& c = GetParam();
    switch (c.from) {
        case StartFrom::Update:
            onUpdate = [this, &c] {
                // The callback runs in all three frames; the check makes it start one routine
                // only.
                if (clock.frame == 1) scheduler.Start(owner, WaitTwice(this, c.wait));
            };
            break;
        case StartFrom::FixedPass:
            scheduler.Start(owner, StartAfter(this, FixedStep(), c.wait));
            break;
        case StartFrom::FramePass:
            scheduler.Start(owner, StartAfter(this, NextFrame(), c.wait));
            break;
        case StartFrom::EndPass:
            scheduler.Start(owner, StartAfter(this, EndOfFrame(), c.wait));
            break;
    }
    Frames(3, {.fixedSteps = 2});
    EXPECT_EQ(trace, c.expected);
}

// What counts is the pass, not the frame: a routine started in fixed1 may resume in fixed2, and
// one started in the frame pass may resume at the end of that frame. NextFrame is stricter: begun
// in a fixed step of frame 1, it skips that frame's own frame pass and ends in frame 2.
INSTANTIATE_TEST_SUITE_P(
    Starts, RoutineLateStart,
    ::testing::Values(
        LateStartCase{
            "UpdateNextFrame", StartFrom::Update, NextFrame(), {"a@1:update", "b@2:frame", "c@3:frame"}},
        LateStartCase{
            "UpdateEndOfFrame", StartFrom::Update, EndOfFrame(), {"a@1:update", "b@1:end", "c@2:end"}},
        LateStartCase{
            "FramePassNextFrame", StartFrom::FramePass, NextFrame(), {"a@1:frame", "b@2:frame", "c@3:frame"}},
        LateStartCase{
            "FramePassEndOfFrame", StartFrom::FramePass, EndOfFrame(), {"a@1:frame", "b@1:end", "c@2:end"}},
        LateStartCase{
            "EndPassEndOfFrame", StartFrom::EndPass, EndOfFrame(), {"a@1:end", "b@2:end", "c@3:end"}},
        LateStartCase{"FixedPassFixedStep",
                      StartFrom::FixedPass,
                      FixedStep(),
                      {"a@1:fixed1", "b@1:fixed2", "c@2:fixed1"}},
        LateStartCase{"FixedPassNextFrame",
                      StartFrom::FixedPass,
                      NextFrame(),
                      {"a@1:fixed1", "b@2:frame", "c@3:frame"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TimeCase {
    const char* name;
    detail::TimedWait wait;
    float timeScale;
    std::vector<int> resumeFrames;  // frames of the two resumptions that happen within 8 frames
};

class RoutineTimes : public RoutineSchedulerTest, public ::testing::WithParamInterface<TimeCase> {};

// Writes through the pointer only after a wait has ended. With frozen time neither wait ends, and
// the frame can be destroyed after the caller's vector without touching it.
Routine RecordFrames(Fixture* f, detail::TimedWait wait, std::vector<int>* frames) {
    co_await wait;
    frames->push_back(f->clock.frame);
    co_await wait;
    frames->push_back(f->clock.frame);
}

TEST_P(RoutineTimes, WaitsMeasureFromWhenTheyBegan) {
    const TimeCase& c = GetParam();
    std::vector<int> frames;
    scheduler.Start(owner, RecordFrames(this, c.wait, &frames));
    // Eight frames are just enough for the slowest case, whose second wait ends in frame 8.
    Frames(8, {.timeScale = c.timeScale});
    EXPECT_EQ(frames, c.resumeFrames);
}

// At half speed a frame adds 0.125, so 0.5 seconds take four frames: the first wait ends in frame
// 4 and the second, measured from there, in frame 8. Zero and negative waits still suspend until
// the next frame, even when scaled time stands still.
INSTANTIATE_TEST_SUITE_P(
    Seconds, RoutineTimes,
    ::testing::Values(TimeCase{"ScaledAdvancing", Seconds(0.5f), 1.0f, {2, 4}},
                      TimeCase{"ScaledHalfSpeed", Seconds(0.5f), 0.5f, {4, 8}},
                      TimeCase{"ScaledFrozen", Seconds(0.5f), 0.0f, {}},
                      TimeCase{"ZeroWaitsOneFrame", Seconds(0.0f), 1.0f, {1, 2}},
                      TimeCase{"NegativeWaitsOneFrameWhileFrozen", Seconds(-1.0f), 0.0f, {1, 2}},
                      TimeCase{"RealWhileScaledFrozen", RealSeconds(0.5f), 0.0f, {2, 4}},
                      TimeCase{"RealWhileScaledAdvancing", RealSeconds(0.75f), 1.0f, {3, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineSchedulerTest, SecondsStartedInAFrameMeasureFromThatFramesTime) {
    std::vector<int> frames;
    // Moves the clock to 0.5 first, so that measuring from zero or from the previous frame would
    // give other results. The start in frame 3 happens at 0.75, so the waits end at 1.25 and 1.75,
    // which are frames 5 and 7.
    Frames(2);
    onUpdate = [&] {
        if (clock.frame == 3) scheduler.Start(owner, RecordFrames(this, Seconds(0.5f), &frames));
    };
    Frames(6);
    EXPECT_EQ(frames, (std::vector<int>{5, 7}));
}

struct ConditionCase {
    const char* name;
    bool until;
    bool setBeforeStart;
    Trace expected;
};

class RoutineConditions : public RoutineSchedulerTest, public ::testing::WithParamInterface<ConditionCase> {};

// Both branches end once the flag is true, since While gets the negated test. The checks counter
// shows how often the scheduler evaluates the condition.
Routine WaitForFlag(Fixture* f, const bool* flag, bool until, int* checks) {
    if (until) {
        co_await Until([flag, checks] {
            ++*checks;
            return *flag;
        });
    } else {
        co_await While([flag, checks] {
            ++*checks;
            return !*flag;
        });
    }
    f->trace.push_back("done@" + f->Where());
}

TEST_P(RoutineConditions, ConditionIsTestedAtOnceThenEachFrame) {
    const ConditionCase& c = GetParam();
    bool flag = c.setBeforeStart;
    int checks = 0;
    onUpdate = [&] {
        // Set before the frame pass, so the check in frame 3 already sees it.
        if (clock.frame == 3) flag = true;
    };
    scheduler.Start(owner, WaitForFlag(this, &flag, c.until, &checks));
    Frames(5);
    EXPECT_EQ(trace, c.expected);
    EXPECT_EQ(checks, c.setBeforeStart ? 1 : 4);  // at the wait, then frames 1 to 3
}

// A condition that is met from the start does not suspend at all: the routine writes "done@0:idle"
// while Start is still running.
INSTANTIATE_TEST_SUITE_P(Conditions, RoutineConditions,
                         ::testing::Values(ConditionCase{"UntilHoldsAtOnce", true, true, {"done@0:idle"}},
                                           ConditionCase{"UntilLater", true, false, {"done@3:frame"}},
                                           ConditionCase{"WhileEndsAtOnce", false, true, {"done@0:idle"}},
                                           ConditionCase{"WhileLater", false, false, {"done@3:frame"}}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine Child(Fixture* f) {
    FrameGuard guard{f, "child"};
    f->trace.push_back("child a@" + f->Where());
    co_await NextFrame();
    f->trace.push_back("child b@" + f->Where());
}

Routine Parent(Fixture* f) {
    f->trace.push_back("parent a@" + f->Where());
    co_await Child(f);
    f->trace.push_back("parent b@" + f->Where());
    // A routine that finishes in its first stretch costs its parent no frame; the parent goes on
    // in the same stretch.
    co_await Instant(f);
    f->trace.push_back("parent c@" + f->Where());
    co_await NextFrame();
    f->trace.push_back("parent d@" + f->Where());
}

TEST_F(RoutineSchedulerTest, NestedRoutineRunsAtOnceAndParentGoesOnWhenItFinishes) {
    RoutineHandle handle = scheduler.Start(owner, Parent(this));
    Frames(3);
    // The child's locals are destroyed before the parent goes on, so "child dropped" comes before
    // "parent b". Both belong to the pass of frame 1, and only the parent's own NextFrame moves it
    // to frame 2.
    EXPECT_EQ(trace, (Trace{"parent a@0:idle", "child a@0:idle", "child b@1:frame", "child dropped",
                            "parent b@1:frame", "instant@1:frame", "parent c@1:frame", "parent d@2:frame"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
}

TEST_F(RoutineSchedulerTest, StoppingAParentStopsTheRoutineItAwaits) {
    RoutineHandle handle = scheduler.Start(owner, Parent(this));
    scheduler.Stop(handle);
    Frames(2);
    // The parent has no guard, so its frame leaves no line; the child's guard shows that the stop
    // went down the chain.
    EXPECT_EQ(trace, (Trace{"parent a@0:idle", "child a@0:idle", "child dropped"}));
}

// The text is by value for the same reason as the label above: it is read after a suspension.
Routine Throws(Fixture* f, std::string text) {
    co_await NextFrame();
    f->trace.push_back("throw@" + f->Where());
    throw std::runtime_error(text);
}

Routine Catches(Fixture* f) {
    try {
        co_await Throws(f, "child broke");
    } catch (const std::runtime_error& e) {
        f->trace.push_back(std::string("caught ") + e.what());
    }
    // Placed after the handler because C++ does not allow co_await inside a catch block.
    co_await NextFrame();
    f->trace.push_back("goes on@" + f->Where());
}

TEST_F(RoutineSchedulerTest, ExceptionOfANestedRoutineReachesItsParent) {
    testing::LogCapture log;
    scheduler.Start(owner, Catches(this));
    Frames(2);
    EXPECT_EQ(trace, (Trace{"throw@1:frame", "caught child broke", "goes on@2:frame"}));
    // An exception that a parent catches counts as handled and is not logged.
    EXPECT_TRUE(log.Entries().empty());
}

// Holds the awaited routine as a parameter, so the caller can keep a reference to the same routine
// and act on it from outside.
Routine AwaitsRoutine(Fixture*, Routine other) { co_await other; }

TEST_F(RoutineSchedulerTest, AwaitingARoutineThatRunsElsewhereEndsTheAwaiter) {
    testing::LogCapture log;
    Routine running = Guarded(this, "r");
    scheduler.Start(owner, running);
    // Awaiting a running routine ends the awaiter within this Start and logs an error, and nothing
    // is thrown to the test. Starting a running routine directly throws instead.
    RoutineHandle awaiter = scheduler.Start(owner, AwaitsRoutine(this, running));
    EXPECT_FALSE(scheduler.IsRunning(awaiter));
    EXPECT_EQ(log.Errors(), Trace{"A routine that is already running cannot be awaited"});
    Frame();
    // The routine that was already running is not disturbed and resumes in its normal turn.
    EXPECT_EQ(trace.back(), "r b@1:frame");
}

struct StopCase {
    const char* name;
    // Receives everything a way of stopping could need; each case uses what it wants and ignores
    // the rest.
    std::function<void(Fixture&, RoutineHandle, const Routine&)> stop;
};

class RoutineStops : public RoutineSchedulerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStops, StoppedRoutineNeverResumesAndItsFrameIsDropped) {
    Routine routine = Guarded(this, "r");
    RoutineHandle handle = scheduler.Start(owner, routine);
    RoutineHandle kept = scheduler.Start(other, Guarded(this, "kept"));
    routine = Routine();  // the scheduler now holds the only reference

    GetParam().stop(*this, handle, routine);
    Frame();

    // "r dropped" appears only because no other reference holds the frame. Its place before "kept
    // b" shows that the frame is gone before the next routine resumes.
    EXPECT_EQ(trace, (Trace{"r a@0:idle", "kept a@0:idle", "r dropped", "kept b@1:frame"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_TRUE(scheduler.IsRunning(kept));
}

INSTANTIATE_TEST_SUITE_P(Stops, RoutineStops,
                         ::testing::Values(StopCase{"ByHandle", [](Fixture& f, RoutineHandle h,
                                                                   const Routine&) { f.scheduler.Stop(h); }},
                                           StopCase{"AllOfOwner",
                                                    [](Fixture& f, RoutineHandle, const Routine&) {
                                                        f.scheduler.StopAll(f.owner);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineSchedulerTest, StopByRoutineObjectKeptBeforeStarting) {
    Routine routine = Guarded(this, "r");
    RoutineHandle handle = scheduler.Start(owner, routine);
    scheduler.Stop(routine);
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_TRUE(routine.IsEnded());
    Frame();
    EXPECT_EQ(trace, Trace{"r a@0:idle"});
    // Stopping ended the routine, but this variable still kept its frame alive. Giving up the last
    // reference destroys the frame, which is why the guard's line appears only now.
    routine = Routine();
    EXPECT_EQ(trace, (Trace{"r a@0:idle", "r dropped"}));
}

TEST_F(RoutineSchedulerTest, StopsOfUnknownHandlesAndRoutinesAreIgnored) {
    RoutineHandle finished = scheduler.Start(owner, Instant(this));
    RoutineHandle running = scheduler.Start(owner, Guarded(this, "r"));
    scheduler.Stop(finished);
    scheduler.Stop(RoutineHandle{});
    // Same slot index but another generation: the handle must not match the live routine in that
    // slot. This is what keeps an old handle from stopping a later routine.
    scheduler.Stop(RoutineHandle{running.index, running.generation + 1});
    // Its body never ran, so this temporary goes without a guard line.
    scheduler.Stop(Guarded(this, "never started"));
    scheduler.StopAll(other);
    EXPECT_TRUE(scheduler.IsRunning(running));
}

// An owner keeps its routines together in one scheduler; one whose routines also run in another
// scheduler, or whose routines ended and began again, still has exactly its own stopped.
TEST_F(RoutineSchedulerTest, StoppingAllOfAnOwnerStopsItsRoutinesInThatSchedulerOnly) {
    RoutineScheduler second;
    scheduler.Start(owner, Guarded(this, "first"));
    second.Start(owner, Guarded(this, "second"));
    second.Start(other, Guarded(this, "other"));
    RoutineHandle later = scheduler.Start(owner, Guarded(this, "later"));
    trace.clear();
    second.StopAll(owner);
    EXPECT_EQ(trace, Trace{"second dropped"});
    EXPECT_EQ(scheduler.Count(), 2u);
    // Stopped singly first, so StopAll has to cope with an owner whose newest routine has already
    // left.
    scheduler.Stop(later);
    scheduler.StopAll(owner);
    EXPECT_EQ(trace, (Trace{"second dropped", "later dropped", "first dropped"}));
    // Emptied, the owner starts over in the other scheduler.
    second.Start(owner, Guarded(this, "again"));
    // The owner has nothing left in this scheduler, so the two routines in the other one, "other"
    // and "again", must stay.
    scheduler.StopAll(owner);
    EXPECT_EQ(second.Count(), 2u);
    second.StopAll(owner);
    second.StopAll(other);
    EXPECT_EQ(second.Count(), 0u);
    EXPECT_EQ(trace.back(), "other dropped");
}

// An owner that stops its routines before it goes is not looked at by the passes; its routines
// run and stop as any other.
TEST_F(RoutineSchedulerTest, RoutinesOfAnOwnerThatStopsThemRunUntilItStopsThem) {
    auto stopping = std::make_unique<Object>("Stopping");
    // The last argument says that the owner stops its own routines. The passes then do not check
    // the owner, so StopAll has to come before the owner is destroyed, as it does below.
    RoutineHandle handle = scheduler.Start(*stopping, Guarded(this, "r"), true);
    Frame();
    EXPECT_TRUE(scheduler.IsRunning(handle));
    scheduler.StopAll(*stopping);
    stopping.reset();
    Frame();
    EXPECT_EQ(trace, (Trace{"r a@0:idle", "r b@1:frame", "r dropped"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

Routine StopsItself(Fixture* f) {
    FrameGuard guard{f, "self"};
    co_await NextFrame();
    // A coroutine can be destroyed only while it is suspended, so the stop cannot cut off the
    // running stretch. The next line still runs, and the routine ends at the co_await after it.
    f->scheduler.StopAll(f->owner);
    f->trace.push_back("after stop@" + f->Where());
    co_await Child(f);  // a chain that is ending starts nothing more
    f->trace.push_back("never");
}

TEST_F(RoutineSchedulerTest, RoutineStoppingItselfEndsAtItsNextWait) {
    RoutineHandle handle = scheduler.Start(owner, StopsItself(this));
    Frame();
    EXPECT_EQ(trace, (Trace{"after stop@1:frame", "self dropped"}));  // the child never ran
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 0u);
}

// Takes a pointer because the victim is started after this routine, so its handle is not yet known
// when this one is created.
Routine StopsOther(Fixture* f, const RoutineHandle* victim) {
    co_await NextFrame();
    f->scheduler.Stop(*victim);
    f->trace.push_back("stopper@" + f->Where());
}

TEST_F(RoutineSchedulerTest, RoutineStoppedDuringAPassBeforeItsTurnDoesNotResume) {
    RoutineHandle victim;
    // Started first so that it also resumes first in the pass, while the victim is still waiting
    // for its turn.
    scheduler.Start(owner, StopsOther(this, &victim));
    victim = scheduler.Start(owner, Guarded(this, "victim"));
    Frames(2);
    // The victim's line comes before the stopper's, so Stop destroys a suspended frame before it
    // returns, even during a pass.
    EXPECT_EQ(trace, (Trace{"victim a@0:idle", "victim dropped", "stopper@1:frame"}));
}

Routine StopsEveryoneOnPredicate(Fixture* f) {
    // The condition is first tested inside Start, so the stop arrives while the scheduler is
    // evaluating the very routine it ends. Whatever the condition then returns, the routine must
    // not get past this wait.
    co_await Until([f] {
        f->scheduler.StopAll(f->owner);
        return f->clock.frame >= 1;
    });
    f->trace.push_back("never");
}

TEST_F(RoutineSchedulerTest, StopFromInsideAConditionEndsTheRoutineSafely) {
    scheduler.Start(owner, StopsEveryoneOnPredicate(this));
    Frame();
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_TRUE(trace.empty());
}

TEST_F(RoutineSchedulerTest, RoutineOfADestroyedOwnerIsDroppedWithoutResuming) {
    auto doomed = std::make_unique<Object>("Doomed");
    RoutineHandle handle = scheduler.Start(*doomed, Guarded(this, "r"));
    doomed.reset();
    // The handle reads as not running as soon as the owner is gone, with no pass needed in
    // between.
    EXPECT_FALSE(scheduler.IsRunning(handle));
    Frame();
    EXPECT_EQ(trace, (Trace{"r a@0:idle", "r dropped"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

Routine WaitsOnce(Fixture* f, detail::TimedWait wait) {
    FrameGuard guard{f, "r"};
    co_await wait;
    f->trace.push_back("resumed");
}

struct DoomedCase {
    const char* name;
    detail::TimedWait wait;
};

class RoutineDoomedOwners : public RoutineSchedulerTest, public ::testing::WithParamInterface<DoomedCase> {};

// Whether or not its wait is due, the routine goes at the next pass of its phase.
TEST_P(RoutineDoomedOwners, RoutineIsDroppedAtTheNextPassOfItsPhase) {
    auto doomed = std::make_unique<Object>("Doomed");
    scheduler.Start(*doomed, WaitsOnce(this, GetParam().wait));
    doomed.reset();
    // One frame adds 0.25 seconds, so the ten-second waits are far from due. The drop can come
    // only from the pass noticing that the owner is gone.
    Frame();
    EXPECT_EQ(trace, Trace{"r dropped"});
    EXPECT_EQ(scheduler.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutineDoomedOwners,
                         ::testing::Values(DoomedCase{"NextFrame", NextFrame()},
                                           DoomedCase{"LongSeconds", Seconds(10.0f)},
                                           DoomedCase{"LongRealSeconds", RealSeconds(10.0f)},
                                           DoomedCase{"EndOfFrame", EndOfFrame()},
                                           DoomedCase{"FixedStep", FixedStep()}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine MixedWaits(Fixture* f, const bool* flag) {
    co_await Seconds(0.5f);
    f->Mark("seconds");
    co_await Until([flag] { return *flag; });
    f->Mark("until");
    co_await NextFrame();
    f->Mark("next");
    co_await RealSeconds(0.5f);
    f->Mark("real");
    co_await While([flag] { return *flag; });
    f->Mark("while");
}

// One routine keeps its place in the frame phase across waits of every kind there; each wait
// measures from its own beginning, whatever the wait before it left behind.
TEST_F(RoutineSchedulerTest, WaitsOfEveryKindFollowEachOtherInTheFramePhase) {
    bool flag = false;
    // The flag turns true in frame 4 to end Until and false in frame 9 to end While. In between,
    // NextFrame ends in frame 5, and the 0.5 real seconds measured from there end in frame 7.
    onUpdate = [&] {
        if (clock.frame == 4) flag = true;
        if (clock.frame == 9) flag = false;
    };
    scheduler.Start(owner, MixedWaits(this, &flag));
    Frames(10);
    EXPECT_EQ(trace,
              (Trace{"seconds@2:frame", "until@4:frame", "next@5:frame", "real@7:frame", "while@9:frame"}));
}

Routine ThrowsAtOnce(Fixture*) {
    throw std::runtime_error("broke at once");
    // Not reached, but it makes the function a coroutine. Without it the exception would leave the
    // call that creates the routine instead of its first stretch.
    co_return;
}

Routine ThrowsUnknown(Fixture*) {
    co_await NextFrame();
    throw 42;
}

Routine ConditionThrows(Fixture* f) {
    co_await Until([f]() -> bool {
        // Returns false in frame 0, so the routine suspends first and the exception arises when
        // the frame pass tests the condition.
        if (f->clock.frame >= 1) throw std::logic_error("bad condition");
        return false;
    });
}

struct ThrowCase {
    const char* name;
    Routine (*make)(Fixture*);
    std::string error;
};

class RoutineThrows : public RoutineSchedulerTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(RoutineThrows, ExceptionIsLoggedWithTheOwnerAndOnlyThatRoutineEnds) {
    // Created before the start, because one case already logs its error inside Start.
    testing::LogCapture log;
    RoutineHandle handle = scheduler.Start(owner, GetParam().make(this));
    scheduler.Start(other, Guarded(this, "kept"));
    Frames(2);

    // An assertion that ends the test, since the next lines read the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, GetParam().error);
    EXPECT_EQ(log.Entries()[0].contextText, "Owner (Object)");
    EXPECT_FALSE(scheduler.IsRunning(handle));
    Trace keptTrace;
    // Some cases write a "throw" line of their own, so only the lines of the surviving routine are
    // compared.
    for (const std::string& line : trace) {
        if (line.starts_with("kept")) keptTrace.push_back(line);
    }
    EXPECT_EQ(keptTrace, (Trace{"kept a@0:idle", "kept b@1:frame", "kept c@2:frame", "kept dropped"}));
}

// An ordinary function that hands on the routine made by Throws, which gives it the signature the
// table needs. The next one is a coroutine, so its exception has to pass through a parent.
Routine ThrowsLater(Fixture* f) { return Throws(f, "broke later"); }
Routine ThrowsFromChild(Fixture* f) { co_await Throws(f, "child broke"); }

INSTANTIATE_TEST_SUITE_P(Throws, RoutineThrows,
                         ::testing::Values(ThrowCase{"InFirstStretch", &ThrowsAtOnce, "broke at once"},
                                           ThrowCase{"InLaterStep", &ThrowsLater, "broke later"},
                                           ThrowCase{"FromUncaughtChild", &ThrowsFromChild, "child broke"},
                                           ThrowCase{"FromCondition", &ConditionThrows, "bad condition"},
                                           ThrowCase{"OfUnknownType", &ThrowsUnknown,
                                                     "A routine ended with an exception of unknown type"}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine StartsMany(Fixture* f, int count) {
    // A local that must still be intact after the scheduler's storage has grown during this step.
    std::string label = "many";
    co_await NextFrame();
    // Enough starts to grow the scheduler's lists while this step runs.
    for (int i = 0; i < count; ++i) f->scheduler.Start(f->other, Guarded(f, "g"));
    f->trace.push_back(label + "@" + f->Where());
    co_await NextFrame();
    f->trace.push_back(label + " again@" + f->Where());
}

TEST_F(RoutineSchedulerTest, StartingManyRoutinesFromAStepIsSafe) {
    scheduler.Start(owner, StartsMany(this, 300));
    Frames(3);
    // The routines start in frame 1, reach "b" in frame 2 and end in frame 3. Exactly 300 of each
    // line means that none was lost, resumed twice or destroyed twice.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "g b@2:frame"), 300);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "g dropped"), 300);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "many again@2:frame"), trace.end());
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, StoppingANestedRoutineByItsObjectEndsItsWholeChain) {
    Routine child = Child(this);
    RoutineHandle handle = scheduler.Start(owner, AwaitsRoutine(this, child));
    // Stopping the awaited child also ends the routine that waits for it, since that wait could no
    // longer finish normally.
    scheduler.Stop(child);
    EXPECT_FALSE(scheduler.IsRunning(handle));
    Frame();
    // No "child dropped" yet: the local variable still holds the child's frame.
    EXPECT_EQ(trace, Trace{"child a@0:idle"});
}

TEST_F(RoutineSchedulerTest, DestroyingTheSchedulerDestroysEveryFrame) {
    Routine kept = Guarded(this, "kept");
    {
        RoutineScheduler local;
        local.Start(owner, Parent(this));
        local.Start(owner, kept);
        local.Start(owner, Guarded(this, "r"));
    }
    // The frame of "kept" is missing here because the test still holds a reference. The scheduler
    // ends that routine all the same, and the frame goes with the assignment below.
    EXPECT_EQ(trace, (Trace{"parent a@0:idle", "child a@0:idle", "kept a@0:idle", "r a@0:idle",
                            "child dropped", "r dropped"}));
    EXPECT_TRUE(kept.IsEnded());
    kept = Routine();
    EXPECT_EQ(trace.back(), "kept dropped");
}

// Never ends by itself, so it runs until it is stopped or its scheduler goes. It writes nothing
// before its first resumption, which keeps starts out of the trace.
Routine Labelled(Fixture* f, std::string label) {
    for (;;) {
        co_await NextFrame();
        f->Mark(label);
    }
}

// Hops through the phases, so it leaves and re-enters the frame phase's waiters.
Routine Hopper(Fixture* f, std::string label) {
    for (;;) {
        co_await EndOfFrame();
        f->Mark(label);
        co_await FixedStep();
        f->Mark(label);
        co_await NextFrame();
        f->Mark(label);
    }
}

Routine StartsOnDrop(Fixture* f, Object* owner, std::vector<RoutineHandle>* started) {
    struct OnDrop {
        Fixture* f;
        Object* owner;
        std::vector<RoutineHandle>* started;
        // Runs while the frame is being destroyed, so the scheduler gets a new start in the middle
        // of its own stop.
        ~OnDrop() { started->push_back(f->scheduler.Start(*owner, Labelled(f, "late"))); }
    } onDrop{f, owner, started};
    // Keeps the routine suspended with onDrop alive, so that a stop is what triggers the
    // destructor.
    co_await NextFrame();
}

struct OwnerMix {
    const char* name;
    std::string owners;  // one letter per routine in start order: 'o' owner, 'x' other
};

class RoutineStopAllMix : public RoutineSchedulerTest, public ::testing::WithParamInterface<OwnerMix> {};

TEST_P(RoutineStopAllMix, StopAllEndsEveryRoutineOfTheOwnerAndNoOther) {
    std::vector<std::pair<char, RoutineHandle>> handles;
    for (char who : GetParam().owners) {
        Object& by = who == 'o' ? owner : other;
        handles.emplace_back(who, scheduler.Start(by, Labelled(this, std::string(1, who))));
    }
    // A freed slot is reused by the next start: the owner's list must not keep it.
    scheduler.Stop(handles.front().second);
    handles.erase(handles.begin());
    // In the mix that begins with 'x', the freed slot passes from the other owner to this one, so
    // the two owners' records must not be confused.
    handles.emplace_back('o', scheduler.Start(owner, Labelled(this, "o")));

    scheduler.StopAll(owner);
    for (const auto& [who, handle] : handles) EXPECT_EQ(scheduler.IsRunning(handle), who == 'x') << who;
    Frame();
    // Only routines of the other owner may have resumed; with the owner alone in the mix, the
    // trace stays empty.
    for (const std::string& line : trace) EXPECT_EQ(line, "x@1:frame");
    scheduler.StopAll(other);
    EXPECT_EQ(scheduler.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Owners, RoutineStopAllMix,
                         ::testing::Values(OwnerMix{"OwnerOnly", "ooo"}, OwnerMix{"Interleaved", "oxoxxo"},
                                           OwnerMix{"OtherFirst", "xxoo"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineSchedulerTest, StopAllAlsoEndsARoutineThatAStoppedFrameStartsForTheSameOwner) {
    std::vector<RoutineHandle> started;
    scheduler.Start(owner, StartsOnDrop(this, &owner, &started));
    RoutineHandle kept = scheduler.Start(other, Labelled(this, "kept"));
    // Destroying the first frame starts "late" for the same owner while this call is at work.
    // StopAll must end that one too, or a routine would outlive the stop of its owner.
    scheduler.StopAll(owner);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_FALSE(scheduler.IsRunning(started[0]));
    EXPECT_TRUE(scheduler.IsRunning(kept));
    EXPECT_EQ(scheduler.Count(), 1u);
}

TEST_F(RoutineSchedulerTest, RoutinesResumeInStartOrderAfterMovingBetweenPhases) {
    scheduler.Start(owner, Hopper(this, "first"));
    scheduler.Start(owner, Labelled(this, "second"));
    scheduler.Start(owner, Hopper(this, "third"));
    // In frame 3 "first" resumes before "second", although "second" began its wait earlier, in
    // frame 2's frame pass. The order follows the starts, not the time at which a routine joined
    // the phase.
    Frames(3);
    // A wait for the next frame that begins in a fixed step lasts until the following frame.
    EXPECT_EQ(trace, (Trace{"second@1:frame", "first@1:end", "third@1:end", "first@2:fixed1",
                            "third@2:fixed1", "second@2:frame", "first@3:frame", "second@3:frame",
                            "third@3:frame", "first@3:end", "third@3:end"}));
}

Routine WaitOwning(std::shared_ptr<bool> flag, bool until) {
    // An owning condition is held in a named local, never written as a temporary in the co_await.
    auto met = [flag] { return *flag; };
    auto unmet = [flag] { return !*flag; };
    if (until) {
        co_await Until(met);
    } else {
        co_await While(unmet);
    }
}

// A condition held in a named local that owns what it reads (a captured shared pointer) releases
// it once, whether the wait ends, the routine is stopped or its owner's routines all go.
TEST_F(RoutineSchedulerTest, AnOwningConditionInANamedLocalReleasesItsCaptureOnceHoweverTheWaitEnds) {
    enum class End { Met, Stopped, OwnerStopped };
    const char* names[] = {"met", "stopped", "owner stopped"};
    // One scheduler serves all six combinations, so each round has to leave it empty for the next.
    for (bool until : {true, false}) {
        for (End end : {End::Met, End::Stopped, End::OwnerStopped}) {
            SCOPED_TRACE(std::string(until ? "Until, " : "While, ") + names[static_cast<int>(end)]);
            auto flag = std::make_shared<bool>(false);
            RoutineHandle handle = scheduler.Start(owner, WaitOwning(flag, until));
            // Tests the condition once in a pass while it is still unmet, so the routine is truly
            // waiting when the chosen ending comes.
            Frame();
            EXPECT_EQ(scheduler.Count(), 1u);
            if (end == End::Met) {
                *flag = true;
                Frame();
            } else if (end == End::Stopped) {
                scheduler.Stop(handle);
            } else {
                scheduler.StopAll(owner);
            }
            EXPECT_EQ(scheduler.Count(), 0u);
            // Only the test's own pointer may remain. A higher count would mean that a copy in the
            // parameter, the lambdas or the stored condition was not released.
            EXPECT_EQ(flag.use_count(), 1);
        }
    }
}

Routine HopPhases(Fixture* f, std::string label) {
    for (;;) {
        co_await NextFrame();
        f->Mark(label);
        co_await EndOfFrame();
        f->Mark(label);
        co_await FixedStep();
        f->Mark(label);
    }
}

// Hops leave stale entries behind in the lists they left and stops leave them where the routine
// waited: none of them resumes anything, and the live ones keep their start order.
TEST_F(RoutineSchedulerTest, StaleEntriesOfHopsAndStopsNeverResume) {
    scheduler.Start(owner, HopPhases(this, "hop"));
    RoutineHandle stopped = scheduler.Start(owner, Labelled(this, "gone"));
    scheduler.Start(owner, Labelled(this, "stay"));
    Frame();
    // Stopped while it waits between "hop" and "stay", so the next frame pass has to skip its
    // entry and still reach "stay".
    scheduler.Stop(stopped);
    Frames(2);
    // There is no "hop" in the frame pass of frame 2: its NextFrame began in that frame's fixed
    // step and so ends in frame 3.
    EXPECT_EQ(trace, (Trace{"hop@1:frame", "gone@1:frame", "stay@1:frame", "hop@1:end", "hop@2:fixed1",
                            "stay@2:frame", "hop@3:frame", "stay@3:frame", "hop@3:end"}));
    EXPECT_EQ(scheduler.Count(), 2u);
}

}  // namespace
}  // namespace platform

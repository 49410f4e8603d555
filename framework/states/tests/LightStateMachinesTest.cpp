/*
 * Tests two state machines by the order of the hooks their states run. The light machine knows its
 * states by ID and asks them, and its any-state switches, for the next ID; the plain machine
 * creates named states and follows transitions added between them. States write each hook into a
 * journal reached through their owner, and the tests compare that journal with the expected
 * sequence. Both machines make one switch per update and put off a switch requested while a state
 * is being left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/states/LightStateMachine.h"
#include "framework/states/StateMachine.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using LightJournal = std::vector<std::string>;
// The machine is given this ID as the answer for no change, so no state may use it as its own.
constexpr int kStay = 0;

// Answers what `next` holds and writes its hooks into a shared journal.
class Probe : public LightState<int, LightJournal*> {
  public:
    Probe(int id, LightJournal* journal) : LightState(id, journal) {}
    int next = kStay;
    // Run once at the end of the next exit, when set.
    std::function<void()> exitHook;
    void OnMachineStart() override { Note("start"); }
    void OnMachineStop() override { Note("stop"); }
    void OnEnter() override { Note("enter"); }
    void OnUpdate() override { Note("update"); }
    void OnExit() override {
        Note("exit");
        // The hook is taken out before it runs, so it fires once even if it leads back into this
        // exit, and the local copy keeps the function alive during the call.
        if (auto hook = std::exchange(exitHook, nullptr)) hook();
    }
    int EvaluateTransition() override { return next; }

  private:
    void Note(const char* hook) { owner->push_back(std::string(hook) + " " + std::to_string(uniqueID)); }
};

// Has no ID because it is never the current state; it only gives an answer that is asked for
// whatever state is current.
class Switch : public LightAnyStateSwitch<int, LightJournal*> {
  public:
    using LightAnyStateSwitch::LightAnyStateSwitch;
    int answer = kStay;
    void OnMachineStart() override { owner->push_back("start switch"); }
    int EvaluateTransition() override { return answer; }
};

class LightStateMachinesTest : public platform::testing::WorldFixture {
  protected:
    LightStateMachinesTest()
        : one(std::make_shared<Probe>(1, &journal)),
          two(std::make_shared<Probe>(2, &journal)),
          three(std::make_shared<Probe>(3, &journal)),
          any(std::make_shared<Switch>(&journal)),
          machine(kStay, one, {any}, {two, three}) {}

    // Members are initialised in declaration order: the probes and the switch take the journal's
    // address, and the machine takes the probes, so it has to stay last.
    LightJournal journal;
    std::shared_ptr<Probe> one, two, three;
    std::shared_ptr<Switch> any;
    LightStateMachine<int> machine;
};

TEST_F(LightStateMachinesTest, AnUnstartedMachineStartsAndEvaluatesInTheSameUpdate) {
    one->next = 2;
    machine.Update();
    // The start hooks of the states and the switch run before the first state is entered. State 2
    // is entered but not updated, as its first update belongs to the next call.
    EXPECT_EQ(journal, (LightJournal{"start 1", "start 2", "start 3", "start switch", "enter 1", "update 1",
                                     "exit 1", "enter 2"}));
    EXPECT_TRUE(machine.IsRunning());
}

TEST_F(LightStateMachinesTest, EachUpdateMakesAtMostOneSwitchAndASwitchWinsOverTheState) {
    std::vector<std::pair<int, int>> changes;
    machine.onStateChanged().Add(nullptr, "changes",
                                 [&](const int& from, const int& to) { changes.emplace_back(from, to); });
    machine.Start();
    machine.Update();
    EXPECT_EQ(machine.CurrentStateID(), 1) << "both answer the stay ID";
    one->next = 2;
    two->next = 3;
    machine.Update();
    EXPECT_EQ(machine.CurrentStateID(), 2);
    // The answer stays at 1 for both updates that follow: the first goes from 2 to 1, the second
    // from 1 to 1, which is still reported as a change.
    any->answer = 1;
    machine.Update();
    EXPECT_EQ(machine.CurrentStateID(), 1) << "the switch, not the state's 3";
    machine.Update();
    EXPECT_EQ(machine.CurrentStateID(), 1) << "the same ID exits and re-enters";
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {1, 1}}));
}

TEST_F(LightStateMachinesTest, AnUnknownIdIsLoggedAndChangesNothing) {
    machine.Start();
    // The states are 1, 2 and 3, so 7 matches none of them. The message names the type of the
    // state that gave the answer.
    one->next = 7;
    machine.Update();
    EXPECT_EQ(machine.CurrentStateID(), 1);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Unrecognized id = 7 by " + platform::ShortTypeName(typeid(Probe))}));
    machine.Stop();
    EXPECT_FALSE(machine.IsRunning());
    EXPECT_EQ(journal.back(), "stop 3") << "stopping exits no state";
}

// A named state that writes its hooks into the machine owner's journal.
class Named : public State<LightJournal*> {
  public:
    using State::State;
    void OnInitializeStateMachine() override { Note("init"); }
    void OnEnter() override { Note("enter"); }
    void OnUpdate() override { Note("update"); }
    void OnExit() override { Note("exit"); }

  private:
    void Note(const char* hook) { Machine().Owner()->push_back(std::string(hook) + " " + Name()); }
};

// A named state that runs a hook once at the end of its next exit.
class LeavingNamed : public Named {
  public:
    using Named::Named;
    std::function<void()> exitHook;
    void OnExit() override {
        Named::OnExit();
        if (auto hook = std::exchange(exitHook, nullptr)) hook();
    }
};

TEST_F(LightStateMachinesTest, APlainMachineRunsOnlyStartedAndInitialisedAndTakesTheFirstTrueTransition) {
    LightJournal notes;
    StateMachine<LightJournal*> plain(&notes);
    Named& idle = plain.CreateState<Named>("idle");
    Named& walk = plain.CreateState<Named>("walk");
    Named& run = plain.CreateState<Named>("run");
    bool toWalk = true;
    plain.AddTransition({&idle, &walk, [&](StateMachine<LightJournal*>&) { return toWalk; }});
    // A transition without a condition counts as true. It was added after the one to walk, so it
    // is taken only when toWalk is false.
    plain.AddTransition({&idle, &run});
    plain.AddTransition({&walk, &run});
    plain.Update();
    plain.EnterState(run);
    EXPECT_TRUE(notes.empty()) << "neither initialised nor started";

    plain.Initialize();
    plain.Start(idle);
    plain.Update();
    EXPECT_EQ(notes, (LightJournal{"init idle", "init walk", "init run", "enter idle", "update idle",
                                   "exit idle", "enter walk"}))
        << "one switch per update";
    // This machine shares the journal, so a wrongly entered stranger would leave a note in it.
    StateMachine<LightJournal*> other(&notes);
    Named& stranger = other.CreateState<Named>("stranger");
    notes.clear();
    plain.EnterState(stranger);
    EXPECT_TRUE(notes.empty()) << "a state of another machine is not entered";

    // The transition to remove is found by its two end states, as the value passed here is newly
    // built.
    plain.RemoveTransition({&walk, &run});
    plain.Update();
    EXPECT_EQ(plain.CurrentState(), &walk) << "a state without transitions stays";
    // A direct request needs no transition; none leads from walk to idle.
    plain.EnterState(idle);
    toWalk = false;
    plain.Update();
    EXPECT_EQ(plain.CurrentState(), &run);
}

TEST_F(LightStateMachinesTest, ASwitchAskedWhileAStateIsLeftWaitsForTheSwitchAndAnUpdateThenDoesNothing) {
    machine.Start();
    one->next = 2;
    two->next = 3;
    // This update runs in the middle of the switch from 1 to 2 and must be ignored. State 2
    // answers 3, so a nested update that did its work could show up as an additional switch.
    one->exitHook = [this] { machine.Update(); };
    journal.clear();
    machine.Update();
    EXPECT_EQ(journal, (LightJournal{"update 1", "exit 1", "enter 2"})) << "one switch, state 1 left once";
    EXPECT_EQ(machine.CurrentStateID(), 2);

    LightJournal notes;
    StateMachine<LightJournal*> plain(&notes);
    LeavingNamed& idle = plain.CreateState<LeavingNamed>("idle");
    Named& walk = plain.CreateState<Named>("walk");
    Named& run = plain.CreateState<Named>("run");
    // Gives run a way out, so an update that was kept for later instead of dropped would end in
    // idle, not run.
    plain.AddTransition({&run, &idle});
    plain.Initialize();
    plain.Start(idle);
    notes.clear();
    // Both calls arrive while idle is being left for walk. The request for run is held until walk
    // has been entered, and then walk is left again at once; the update is dropped.
    idle.exitHook = [&] {
        plain.EnterState(run);
        plain.Update();
    };
    plain.EnterState(walk);
    EXPECT_EQ(notes, (LightJournal{"exit idle", "enter walk", "exit walk", "enter run"}))
        << "the state asked last is entered once the switch to walk is done";
    EXPECT_EQ(plain.CurrentState(), &run);
}

}  // namespace
}  // namespace varnel

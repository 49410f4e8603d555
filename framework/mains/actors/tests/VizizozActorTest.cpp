/*
 * Checks the life of an actor from initialisation through begin and stop to finish, mainly by
 * comparing the order of journal entries written by its slot states and event listeners. One group
 * of tests configures a template, takes a pooled copy and drives that copy; the other builds
 * actors directly in the scene, where hooks can call back into the actor or destroy it in the
 * middle of a command. Slots must be filled before the copy is taken or the actor initialised. The
 * journal is shared by the states and listeners of a test, so tests clear it to separate one
 * command's entries from the next. Most scenarios also require an empty error log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/actors/VizizozActor.h"
#include "framework/mains/tests/SlotState.h"
#include "framework/states/StateMachineComponent.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using Strings = std::vector<std::string>;
using testing::SlotState;

// Pooled copies of a template whose root carries a VizizozActor and its pool member; the slot
// states sit on child objects of the template, so every copy has its own. Each template has its
// own pool. The actors use no pools for their states.
class VizizozActorTest : public testing::JournalFixture {
  protected:
    // The factory is in place before the first Retrieve. The keeper already exists here, because
    // member initialisers run before the constructor's body.
    VizizozActorTest() {
        keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
        NewTemplate();
    }

    // Points made and actor at a new template, so a loop can call it each round and start with
    // empty slots and default flags. Whatever a test sets through actor must be set before Copy,
    // since it is the template that gets copied.
    void NewTemplate() {
        made = platform::Template::Create("Walker");
        actor = made->Root()->AddComponent<VizizozActor>();
        actor->_overridePools = true;
        actor->_poolMember = made->Root()->AddComponent<GOPoolMember>();
    }
    // Parents the state to the template's root, so it is copied along with the actor. The returned
    // pointer is the template's state; the one a copy runs is reached through Own.
    SlotState* Slot(StateField& field, const std::string& name, bool finishOnEnter = false) {
        SlotState* state = SlotState::Make(name, finishOnEnter, &journal, &made->Root()->GetTransform());
        field.MonoState = state;
        return state;
    }
    // The copy's own state of a template slot.
    template <class T>
    static T* Own(StateField& field) {
        // Gives null when the slot is empty or holds a state of another type.
        return dynamic_cast<T*>(field.MonoState.Get());
    }
    // A copy that notes its stop event (with its object's activity) and its returns to the pool.
    VizizozActor* Copy() {
        // Retrieving already initialises the copy, so entries from its initialisation are in the
        // journal before these listeners are added.
        auto* copy = keeper->Retrieve(made->Root())->GetComponent<VizizozActor>();
        copy->onActorStopped().Add(this, "stopped", [this, copy](IActor&) {
            journal.push_back(copy->GetSceneObject()->ActiveSelf() ? "stopped" : "stopped inactive");
        });
        copy->onReturnPool().Add(this, "returned",
                                 [this](IGameObjectBeing&) { journal.push_back("returned"); });
        return copy;
    }

    PMDefaultHandledGameObjectPool* keeper =
        SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    platform::Template* made = nullptr;
    VizizozActor* actor = nullptr;
};

// Covers a beginning slot that finishes inside Begin, one that finishes later by hand, and none at
// all. In each case the running slot may be entered only after the beginning slot has been left.
TEST_F(VizizozActorTest, ABeginEntersTheRunningSlotOnceTheBeginningSlotFinishes) {
    enum class Beginning { AtOnce, Later, None };
    for (Beginning beginning : {Beginning::AtOnce, Beginning::Later, Beginning::None}) {
        SCOPED_TRACE(static_cast<int>(beginning));
        journal.clear();
        NewTemplate();
        Slot(actor->_initializeState, "Initialize");
        if (beginning != Beginning::None)
            Slot(actor->_beginningState, "Beginning", beginning == Beginning::AtOnce);
        Slot(actor->_runningState, "Running");
        VizizozActor* copy = Copy();
        EXPECT_EQ(journal, (Strings{"enter Initialize"})) << "the pool's registration initialises the copy";
        journal.clear();
        copy->Begin();
        if (beginning == Beginning::AtOnce) {
            // The whole switch takes place inside Begin, and these entries lack the suffix
            // "running" that the later case shows.
            EXPECT_EQ(journal, (Strings{"enter Beginning", "exit Beginning", "enter Running"}));
        } else if (beginning == Beginning::None) {
            EXPECT_EQ(journal, (Strings{"enter Running"})) << "without a beginning state it begins at once";
        } else {
            EXPECT_EQ(journal, (Strings{"enter Beginning"}));
            EXPECT_TRUE(copy->IsRunning()) << "running from Begin on, whatever the beginning slot does";
            // Finishing the slot by hand is what moves the actor on to the running slot. IsRunning
            // was already true before this, and the entries now written carry the suffix
            // "running".
            Own<SlotState>(copy->_beginningState)->FinishIfNot();
            EXPECT_EQ(journal,
                      (Strings{"enter Beginning", "exit Beginning running", "enter Running running"}));
        }
        journal.clear();
        copy->Begin();
        EXPECT_TRUE(journal.empty()) << "a running actor ignores Begin";
        copy->Stop();
        // The initialise slot stays entered through the whole run and is left here, before the
        // running slot; the stop event comes after both. With no stopping slot there is no
        // stopping entry.
        EXPECT_EQ(journal, (Strings{"exit Initialize running", "exit Running running", "stopped"}));
        journal.clear();
        copy->Stop();
        EXPECT_TRUE(journal.empty()) << "a stopped actor ignores Stop";
    }
    EXPECT_EQ(log.Errors(), Strings{});
}

// The timing of the stopping slot decides what a listener of the stop event sees. If the slot
// finishes on entry, the object is already inactive when the event fires; if it waits, the event
// fires first on an active object. A waiting stop still returns the copy to its pool once the slot
// finishes, but does not deactivate it.
TEST_F(VizizozActorTest, StopActionsApplyBeforeTheStopEventOnlyWhenTheStoppingSlotFinishesAtOnce) {
    struct Case {
        const char* name;
        bool stoppingAtOnce;
        bool returnPool;
        // Everything journalled from Copy up to the end of Stop. Only the stopping slot is filled,
        // so initialising and beginning add no entries.
        Strings atStop;
        // After the stopping slot finishes later.
        Strings afterFinish;
        // Returning to the pool also leaves the object inactive, so only the last case ends
        // active.
        bool activeAtEnd;
    };
    const Case cases[] = {
        {"return at once",
         true,
         true,
         {"enter Stopping running", "exit Stopping running", "returned", "stopped inactive"},
         {},
         false},
        {"return later",
         false,
         true,
         {"enter Stopping running", "stopped"},
         {"exit Stopping", "returned"},
         false},
        {"deactivate at once",
         true,
         false,
         {"enter Stopping running", "exit Stopping running", "stopped inactive"},
         {},
         false},
        {"no deactivation later",
         false,
         false,
         {"enter Stopping running", "stopped"},
         {"exit Stopping"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        NewTemplate();
        Slot(actor->_stoppingState, "Stopping", c.stoppingAtOnce);
        // Exactly one of the two flags is set in a case, so each row shows the effect of a single
        // stop action.
        actor->_stopMeansReturnPool = c.returnPool;
        actor->_stopMeansSetActiveFalse = !c.returnPool;
        VizizozActor* copy = Copy();
        copy->Begin();
        copy->Stop();
        EXPECT_EQ(journal, c.atStop);
        journal.clear();
        // A slot that finished on entry has nothing left to do, so for those cases the cleared
        // journal must stay empty.
        if (!c.stoppingAtOnce) Own<SlotState>(copy->_stoppingState)->FinishIfNot();
        EXPECT_EQ(journal, c.afterFinish);
        EXPECT_EQ(copy->GetSceneObject()->ActiveSelf(), c.activeAtEnd);
    }
    EXPECT_EQ(log.Errors(), Strings{});
}

// The first Stop leaves the stopping slot waiting with a return to the pool still due. Begin
// withdraws that return, and the second Stop sets up its own.
TEST_F(VizizozActorTest, ABeginDuringAPendingStopCancelsThatStopsLaterReturn) {
    Slot(actor->_stoppingState, "Stopping");
    actor->_stopMeansReturnPool = true;
    VizizozActor* copy = Copy();
    copy->Begin();
    copy->Stop();
    copy->Begin();
    copy->Stop();
    journal.clear();
    // One finish must give one "returned". Had the first stop's return survived the Begin, the
    // entry would appear twice.
    Own<SlotState>(copy->_stoppingState)->FinishIfNot();
    EXPECT_EQ(journal, (Strings{"exit Stopping", "returned"})) << "one return for the stop that waited";
    EXPECT_EQ(log.Errors(), Strings{});
}

// The two always slots belong to the initialised span, not the running one: this test enters and
// leaves them without a single Begin.
TEST_F(VizizozActorTest, AlwaysSlotsRunFromInitialisationToFinish) {
    actor->_useAlwaysState = true;
    actor->_useAlwaysBeforeInitialize = true;
    Slot(actor->_alwaysBeforeInitializeState, "Before");
    Slot(actor->_alwaysState, "Always");
    Slot(actor->_initializeState, "Initialize");
    VizizozActor* copy = Copy();
    // The initialise slot is entered between the two always slots.
    EXPECT_EQ(journal, (Strings{"enter Before", "enter Initialize", "enter Always"}));
    journal.clear();
    // The leaving order is not the entering order reversed: Always goes first, then Before, then
    // Initialize.
    copy->Finish();
    // A never begun actor still leaves its initialise slot, so that it can be initialised again.
    EXPECT_EQ(journal, (Strings{"exit Always", "exit Before", "exit Initialize"}));
    journal.clear();
    copy->InitializeIfNot();
    // A slot that Finish had left entered would be missing from this second round of entries.
    EXPECT_EQ(journal, (Strings{"enter Before", "enter Initialize", "enter Always"}));
    EXPECT_EQ(log.Errors(), Strings{});
}

// Counts update, fixed update and late update separately over one frame initialised, two frames
// running and one frame stopped.
TEST_F(VizizozActorTest, UpdateEventsFireOnlyWhileRunning) {
    auto* alone = SceneObject::Create("Alone")->AddComponent<VizizozActor>();
    alone->_overridePools = true;
    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;
    alone->AddOnUpdate(UpdateAction::FromLambda(&updates, 1, [&] { ++updates; }));
    alone->AddOnFixedUpdate(UpdateAction::FromLambda(&updates, 2, [&] { ++fixedUpdates; }));
    alone->AddOnLateUpdate(UpdateAction::FromLambda(&updates, 3, [&] { ++lateUpdates; }));
    alone->InitializeIfNot();
    Step(1, 0.02f);
    EXPECT_EQ(updates + fixedUpdates + lateUpdates, 0) << "initialised, not begun";
    alone->Begin();
    // Two frames of 0.02 seconds are expected to give two calls of each kind, the fixed update
    // included.
    Step(2, 0.02f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(fixedUpdates, 2);
    EXPECT_EQ(lateUpdates, 2);
    alone->Stop();
    // The frame after Stop must add nothing, so the count stays at 2.
    Step(1, 0.02f);
    EXPECT_EQ(updates, 2);
}

// Adding the component does not initialise the actor, which leaves time to set the flag; the first
// frame then does both steps without a call from the test.
TEST_F(VizizozActorTest, BeginAtStartInitialisesAndBeginsOnTheFirstFrame) {
    auto* alone = SceneObject::Create("Alone")->AddComponent<VizizozActor>();
    alone->_overridePools = true;
    alone->_beginAtStart = true;
    EXPECT_FALSE(alone->IsInitialized());
    Step();
    EXPECT_TRUE(alone->IsInitialized());
    EXPECT_TRUE(alone->IsRunning());
}

// Finishing an actor does not undo the initialisation of a state in its running list. A second
// InitializeIfNot must therefore pass over that state instead of initialising it twice.
TEST_F(VizizozActorTest, InitialisingAgainAfterFinishSkipsStatesAlreadyInitialised) {
    auto* alone = SceneObject::Create("Alone")->AddComponent<VizizozActor>();
    alone->_overridePools = true;
    auto* machine = SceneObject::Create("Machine")->AddComponent<StateMachineComponent>();
    alone->_runningStates.emplace_back().MonoState = machine;
    alone->InitializeIfNot();
    EXPECT_TRUE(machine->IsInitialized());
    alone->Finish();
    alone->InitializeIfNot();
    EXPECT_TRUE(alone->IsInitialized());
    // An empty log is the proof: initialising the machine again would have logged the error that
    // is provoked on purpose below.
    EXPECT_EQ(log.Errors(), Strings{});
    // A real second initialisation is still reported.
    machine->Initialize(nullptr);
    EXPECT_EQ(log.Errors(), (Strings{"This Machine is already initialized something is wrong!"}));
}

// Each round gives one command and has a hook or listener ask for the opposite one while the first
// is still being carried out. The request must neither be lost nor run into the unfinished switch.
TEST_F(VizizozActorTest, ABeginOrStopAskedWhileTheSlotsSwitchIsTakenOnceTheSwitchIsDone) {
    // An actor in the scene with one running state; its beginning and stopping slots finish on
    // entry. A slot's entry, a running state's entry or exit, or a listener asks for the opposite
    // command while one is under way: the one asked last stands.
    enum class Where {
        BeginningEntry,
        RunningSlotEntry,
        RunningStateEntry,
        StoppingEntry,
        RunningStateExit,
        StopListener
    };
    for (Where where : {Where::BeginningEntry, Where::RunningSlotEntry, Where::RunningStateEntry,
                        Where::StoppingEntry, Where::RunningStateExit, Where::StopListener}) {
        SCOPED_TRACE(static_cast<int>(where));
        log.Clear();
        journal.clear();
        auto* local = SceneObject::Create("Local")->AddComponent<VizizozActor>();
        local->_overridePools = true;
        std::vector<SlotState*> slots;
        // The order of this list fixes the indices used below: 0 Initialize, 1 Beginning, 2
        // Running, 3 Stopping.
        for (auto [field, name, atOnce] : {std::tuple{&local->_initializeState, "Initialize", false},
                                           std::tuple{&local->_beginningState, "Beginning", true},
                                           std::tuple{&local->_runningState, "Running", false},
                                           std::tuple{&local->_stoppingState, "Stopping", true}}) {
            slots.push_back(SlotState::Make(name, atOnce, &journal));
            field->MonoState = slots.back();
        }
        // This state sits in the list of running states, apart from the single running slot, so it
        // is checked separately from the slots.
        SlotState* state = SlotState::Make("R", false, &journal);
        local->_runningStates.emplace_back().MonoState = state;
        local->InitializeIfNot();
        // Splits the six places into those reached while beginning and those reached while
        // stopping; it also decides which command is given and which one is asked for.
        const bool duringBegin = where == Where::BeginningEntry || where == Where::RunningSlotEntry ||
                                 where == Where::RunningStateEntry;
        std::function<void()> ask = [local, duringBegin] {
            if (duringBegin) {
                local->Stop();
            } else {
                local->Begin();
            }
        };
        // A stop needs a running actor. This Begin comes before the hooks are set, so it cannot
        // set off the request.
        if (!duringBegin) local->Begin();
        if (where == Where::BeginningEntry) slots[1]->enterHook = ask;
        if (where == Where::RunningSlotEntry) slots[2]->enterHook = ask;
        if (where == Where::RunningStateEntry) state->enterHook = ask;
        if (where == Where::StoppingEntry) slots[3]->enterHook = ask;
        if (where == Where::RunningStateExit) state->exitHook = ask;
        // The exchange empties ask on its first call, so the listener asks once. Without it the
        // closing Stop of this round would fire the event again and be answered by another Begin.
        if (where == Where::StopListener)
            local->onActorStopped().Add(this, "ask", [&ask](IActor&) {
                if (auto hook = std::exchange(ask, nullptr)) hook();
            });
        if (duringBegin) {
            local->Begin();
        } else {
            local->Stop();
        }
        // The command asked last wins: Begin with a Stop asked inside ends stopped, and Stop with
        // a Begin asked inside ends running.
        EXPECT_EQ(local->IsRunning(), !duringBegin);
        EXPECT_EQ(state->IsRunning(), !duringBegin) << "the running state follows the command asked last";
        Strings running;
        for (SlotState* slot : slots)
            if (slot->IsRunning()) running.push_back(slot->Name());
        // After the stop cases only the running slot is entered. The initialise slot was left by
        // the Stop, and the new Begin does not enter it again.
        EXPECT_EQ(running, duringBegin ? Strings{} : Strings{"Running"});
        EXPECT_EQ(log.Errors(), Strings{});
        // The next command runs as any other.
        if (duringBegin) {
            local->Begin();
        } else {
            local->Stop();
        }
        // The closing command is the opposite of where the round ended, so the expected value is
        // the reverse of the earlier check.
        EXPECT_EQ(state->IsRunning(), duringBegin);
        EXPECT_EQ(log.Errors(), Strings{});
        // The stop listener holds ask by reference, and ask ends with this round, so the actor has
        // to be gone before then.
        platform::DestroyImmediate(local->GetSceneObject());
    }
}

// Eight combinations: begin or stop, destroyed at once or deferred, slots finishing at once or
// later. Whatever had been entered when the object went must have been left afterwards, and
// without an error.
TEST_F(VizizozActorTest, AnActorDestroyedWhileItBeginsOrStopsLeavesEveryStateItEntered) {
    // An actor in the scene with two running states; the first one's entry (while the actor
    // begins) or exit (while it stops) destroys the actor's object, at once or at the frame's end.
    // Its beginning and stopping slots finish on entry, or later by hand.
    for (bool duringBegin : {true, false}) {
        for (bool immediate : {true, false}) {
            for (bool slotsAtOnce : {true, false}) {
                SCOPED_TRACE(std::string(duringBegin ? "the first running state's entry"
                                                     : "the first running state's exit") +
                             (immediate ? ", DestroyImmediate" : ", Destroy") +
                             (slotsAtOnce ? ", slots at once" : ", slots later"));
                log.Clear();
                auto* local = SceneObject::Create("Local")->AddComponent<VizizozActor>();
                local->_overridePools = true;
                // Collects the four slot states and both running states, so the final checks cover
                // states on either side of the point of destruction.
                std::vector<SlotState*> states;
                for (auto [field, name, atOnce] :
                     {std::tuple{&local->_initializeState, "Initialize", false},
                      std::tuple{&local->_beginningState, "Beginning", slotsAtOnce},
                      std::tuple{&local->_runningState, "Running", false},
                      std::tuple{&local->_stoppingState, "Stopping", slotsAtOnce}}) {
                    states.push_back(SlotState::Make(name, atOnce, &journal));
                    field->MonoState = states.back();
                }
                // Only the first running state gets the destroying hook; the second shows what
                // happens to a state that comes after it in the list.
                SlotState* first = states.emplace_back(SlotState::Make("R1", false, &journal));
                local->_runningStates.emplace_back().MonoState = first;
                local->_runningStates.emplace_back().MonoState = states.emplace_back(SlotState::Make("R2"));
                local->InitializeIfNot();
                if (!duringBegin) {
                    local->Begin();
                    // A beginning slot that waits is finished by hand, so the Stop below starts
                    // from an actor that has moved on to its running slot.
                    if (!slotsAtOnce) states[1]->FinishIfNot();
                }
                // The handle turns false once the object is destroyed, so it can be tested
                // afterwards, when the actor itself may no longer be touched.
                const platform::Ref<SceneObject> object = local->GetSceneObject();
                // Captures by value, so the hook depends neither on the actor nor on this scope's
                // variables while the object is being torn down.
                auto destroy = [object, immediate] {
                    if (immediate) {
                        platform::DestroyImmediate(object.Get());
                    } else {
                        platform::Destroy(object.Get());
                    }
                };
                (duringBegin ? first->enterHook : first->exitHook) = destroy;
                // Where the beginning slot waits, nobody finishes it, yet the object must still be
                // destroyed. The first running state is thus entered within Begin, without waiting
                // for that slot.
                if (duringBegin) {
                    local->Begin();
                } else {
                    local->Stop();
                }
                // A deferred destruction happens at the end of the next frame.
                Step();
                EXPECT_FALSE(object) << "destroyed";
                // The states were made without a parent, so they outlive the actor's object and
                // can still be asked.
                for (SlotState* state : states) EXPECT_FALSE(state->IsRunning()) << state->Name();
                EXPECT_EQ(log.Errors(), Strings{});
                // For the same reason they do not go with the actor and are destroyed by hand
                // before the next combination.
                for (SlotState* state : states) platform::DestroyImmediate(state->GetSceneObject());
            }
        }
    }
}

}  // namespace
}  // namespace varnel

/*
 * Covers the component composites: multi state, sequence, redirected state, game-object group and
 * bool-dependent group. Each test builds children on scene objects, initialises the composite with
 * the pool, enters it and then finishes children by hand or lets them finish on entry. A
 * composite's finish follows from its children's, and leaving it leaves the children that still
 * run. Most children are Child objects with counters, while the test that interrupts an entry uses
 * journaled hooks and a state machine to compare the exact order. The looping tests advance time
 * with Step().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/ActorStateMachine.h"
#include "framework/states/composites/CompositeStates.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;

// The authored part of a Child, which is what its copy constructor passes on.
struct ChildAuthored {
    bool finishOnEnter = false;
};

// A child state that counts its entries and may finish on entry.
class Child : public platform::Cloneable<Child, MonoStateComponent>, public ChildAuthored {
  public:
    Child() = default;
    // Copies the setting but not the counters, which start at zero in a copy through their
    // initialisers.
    Child(const Child& o) : Cloneable(o), ChildAuthored(o) {}
    int enters = 0;
    int exits = 0;

  protected:
    void OnAnyEnter() override {
        ++enters;
        // Finishes while the parent is still inside its own entry, so the parent has to take
        // account of a finish that comes before all its children are entered.
        if (finishOnEnter) FinishIfNot();
    }
    void OnAnyExit() override { ++exits; }
};

class CompositeStatesTest : public platform::testing::WorldFixture {
  protected:
    CompositeStatesTest() {
        pool = platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
    }
    Child* AddChild(platform::SceneObject* object, bool finishOnEnter) {
        auto* child = object->AddComponent<Child>();
        child->finishOnEnter = finishOnEnter;
        return child;
    }
    // Only the component is set; the field's type stays at its default, under which MonoState is
    // used.
    static StateField FieldOf(MonoStateComponent* state) {
        StateField field;
        field.MonoState = state;
        return field;
    }
    GeneralScriptableObjectPool* pool;
};

TEST_F(CompositeStatesTest, AMultiStateFinishesWhenAllOrAnyOfItsChildrenHaveFinished) {
    for (bool any : {false, true}) {
        SCOPED_TRACE(any ? "any" : "all");
        auto* object = platform::SceneObject::Create("Multi");
        auto* multi = object->AddComponent<MultiStateComponent>();
        Child* instant = AddChild(platform::SceneObject::Create("Instant"), true);
        Child* later = AddChild(platform::SceneObject::Create("Later"), false);
        multi->_finishIfAnyFinish = any;
        multi->_configuredStates = {FieldOf(instant), FieldOf(later)};
        multi->Initialize(pool);
        // The children here do not use their actor, so a null one is enough.
        multi->CheckoutEnter(nullptr);
        // At this point one of two children has finished: enough for "any", not for "all". The
        // later finish then completes the "all" pass.
        EXPECT_EQ(multi->IsFinished(), any);
        later->FinishIfNot();
        EXPECT_TRUE(multi->IsFinished());
        multi->CheckoutExit();
        EXPECT_FALSE(instant->IsRunning());
        EXPECT_FALSE(later->IsRunning());
    }
}

TEST_F(CompositeStatesTest, AMultiStateLeftWhileItEntersItsChildrenLeavesEveryChildItEntered) {
    using testing::HookComponent;
    // One interrupted entry: which child interrupts it, where the machine is sent, and the journal
    // expected between leaving T and possibly entering it again.
    struct Case {
        std::string asking;  // the child whose entry asks the machine to switch
        bool reenter;        // into the multi state again, else away from it
        Strings journal;
    };
    // Entry order is P, then the configured C1 and C2, then Q; exit order is C1, C2, P, Q. When C2
    // asks to leave, Q has not been entered and so appears in neither list. When C1 asks to enter
    // again, C1 and P are left first, and then all four are entered from the start.
    const Case cases[] = {
        {"P", false, {"enter P", "exit P"}},
        {"C1", false, {"enter P", "enter C1", "exit C1", "exit P"}},
        {"C2", false, {"enter P", "enter C1", "enter C2", "exit C1", "exit C2", "exit P"}},
        {"Q",
         false,
         {"enter P", "enter C1", "enter C2", "enter Q", "exit C1", "exit C2", "exit P", "exit Q"}},
        {"C1",
         true,
         {"enter P", "enter C1", "exit C1", "exit P", "enter P", "enter C1", "enter C2", "enter Q"}},
    };
    auto* main = platform::SceneObject::Create("Main")->AddComponent<testing::StillActor>();
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.asking + (tc.reenter ? " enters the multi state again" : " leaves the multi state"));
        log.Clear();
        auto journal = std::make_shared<Strings>();
        HookComponent* parallel = HookComponent::Make("P", journal);
        HookComponent* first = HookComponent::Make("C1", journal);
        HookComponent* second = HookComponent::Make("C2", journal);
        HookComponent* after = HookComponent::Make("Q", journal);
        auto* multi = platform::SceneObject::Create("Multi")->AddComponent<MultiStateComponent>();
        multi->_parallelStates = {parallel};
        multi->_configuredStates = {FieldOf(first), FieldOf(second)};
        multi->_afterParallelStates = {after};
        multi->Initialize(pool);
        // Declared before the machine that runs it, so it is destroyed after the machine.
        testing::ProbeState away{"T", journal};
        ActorStateMachine machine;
        machine.Initialize({}, pool);
        machine.Start(main, &away);
        const std::vector<HookComponent*> children{parallel, first, second, after};
        for (HookComponent* child : children) {
            // Only the asking child gets a hook. It captures this pass's locals by reference, so
            // it must not fire once the pass is over; the machine is finished before that.
            if (child->Name() == tc.asking)
                child->enterHook = [&] {
                    // The two arms have different pointer types, so one is cast to the common
                    // interface to give the conditional a single type.
                    machine.SetState(tc.reenter ? static_cast<IActorState*>(multi) : &away);
                };
        }
        // Drops the "enter T" written when the machine started.
        journal->clear();
        machine.SetState(multi);
        // For P asking to leave, the full list is "exit T", "enter P", "exit P", "enter T". A case
        // that enters the multi state again ends inside it, so T is not entered.
        Strings expected{"exit T"};
        expected.insert(expected.end(), tc.journal.begin(), tc.journal.end());
        if (!tc.reenter) expected.push_back("enter T");
        EXPECT_EQ(*journal, expected);
        EXPECT_EQ(multi->IsRunning(), tc.reenter);
        for (HookComponent* child : children) EXPECT_EQ(child->IsRunning(), tc.reenter) << child->Name();
        EXPECT_EQ(log.Errors(), Strings{});
        // Ends whichever state the machine is in, which for the re-entry case must leave all four
        // children.
        machine.Finish();
        for (HookComponent* child : children) EXPECT_FALSE(child->IsRunning()) << child->Name();
    }
}

TEST_F(CompositeStatesTest, ANestedMultiStateReportsItsFinishToItsParent) {
    Child* leaf = AddChild(platform::SceneObject::Create("Leaf"), false);
    auto* inner = platform::SceneObject::Create("Inner")->AddComponent<MultiStateComponent>();
    inner->_configuredStates = {FieldOf(leaf)};
    auto* outer = platform::SceneObject::Create("Outer")->AddComponent<MultiStateComponent>();
    outer->_configuredStates = {FieldOf(inner)};
    // Only the outer state is initialised by hand; the inner one has to receive the pool through
    // it.
    outer->Initialize(pool);
    EXPECT_TRUE(inner->IsInitialized()) << "the parent initialises its children";
    outer->CheckoutEnter(nullptr);
    EXPECT_FALSE(outer->IsFinished());
    // The finish climbs two levels in this one call: the leaf is the inner state's only child, and
    // the inner state is the outer state's only child.
    leaf->FinishIfNot();
    EXPECT_TRUE(outer->IsFinished());
}

TEST_F(CompositeStatesTest, CompositesWithoutChildrenFinishOnEntry) {
    auto* multi = platform::SceneObject::Create("Multi")->AddComponent<MultiStateComponent>();
    auto* sequence = platform::SceneObject::Create("Sequence")->AddComponent<SequencedMultiState>();
    auto* redirected = platform::SceneObject::Create("Redirect")->AddComponent<RedirectedState>();
    auto* onObject = platform::SceneObject::Create("Object")->AddComponent<GameObjectMultiState>();
    // Its only entry's bool is false (no variable resolved): nothing is entered.
    auto* boolDependent = platform::SceneObject::Create("Bools")->AddComponent<BoolDependentMultiState>();
    Child* skipped = AddChild(platform::SceneObject::Create("Skipped"), false);
    boolDependent->_boolStateFields.resize(1);
    boolDependent->_boolStateFields[0].StateField = FieldOf(skipped);
    for (MonoStateComponent* state :
         std::vector<MonoStateComponent*>{multi, sequence, redirected, onObject, boolDependent}) {
        SCOPED_TRACE(state->Name());
        // Initialize() is reached through a separate interface. A type added to the list above has
        // to implement it, since the cast gives null otherwise.
        dynamic_cast<IInitializedSubState*>(state)->Initialize(pool);
        state->CheckoutEnter(nullptr);
        // With nothing to wait for, the composite has to finish by itself, or whoever waits for it
        // would wait forever.
        EXPECT_TRUE(state->IsFinished());
    }
    EXPECT_EQ(skipped->enters, 0);
}

TEST_F(CompositeStatesTest, ABoolDependentMultiStateEntersTheChildrenWhoseBoolsAreTrueAtEachEntry) {
    testing::FieldBlackboard board{"Hero board"};
    auto* hero = platform::SceneObject::Create("Hero")->AddComponent<testing::StillActor>();
    // The bools are looked up through the actor passed to CheckoutEnter(), so this test needs a
    // real actor with a blackboard where others pass null.
    hero->SetVariableBlackboard(&board);
    auto* multi = platform::SceneObject::Create("Bools")->AddComponent<BoolDependentMultiState>();
    struct Entry {
        const char* key;
        bool finishOnEnter;
    };
    const Entry entries[] = {{"Walk", false}, {"Jump", false}, {"Look", true}};
    std::vector<Child*> children;
    std::vector<IVariable<bool>*> bools;
    for (const Entry& entry : entries) {
        auto* key = platform::DataAsset::Create<boolCVK>(entry.key, [&](boolCVK& k) { k._id = entry.key; });
        auto variable = key->CreateVariable(false);
        // A plain pointer for changing the bool later. It stays valid because the board, which
        // gets the variable on the next line, keeps it alive.
        bools.push_back(variable.get());
        board.Put(*key, variable);
        children.push_back(AddChild(platform::SceneObject::Create(entry.key), entry.finishOnEnter));
        BooleanStateField field;
        field.BoolVariable.Key = key;
        field.StateField = FieldOf(children.back());
        multi->_boolStateFields.push_back(field);
    }
    multi->Initialize(pool);

    // Walk and Look are entered and Jump is skipped. Look finishes on entry, which leaves one of
    // two finished.
    bools[0]->SetValue(true);
    bools[2]->SetValue(true);
    multi->CheckoutEnter(hero);
    EXPECT_TRUE(children[0]->IsRunning());
    EXPECT_FALSE(children[1]->IsRunning()) << "its bool is false";
    EXPECT_TRUE(children[2]->IsRunning());
    EXPECT_FALSE(multi->IsFinished()) << "one of the two entered children has finished";
    // Walk was the last entered child still unfinished. Jump was not entered, so it does not hold
    // the finish back.
    children[0]->FinishIfNot();
    EXPECT_TRUE(multi->IsFinished());
    multi->CheckoutExit();
    for (Child* child : children) EXPECT_FALSE(child->IsRunning());

    // The children are chosen again at the next entry.
    bools[0]->SetValue(false);
    // Now Jump and Look are true. Walk stays at its one earlier entry, Jump reaches its first, and
    // Look finishes at once, which is enough under the "any" rule set next.
    bools[1]->SetValue(true);
    multi->_finishIfAnyFinish = true;
    multi->CheckoutEnter(hero);
    EXPECT_EQ(children[0]->enters, 1);
    EXPECT_EQ(children[1]->enters, 1);
    EXPECT_TRUE(multi->IsFinished()) << "any finish: the instant child finished it during its entry";
    multi->CheckoutExit();
}

TEST_F(CompositeStatesTest, AGameObjectMultiStateRunsEveryOtherStateOnItsObject) {
    auto* object = platform::SceneObject::Create("Group");
    auto* group = object->AddComponent<GameObjectMultiState>();
    // The children share the object with the group itself, which has to leave itself out when it
    // collects the states to run.
    Child* first = AddChild(object, true);
    Child* second = AddChild(object, false);
    EXPECT_EQ(group->Flags(), StateFlags::Nothing);
    group->Initialize(pool);
    EXPECT_EQ(group->Flags(), StateFlags::Initialized);
    group->CheckoutEnter(nullptr);
    // The flags add up: the initialised bit stays while the running bit joins it, and no finish is
    // shown because the second child has not finished.
    EXPECT_EQ(group->Flags(), StateFlags::Initialized | StateFlags::Running);
    EXPECT_EQ(first->enters + second->enters, 2);
    EXPECT_FALSE(group->IsFinished());
    second->FinishIfNot();
    EXPECT_TRUE(group->IsFinished());
}

TEST_F(CompositeStatesTest, ARedirectedStateFinishesWithItsTarget) {
    Child* target = AddChild(platform::SceneObject::Create("Target"), false);
    auto* redirected = platform::SceneObject::Create("Redirect")->AddComponent<RedirectedState>();
    redirected->_monoState = target;
    redirected->Initialize(pool);
    redirected->CheckoutEnter(nullptr);
    EXPECT_TRUE(target->IsRunning());
    target->FinishIfNot();
    EXPECT_TRUE(redirected->IsFinished());
    redirected->CheckoutExit();
    // The target's finish did not leave it; it is left together with the redirected state.
    EXPECT_FALSE(target->IsRunning());
}

TEST_F(CompositeStatesTest, ANonLoopingSequenceOfInstantChildrenFinishesWithinItsEntryAndKeepsThemEntered) {
    auto* object = platform::SceneObject::Create("Sequence");
    auto* sequence = object->AddComponent<SequencedMultiState>();
    std::vector<Child*> children{AddChild(object, true), AddChild(object, true), AddChild(object, true)};
    sequence->Initialize(pool);
    // All three children run through in this single call, because each one finishes inside its own
    // entry and so lets the sequence go on to the next.
    sequence->CheckoutEnter(nullptr);
    EXPECT_TRUE(sequence->IsFinished());
    for (Child* child : children) {
        EXPECT_EQ(child->enters, 1);
        // Without looping, finished children stay entered until the sequence is left. The looping
        // test below expects the opposite under the same default settings.
        EXPECT_TRUE(child->IsRunning());
    }
    sequence->CheckoutExit();
    for (Child* child : children) EXPECT_FALSE(child->IsRunning());
}

TEST_F(CompositeStatesTest, ALoopingSequenceRestartsAfterItsCooldownAndStopsWhenLeft) {
    auto* object = platform::SceneObject::Create("Sequence");
    auto* sequence = object->AddComponent<SequencedMultiState>();
    sequence->_looping = true;
    Child* first = AddChild(object, true);
    Child* second = AddChild(object, true);
    sequence->Initialize(pool);
    sequence->CheckoutEnter(nullptr);
    EXPECT_EQ(first->enters, 1);
    EXPECT_FALSE(first->IsRunning()) << "each child is left as it finishes";
    EXPECT_FALSE(second->IsRunning());
    // Three steps make 0.375 s, short of the 0.5 s cooldown; two more make 0.625 s, past it. A
    // step of 0.125 is exact in binary floating point, so no rounding blurs the limit.
    Step(3, 0.125f);
    EXPECT_EQ(first->enters, 1);
    Step(2, 0.125f);
    EXPECT_EQ(first->enters, 2) << "0.5 s after the last child finished";
    EXPECT_EQ(second->enters, 2);

    // One step into the second cooldown, so a restart is pending when the sequence is left. The
    // eight steps that follow make 1 s, twice the cooldown.
    Step(1, 0.125f);
    sequence->CheckoutExit();
    Step(8, 0.125f);
    EXPECT_EQ(first->enters, 2) << "leaving during the cooldown stops the restart";
}

TEST_F(CompositeStatesTest, AnEveryFrameLoopMakesAtMostItsLimitOfPassesPerFrame) {
    for (bool exitOnFinish : {true, false}) {
        SCOPED_TRACE(exitOnFinish ? "children left as they finish" : "children kept entered");
        auto* object = platform::SceneObject::Create("Sequence");
        auto* sequence = object->AddComponent<SequencedMultiState>();
        sequence->_looping = true;
        sequence->_loopEveryFrame = true;
        // Children that finish at once would let the loop run without end inside one frame, so
        // this limit is what stops it.
        sequence->_loopLimitPerFrame = 3;
        sequence->_checkoutExitStateOnStateFinished = exitOnFinish;
        Child* first = AddChild(object, true);
        AddChild(object, true);
        sequence->Initialize(pool);
        sequence->CheckoutEnter(nullptr);
        // The entry itself already uses up one frame's limit of three passes, and the next step
        // adds three more, giving 6.
        EXPECT_EQ(first->enters, 3);
        Step();
        EXPECT_EQ(first->enters, 6);
        // Leaving has to stop the loop for good, so the step after it must leave the count at 6.
        sequence->CheckoutExit();
        Step();
        EXPECT_EQ(first->enters, 6);
        EXPECT_FALSE(first->IsRunning());
    }
    EXPECT_TRUE(log.Errors().empty()) << "kept children are left before they are entered again";
}

}  // namespace
}  // namespace varnel

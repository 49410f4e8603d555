#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/StateComponents.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;

// Writes which frame hooks ran.
class Ticking : public platform::Cloneable<Ticking, UpdatedMonoStateComponent> {
  public:
    Strings ticks;

  protected:
    void OnFixedUpdate() override { ticks.push_back("fixed"); }
    void OnUpdate() override { ticks.push_back("update"); }
    void OnLateUpdate() override { ticks.push_back("late"); }
};

// Keeps one of two empty children entered.
class Branch : public platform::Cloneable<Branch, BranchMonoStateComponent> {
  public:
    EmptyState* first = nullptr;
    int initializations = 0;

  protected:
    IActorState* InitialState() override { return first; }
    void OnInitialize(IScriptableObjectPool*) override { ++initializations; }
};

// Starts in the child it is given.
class ChildBranch : public platform::Cloneable<ChildBranch, BranchMonoStateComponent> {
  public:
    IActorState* initial = nullptr;

  protected:
    IActorState* InitialState() override { return initial; }
    void OnInitialize(IScriptableObjectPool*) override {}
};

class StateComponentsTest : public platform::testing::WorldFixture {};

TEST_F(StateComponentsTest, AnUpdatedStateFollowsTheStaticUpdaterWithoutAMainWhileItRuns) {
    auto* ticking = platform::SceneObject::Create("Ticking")->AddComponent<Ticking>();
    ticking->_fixedUpdateEnabled = false;
    ticking->CheckoutEnter(nullptr);
    Step(1, 0.05f);
    EXPECT_EQ(ticking->ticks, (Strings{"update", "late"}));
    ticking->_lateUpdateEnabled = true;
    ticking->_fixedUpdateEnabled = true;  // changed while running: the exit still removes what entry added
    ticking->CheckoutExit();
    ticking->ticks.clear();
    Step(1, 0.05f);
    EXPECT_TRUE(ticking->ticks.empty());
}

TEST_F(StateComponentsTest, AnEmptyStateFinishesOnEntryWhenSet) {
    auto* empty = platform::SceneObject::Create("Empty")->AddComponent<EmptyState>();
    empty->CheckoutEnter(nullptr);
    EXPECT_FALSE(empty->IsFinished());
    empty->CheckoutExit();
    empty->_finishOnEnter = true;
    empty->CheckoutEnter(nullptr);
    EXPECT_TRUE(empty->IsFinished());
}

TEST_F(StateComponentsTest, ABranchSwitchesOnlyToAnotherChildAndInitialisesOnce) {
    auto* object = platform::SceneObject::Create("Branch");
    auto* branch = object->AddComponent<Branch>();
    branch->first = object->AddComponent<EmptyState>();
    auto* second = object->AddComponent<EmptyState>();
    branch->Initialize(nullptr);
    branch->Initialize(nullptr);
    EXPECT_EQ(branch->initializations, 1);

    branch->CheckoutEnter(nullptr);
    EXPECT_FALSE(branch->first->IsRunning()) << "a branch entered without a main enters no child";
    branch->SwitchStateIfNotEntered(second);
    EXPECT_TRUE(second->IsRunning());
    branch->SwitchStateIfNotEntered(second);
    EXPECT_TRUE(log.Errors().empty()) << "the current child is not entered again";
}

TEST_F(StateComponentsTest, ASwitchAskedFromTheChildBeingLeftIsTakenOnceTheSwitchIsDone) {
    using testing::HookState;
    struct Case {
        std::string hook;   // "exit X" or "enter Z": where the branch is asked, during a switch X -> Z
        std::string asked;  // a child, or "leave" for leaving the branch
        Strings journal;
        std::string running;
    };
    const Case cases[] = {
        {"exit X", "Y", {"exit X", "enter Z", "exit Z", "enter Y"}, "Y"},
        {"exit X", "Z", {"exit X", "enter Z"}, "Z"},
        {"exit X", "X", {"exit X", "enter Z", "exit Z", "enter X"}, "X"},
        {"exit X", "leave", {"exit X"}, ""},
        // Left and entered again: the branch starts afresh in its initial child, alone.
        {"exit X", "leave and enter", {"exit X", "enter X"}, "X"},
        {"enter Z", "leave and enter", {"exit X", "enter Z", "exit Z", "enter X"}, "X"},
        // From the new child's entry the switch is made at once, as before.
        {"enter Z", "Y", {"exit X", "enter Z", "exit Z", "enter Y"}, "Y"},
    };
    auto* main = platform::SceneObject::Create("Main")->AddComponent<testing::StillActor>();
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.asked + " asked from " + tc.hook);
        log.Clear();
        auto journal = std::make_shared<Strings>();
        HookState x{"X", journal};
        HookState y{"Y", journal};
        HookState z{"Z", journal};
        auto* branch = platform::SceneObject::Create("Branch")->AddComponent<ChildBranch>();
        branch->initial = &x;
        branch->Initialize(nullptr);
        branch->CheckoutEnter(main);
        journal->clear();
        testing::Hook ask = [&] {
            if (tc.asked == "leave" || tc.asked == "leave and enter") {
                branch->CheckoutExit();
                if (tc.asked == "leave and enter") branch->CheckoutEnter(main);
                return;
            }
            branch->SwitchStateIfNotEntered(tc.asked == "X" ? &x : tc.asked == "Y" ? &y : &z);
        };
        (tc.hook == "exit X" ? x.exitHook : z.enterHook) = ask;
        branch->SwitchStateIfNotEntered(&z);
        EXPECT_EQ(*journal, tc.journal);
        Strings running;
        for (HookState* child : {&x, &y, &z})
            if (child->IsRunning()) running.push_back(child->label);
        EXPECT_EQ(running, tc.running.empty() ? Strings{} : Strings{tc.running});
        EXPECT_EQ(branch->CurrentState() ? dynamic_cast<HookState*>(branch->CurrentState())->label : "",
                  tc.running);
        EXPECT_EQ(branch->IsRunning(), !tc.running.empty());
        EXPECT_EQ(log.Errors(), Strings{});
        if (branch->IsRunning()) branch->CheckoutExit();
    }
}

TEST_F(StateComponentsTest, AStateComponentRefusesToEnterTwiceOrToExitWhenNotRunning) {
    auto* empty = platform::SceneObject::Create("Idle")->AddComponent<EmptyState>();
    empty->CheckoutExit();
    empty->CheckoutEnter(nullptr);
    empty->CheckoutEnter(nullptr);
    EXPECT_TRUE(empty->IsRunning());
    EXPECT_EQ(log.Errors(),
              (Strings{"You cannot exit a state that you haven't entered.Idle",
                       "You cannot enter a state that you have already entered.Idle--EmptyState"}));
}

}  // namespace
}  // namespace varnel

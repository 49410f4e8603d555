#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/states/StateComponents.h"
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

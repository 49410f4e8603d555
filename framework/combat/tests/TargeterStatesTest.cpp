/*
 * Checks how two targeter states publish a target, a flag for having one and a direction into the
 * hunter's blackboard. The base fixture binds those three outputs and wires them into whichever
 * state a test adds; the derived one adds a shared list of candidates and a cone. A test enters
 * the state with CheckoutEnter, moves or destroys actors, lets the hunter update, and reads the
 * outputs back. The outputs are already checked right after entry, so the fields must be wired
 * before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/combat/TargeterStates.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::Vector3;
using testing::LateTickingActor;

// A hunter at the origin facing +z, with the targeter outputs in its blackboard, stepped through its
// own updates.
class TargeterStatesTest : public testing::DetectionFixture {
  protected:
    // The direction starts at {9, 9, 9}, which is no unit vector, so a state that never writes it
    // cannot pass a check by chance.
    TargeterStatesTest() {
        direction = Bind<Vector3CVK>(Board(), "Direction", Vector3{9, 9, 9});
        target = Bind<ActorCVK>(Board(), "Target", platform::Ref<Actor>());
        hasTarget = Bind<boolCVK>(Board(), "HasTarget", false);
    }
    IVariableBlackboard& Board() { return hunter->VariableBlackboard(); }
    template <class S>
    S* Targeter() {
        auto* state = hunter->GetSceneObject()->AddComponent<S>();
        state->_targetDirection.Key = direction;
        state->_mainTargetActor.Key = target;
        state->_hasMainTargetActor.Key = hasTarget;
        return state;
    }
    Vector3 Direction() { return direction->Get(Board())->Value(); }
    Actor* Target() { return target->Get(Board())->Value().Get(); }
    bool HasTarget() { return hasTarget->Get(Board())->Value(); }

    LateTickingActor* hunter = MakeActor<LateTickingActor>("Hunter");
    Vector3CVK* direction;
    ActorCVK* target;
    boolCVK* hasTarget;
};

TEST_F(TargeterStatesTest, TheActorTargeterFollowsItsActorAndKeepsTheDirectionWithoutOne) {
    auto* prey = MakeActor("Prey", {3, 0, 0});
    auto* state = Targeter<ActorDirectionTargeterState>();
    state->ActorDirectionTargeterStateAuthored::_actor.Key =
        Bind<ActorCVK>(Board(), "Prey", platform::Ref<Actor>(prey));
    state->CheckoutEnter(hunter);
    EXPECT_TRUE(HasTarget());
    EXPECT_EQ(prey, Target());
    EXPECT_EQ(Vector3(1, 0, 0), Direction());
    prey->GetTransform()->SetPosition({0, 0, -4});
    hunter->Update();
    EXPECT_EQ(Vector3(0, 0, -1), Direction());
    platform::Destroy(prey->GetSceneObject());
    Step(2);
    EXPECT_FALSE(HasTarget());
    EXPECT_EQ(nullptr, Target());
    EXPECT_EQ(Vector3(0, 0, -1), Direction()) << "the last direction stays";
}

// Prey in front, behind and far away; the cone is 45 degrees to either side of +z, 10 long.
class ListTargeterTest : public TargeterStatesTest {
  protected:
    ListTargeterTest() {
        list = std::make_shared<std::vector<platform::Ref<Actor>>>();
        state = Targeter<ActorListDirectionTargeterState>();
        state->_targetList.Key = Bind<ListActorCVK>(Board(), "Prey", list);
        state->_desiredVelocity.Key = Bind<Vector3CVK>(Board(), "Velocity", Vector3{0, 0, 2});
        state->_angle = 45.0f;
        state->_maxDistance = 10.0f;
    }
    // Appends to the vector the blackboard variable was bound to, so candidates can be added after
    // the state is wired.
    Actor* Prey(const char* name, Vector3 at) {
        Actor* prey = MakeActor(name, at);
        list->emplace_back(prey);
        return prey;
    }

    std::shared_ptr<std::vector<platform::Ref<Actor>>> list;
    ActorListDirectionTargeterState* state;
};

TEST_F(ListTargeterTest, TheNearestActorInsideTheConeIsChosen) {
    Prey("Behind", {0, 0, -1});
    Prey("Far", {0, 0, 10});
    // Wide is only about 3.2 away but about 72 degrees off +z, so the cone excludes it; Nearer,
    // about 4.1 away and 14 degrees off, beats Ahead at 6.
    Prey("Wide", {3, 0, 1});
    Actor* ahead = Prey("Ahead", {0, 0, 6});
    Actor* nearer = Prey("Nearer", {1, 0, 4});
    state->CheckoutEnter(hunter);
    EXPECT_EQ(nearer, state->SelectedActor());
    EXPECT_TRUE(HasTarget());
    EXPECT_EQ(nearer, Target());
    EXPECT_EQ(Vector3(1, 0, 4).Normalized(), Direction());
    // At 8 it is still inside the cone, but Ahead at 6 is now closer, which shows that the choice
    // is remade on update.
    nearer->GetTransform()->SetPosition({0, 0, 8});
    hunter->Update();
    EXPECT_EQ(ahead, Target());
}

TEST_F(ListTargeterTest, WithNoneInsideTheLastChoiceStaysAndWithoutAnyTheForwardAxisIsUsed) {
    Actor* prey = Prey("Prey", {0, 0, 5});
    state->CheckoutEnter(hunter);
    prey->GetTransform()->SetPosition({0, 0, -5});
    hunter->Update();
    EXPECT_EQ(prey, Target()) << "the choice is not cleared";
    EXPECT_EQ(Vector3(0, 0, -1), Direction());
    state->CheckoutExit();
    state->CheckoutEnter(hunter);
    EXPECT_EQ(prey, state->SelectedActor()) << "and survives a re-entry";

    platform::Destroy(prey->GetSceneObject());
    // The turn takes the forward axis from +z to +x, apart from both the last direction (0, 0, -1)
    // and the bound velocity along +z, so neither of those can give the expected (1, 0, 0).
    hunter->GetTransform()->SetRotation(platform::Quaternion::Euler(0, 90, 0));
    Step(2);
    EXPECT_FALSE(HasTarget());
    EXPECT_EQ(Vector3(1, 0, 0), Direction());
}

}  // namespace
}  // namespace varnel

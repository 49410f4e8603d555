#include <gtest/gtest.h>

#include "framework/combat/DeathStates.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {
namespace {

// An actor with dead, afterlife and should-die flags in its blackboard.
class DeathStatesTest : public testing::DetectionFixture {
  protected:
    DeathStatesTest() {
        dead = Bind<boolCVK>(actor->VariableBlackboard(), "Dead", false);
        afterlife = Bind<boolCVK>(actor->VariableBlackboard(), "Afterlife", false);
        shouldDie = Bind<boolCVK>(actor->VariableBlackboard(), "ShouldDie", true);
    }
    bool Flag(boolCVK* key) { return key->Get(actor->VariableBlackboard())->Value(); }
    GeneralDeadState* DeadState() {
        auto* state = actor->GetSceneObject()->AddComponent<GeneralDeadState>();
        state->_isDead.Key = dead;
        state->_isAfterlife.Key = afterlife;
        return state;
    }

    testing::StillActor* actor = MakeActor("Hero");
    boolCVK* dead;
    boolCVK* afterlife;
    boolCVK* shouldDie;
};

TEST_F(DeathStatesTest, DeadAtOnceAndInTheAfterlifeOneSecondLater) {
    GeneralDeadState* state = DeadState();
    state->CheckoutEnter(actor);
    EXPECT_TRUE(Flag(dead));
    Step(50);
    EXPECT_FALSE(Flag(afterlife));
    Step(15);
    EXPECT_TRUE(Flag(afterlife));
}

TEST_F(DeathStatesTest, AnActorRevivedBeforeTheAfterlifeIsNeverFlagged) {
    GeneralDeadState* state = DeadState();
    state->CheckoutEnter(actor);
    Step(30);
    state->CheckoutExit();
    Step(90);
    EXPECT_FALSE(Flag(afterlife));
}

TEST_F(DeathStatesTest, LeavingTheAfterlifeClearsTheFlagsAndPicksThePhysicsMode) {
    auto* body = actor->GetSceneObject()->AddComponent<platform::Rigidbody>();
    auto* bodyKey =
        Bind<RigidbodyCVK>(actor->VariableBlackboard(), "Body", platform::Ref<platform::Rigidbody>(body));
    auto configure = [&](GeneralLivingStartFromAfterlife& state) {
        state._isAfterlife.Key = afterlife;
        state._shouldDie.Key = shouldDie;
        state._rigidbody.Key = bodyKey;
    };
    auto* alive = actor->GetSceneObject()->AddComponent<GeneralLivingStartFromAfterlifeAlive>();
    auto* deadAgain = actor->GetSceneObject()->AddComponent<GeneralLivingStartFromAfterlifeDead>();
    configure(*alive);
    configure(*deadAgain);
    struct Case {
        MonoStateComponent* state;
        bool startKinematic, kinematic;
    };
    for (const Case& c : {Case{alive, true, false}, Case{deadAgain, false, true}}) {
        body->SetIsKinematic(c.startKinematic);
        afterlife->Get(actor->VariableBlackboard())->SetValue(true);
        shouldDie->Get(actor->VariableBlackboard())->SetValue(true);
        c.state->CheckoutEnter(actor);
        EXPECT_EQ(c.kinematic, body->IsKinematic());
        EXPECT_FALSE(Flag(afterlife));
        EXPECT_FALSE(Flag(shouldDie));
        c.state->CheckoutExit();
    }
}

TEST_F(DeathStatesTest, TheAfterlifeStartStopsTheActorAndTheStoppingStateFinishes) {
    actor->BeginIfNot();
    actor->GetSceneObject()->AddComponent<GeneralLivingStartAfterlife>()->CheckoutEnter(actor);
    EXPECT_FALSE(actor->IsRunning());
    auto* stopping = actor->GetSceneObject()->AddComponent<CharacterStoppingState>();
    stopping->CheckoutEnter(actor);
    EXPECT_TRUE(stopping->IsFinished());
}

}  // namespace
}  // namespace varnel

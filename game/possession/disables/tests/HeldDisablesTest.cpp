/*
 * Covers disables that keep hold of the agent until a delay passes or the receiver is cleared, and
 * what they do to its bodies meanwhile. The fixture adds a rigidbody that the movement data points
 * to, so pushes and halts can be read from its velocity. Finishes applies a disable and counts its
 * finish events, which separates a disable that ended by itself from one that was cancelled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/MainBehaviour.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/possession/disables/DisableStates.h"
#include "game/possession/disables/tests/DisablesFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/InterfaceCast.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace qv {
namespace {

// Disables that hold the agent: the electrocute, the cloning push, the kneel and the stop or ragdoll.
class HeldDisablesTest : public testing::DisablesTest {
  protected:
    HeldDisablesTest() {
        body = agent->GetSceneObject()->AddComponent<platform::Rigidbody>();
        // Without gravity the body's velocity changes just through what the test and the disable
        // do, so exact speeds can be compared.
        body->SetUseGravity(false);
        agent->GetDataSet<varnel::RodiMovementDataSet>()._rigidbody = body;
    }

    // Applies the disable first and subscribes second, because the main to listen to exists only
    // once the disable runs. The returned value is the count so far. It is never reset within a
    // test, so a test that applies several disables compares against it.
    int Finishes(platform::Template* disable) {
        Receiver().SetActiveDisablePrefab(disable);
        auto& data = disabled->CurrentDisableMain()->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
        data.onAbilityFinished().Add(&token, 7, [this](varnel::IMainBehaviour*) { ++finishes; });
        return finishes;
    }

    platform::Rigidbody* body = nullptr;
    int finishes = 0;
};

platform::Template* Electrocute(float delay) {
    return testing::DisablesTest::Disable<ElectrocuteDisableState, StunDisableDataManifest>(
        "Electrocute",
        [delay](ElectrocuteDisableState& state, StunDisableDataManifest&) { state._autoStopDelay = delay; });
}

TEST_F(HeldDisablesTest, AnElectrocuteFinishesAfterItsDelayOrHoldsWithoutOne) {
    struct Case {
        float delay;
        float waited;
        bool held;
    };
    // A delay of 1 s is tried just before and just after its end. A delay of 0 means no automatic
    // stop, so that case still holds after 10 s.
    const Case cases[] = {{1.0f, 0.9f, true}, {1.0f, 1.1f, false}, {0.0f, 10.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delay) + " " + std::to_string(c.waited));
        const int before = Finishes(Electrocute(c.delay));
        // Adding 0.5 rounds to the nearest step count before the cast cuts off the fraction: 0.9 s
        // gives 9.5 and so 9 steps, even if the float product falls slightly under 9.
        Step(static_cast<int>(c.waited * 10 + 0.5f), 0.1f);
        EXPECT_EQ(c.held, Current() == disabled);
        EXPECT_EQ(c.held ? 0 : 1, finishes - before);
        // Ends the disables that still hold, so that each case begins from the grounded state.
        Receiver().SetActiveDisablePrefab(nullptr);
        EXPECT_EQ(grounded, Current());
    }
}

TEST_F(HeldDisablesTest, ACancelledElectrocuteNeverReportsItsFinish) {
    Finishes(Electrocute(1.0f));
    // The cancel comes at 0.5 s of a 1 s delay, and the next ten steps carry the clock to 1.5 s. A
    // delay that survived the cancel would report its finish in that time.
    Step(5, 0.1f);
    Receiver().SetActiveDisablePrefab(nullptr);
    Step(10, 0.1f);
    EXPECT_EQ(0, finishes);
}

TEST_F(HeldDisablesTest, AKneelHoldsUntilCleared) {
    Finishes(Disable<KneelDisableState, KneelDisableDataManifest>("Kneel"));
    // Ten seconds without a finish show that the kneel has no time limit of its own here.
    Step(100, 0.1f);
    EXPECT_EQ(disabled, Current());
    EXPECT_EQ(0, finishes);
    Receiver().SetActiveDisablePrefab(nullptr);
    EXPECT_EQ(grounded, Current());
}

TEST_F(HeldDisablesTest, AStopHaltsTheAgentAndARagdollSwitchesToTheBonesAndBack) {
    // Runs the same disable with and without the ragdoll flag. The plain stop must halt the body
    // and leave the bones alone. A new model in each pass keeps the first pass from affecting the
    // second.
    for (bool ragdoll : {false, true}) {
        SCOPED_TRACE(ragdoll);
        platform::SceneObject* model = platform::SceneObject::Create("Model");
        model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
        auto* humanoid = model->AddComponent<QVHumanoidCharacter>();
        auto* animator = model->AddComponent<platform::Animator>();
        humanoid->_animator = animator;
        platform::SceneObject* bone = platform::SceneObject::Create("Bone", &model->GetTransform());
        auto* boneBody = bone->AddComponent<platform::Rigidbody>();
        boneBody->SetUseGravity(false);
        // The bone starts out as an animated agent's bones are kept: kinematic, with its collider
        // off and a trigger. These are also the values that leaving the ragdoll sets.
        boneBody->SetIsKinematic(true);
        auto* boneCollider = bone->AddComponent<platform::BoxCollider>();
        boneCollider->SetEnabled(false);
        boneCollider->SetIsTrigger(true);
        humanoid->_rigidbodies = {boneBody};
        humanoid->_colliders = {boneCollider};
        auto& character = agent->GetDataSet<CharacterDataSet>();
        character.SetCharacterInstance(model);
        platform::Collider* own = agent->GetSceneObject()->GetComponent<platform::Collider>();
        character.Collider = own;
        body->SetVelocity({3, 0, 3});

        Receiver().SetActiveDisablePrefab(Disable<DoNothingDisableState, DoNothingDisableDataManifest>(
            "Stop", [ragdoll](DoNothingDisableState& state, DoNothingDisableDataManifest&) {
                state._ragdoll = ragdoll;
            }));
        // The halt applies in both passes. The checks after it flip with the flag, because the own
        // body and the bones swap roles.
        EXPECT_EQ(platform::Vector3::zero, body->Velocity());
        EXPECT_EQ(ragdoll, body->IsKinematic());
        EXPECT_EQ(!ragdoll, own->Enabled());
        EXPECT_EQ(!ragdoll, animator->Enabled());
        EXPECT_EQ(!ragdoll, boneBody->IsKinematic());
        EXPECT_EQ(ragdoll, boneCollider->Enabled());
        EXPECT_EQ(!ragdoll, boneCollider->IsTrigger());

        Receiver().SetActiveDisablePrefab(nullptr);
        // Both passes must end in the same animated setup, whether the disable switched anything
        // or not.
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_TRUE(own->Enabled());
        EXPECT_TRUE(animator->Enabled());
        EXPECT_TRUE(boneBody->IsKinematic());
        EXPECT_FALSE(boneCollider->Enabled());
        EXPECT_TRUE(boneCollider->IsTrigger());
    }
}

TEST_F(HeldDisablesTest, ACloningPushDrivesTheAgentAlongItsMoveForwardKeepingItsVerticalSpeedUntilItsDelay) {
    platform::SceneObject* mover = platform::SceneObject::Create("Mover");
    // A turn of 90 degrees about the vertical axis points the mover's forward along x, so a push
    // that ignored the mover would show up in z.
    mover->GetTransform().SetRotation(platform::Quaternion::Euler(0, 90, 0));
    agent->GetDataSet<varnel::RodiMovementDataSet>()._moveTransform = &mover->GetTransform();
    body->SetVelocity({0, 2, 0});
    // The full message list is compared below, so messages from the setup have to go first.
    log.Clear();
    Finishes(Disable<CloningDisableState, StunDisableDataManifest>(
        "Cloning", [](CloningDisableState& state, StunDisableDataManifest&) { state._autoStopDelay = 1; }));
    const std::string started = "CloningDisableMain" + agent->GetSceneObject()->ToString();
    EXPECT_EQ((std::vector<std::string>{started, "DisableEnded", started}), log.Messages())
        << "the receiver starts, cancels and starts the disable again in one call";

    Step(5, 0.02f);
    const platform::Vector3 pushed = body->Velocity();
    // 0.02 times 150 is 3. The speed is still 3 after five steps, so the push sets the horizontal
    // velocity and does not add to it.
    EXPECT_NEAR(0.02f * 150, pushed.x, 1e-4f) << "the physics step's time, times 150";
    EXPECT_NEAR(2, pushed.y, 1e-4f) << "the vertical speed is kept";
    EXPECT_NEAR(0, pushed.z, 1e-4f);
    EXPECT_EQ(disabled, Current());
    EXPECT_EQ(0, finishes);

    // Drops the earlier end message, so the one checked below must come from the finish. The 50
    // steps bring the time to 1.1 s, past the 1 s delay.
    log.Clear();
    Step(50, 0.02f);
    EXPECT_EQ(1, finishes);
    EXPECT_TRUE(log.Contains("DisableEnded1"));
}

}  // namespace
}  // namespace qv

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/MainBehaviour.h"
#include "game/possession/QVAnimPlayPivotOffsetKeeper.h"
#include "game/possession/QVHumanoidCharacter.h"
#include "game/possession/disables/DisableStates.h"
#include "game/possession/disables/tests/DisablesFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/InterfaceCast.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace qv {
namespace {

using testing::DisablesTest;

// Disables that hold the agent: the electrocute, the cloning push, the kneel and the stop or ragdoll.
class HeldDisablesTest : public DisablesTest {
  protected:
    HeldDisablesTest() {
        body = agent->GetSceneObject()->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        agent->GetDataSet<varnel::RodiMovementDataSet>()._rigidbody = body;
    }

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
    return DisablesTest::Disable<ElectrocuteDisableState, StunDisableDataManifest>(
        "Electrocute",
        [delay](ElectrocuteDisableState& state, StunDisableDataManifest&) { state._autoStopDelay = delay; });
}

TEST_F(HeldDisablesTest, AnElectrocuteFinishesAfterItsDelayOrHoldsWithoutOne) {
    struct Case {
        float delay;
        float waited;
        bool held;
    };
    const Case cases[] = {{1.0f, 0.9f, true}, {1.0f, 1.1f, false}, {0.0f, 10.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delay) + " " + std::to_string(c.waited));
        const int before = Finishes(Electrocute(c.delay));
        Step(static_cast<int>(c.waited * 10 + 0.5f), 0.1f);
        EXPECT_EQ(c.held, Current() == disabled);
        EXPECT_EQ(c.held ? 0 : 1, finishes - before);
        Receiver().SetActiveDisablePrefab(nullptr);
        EXPECT_EQ(grounded, Current());
    }
}

TEST_F(HeldDisablesTest, ACancelledElectrocuteNeverReportsItsFinish) {
    Finishes(Electrocute(1.0f));
    Step(5, 0.1f);
    Receiver().SetActiveDisablePrefab(nullptr);
    Step(10, 0.1f);
    EXPECT_EQ(0, finishes);
}

TEST_F(HeldDisablesTest, AKneelHoldsUntilCleared) {
    Finishes(Disable<KneelDisableState, KneelDisableDataManifest>("Kneel"));
    Step(100, 0.1f);
    EXPECT_EQ(disabled, Current());
    EXPECT_EQ(0, finishes);
    Receiver().SetActiveDisablePrefab(nullptr);
    EXPECT_EQ(grounded, Current());
}

TEST_F(HeldDisablesTest, AStopHaltsTheAgentAndARagdollSwitchesToTheBonesAndBack) {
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
        EXPECT_EQ(platform::Vector3::zero, body->Velocity());
        EXPECT_EQ(ragdoll, body->IsKinematic());
        EXPECT_EQ(!ragdoll, own->Enabled());
        EXPECT_EQ(!ragdoll, animator->Enabled());
        EXPECT_EQ(!ragdoll, boneBody->IsKinematic());
        EXPECT_EQ(ragdoll, boneCollider->Enabled());
        EXPECT_EQ(!ragdoll, boneCollider->IsTrigger());

        Receiver().SetActiveDisablePrefab(nullptr);
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_TRUE(own->Enabled());
        EXPECT_TRUE(animator->Enabled());
        EXPECT_TRUE(boneBody->IsKinematic());
        EXPECT_FALSE(boneCollider->Enabled());
        EXPECT_TRUE(boneCollider->IsTrigger());
    }
}

}  // namespace
}  // namespace qv

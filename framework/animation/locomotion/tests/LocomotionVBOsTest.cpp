/*
 * Checks that the overriders write their authored values to a blackboard, and that cloning one
 * keeps its setup but points it at the clone's own parts. Each installation test mixes keys that
 * already hold a value with keys that have no variable yet, calls ApplyOverrides once per
 * overrider and reads the board back, so both replacing and creating are covered.
 */
#include <gtest/gtest.h>

#include "framework/animation/locomotion/LocomotionVBOs.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::Vector3;

class LocomotionVBOsTest : public testing::AnimationFixture {
  protected:
    template <class K>
    auto Read(K* key) {
        // Needs a variable for the key on the board, so a read after ApplyOverrides also proves
        // that a missing one was created.
        return key->Get(*board)->Value();
    }
};

TEST_F(LocomotionVBOsTest, TheMovementOverriderInstallsAuthoredValuesAndResetsTheRest) {
    auto* vbo = heroObject->AddComponent<MovementActorVBO>();
    auto* body = heroObject->AddComponent<platform::Rigidbody>();
    vbo->MoveTransformCVK = Key<TransformCVK>("moveTransform");
    vbo->MoveTransform = &heroObject->GetTransform();
    // Desired velocity, ground normal and the grounded flag have no authored counterpart set here.
    // They end at zero or false whatever was there before: (1, 2, 3) becomes (0, 0, 0) and true
    // becomes false.
    vbo->DesiredVelocityCVK = Bind<Vector3CVK>("desired", Vector3(1, 2, 3));
    vbo->GroundNormalCVK = Key<Vector3CVK>("normal");
    vbo->BaseMoveSpeedCVK = Key<floatCVK>("base");
    vbo->BaseMoveSpeed = 4.0f;
    // Bound to 1 beforehand to show that an authored value replaces an existing one: the board
    // holds 9 afterwards.
    vbo->MaxMoveSpeedCVK = Bind<floatCVK>("max", 1.0f);
    vbo->MaxMoveSpeed = 9.0f;
    vbo->AirFrictionCVK = Key<floatCVK>("air");
    vbo->AirFriction = 0.5f;
    vbo->MainRigidbodyCVK = Key<RigidbodyCVK>("body");
    vbo->MainRigidbody = body;
    vbo->IsOnGroundCVK = Bind<boolCVK>("grounded", true);
    vbo->ApplyOverrides(*board);

    EXPECT_EQ(Read(vbo->MoveTransformCVK.Get()).Get(), &heroObject->GetTransform());
    EXPECT_EQ(Read(vbo->DesiredVelocityCVK.Get()), Vector3()) << "an unvalued key is reset";
    EXPECT_EQ(Read(vbo->GroundNormalCVK.Get()), Vector3()) << "and created when missing";
    EXPECT_FLOAT_EQ(Read(vbo->BaseMoveSpeedCVK.Get()), 4.0f);
    EXPECT_FLOAT_EQ(Read(vbo->MaxMoveSpeedCVK.Get()), 9.0f);
    EXPECT_FLOAT_EQ(Read(vbo->AirFrictionCVK.Get()), 0.5f);
    EXPECT_EQ(Read(vbo->MainRigidbodyCVK.Get()).Get(), body);
    EXPECT_FALSE(Read(vbo->IsOnGroundCVK.Get()));
}

TEST_F(LocomotionVBOsTest, TheLocomotionOverridersInstallTheirParametersAndMixer) {
    auto* linear = Transition<platform::LinearMixerTransition>("Move");
    auto* one = heroObject->AddComponent<LocomotionActorVBO>();
    // Starts at 2 so that the reset to 0 can be seen; the y parameter of the planar overrider
    // starts at 5 for the same reason.
    one->LocomotionAnimParamCVK = Bind<floatCVK>("param", 2.0f);
    one->LocomotionAnimSpeedCVK = Key<floatCVK>("speed");
    one->MixerTransitionCVK = Key<LinearMixerTransitionCVK>("mixer");
    one->MixerTransition = linear;
    one->ApplyOverrides(*board);
    EXPECT_FLOAT_EQ(Read(one->LocomotionAnimParamCVK.Get()), 0.0f);
    EXPECT_FLOAT_EQ(Read(one->LocomotionAnimSpeedCVK.Get()), 0.0f);
    EXPECT_EQ(Read(one->MixerTransitionCVK.Get()).Get(), linear);

    auto* planar = Transition<platform::MixerTransition2D>("Move2D");
    auto* two = heroObject->AddComponent<Locomotion2DActorVBO>();
    two->LocomotionAnimParamXCVK = Key<floatCVK>("x");
    two->LocomotionAnimParamYCVK = Bind<floatCVK>("y", 5.0f);
    // Both overriders use one speed key, so the second finds a variable the first has already
    // created.
    two->LocomotionAnimSpeedCVK = one->LocomotionAnimSpeedCVK;
    two->MixerTransition2DCVK = Key<MixerTransition2DCVK>("mixer2D");
    two->MixerTransition2D = planar;
    two->ApplyOverrides(*board);
    EXPECT_FLOAT_EQ(Read(two->LocomotionAnimParamXCVK.Get()), 0.0f);
    EXPECT_FLOAT_EQ(Read(two->LocomotionAnimParamYCVK.Get()), 0.0f);
    EXPECT_EQ(Read(two->MixerTransition2DCVK.Get()).Get(), planar);
}

TEST_F(LocomotionVBOsTest, ACopyCarriesTheAuthoredFieldsWithItsOwnTransformAndBody) {
    platform::SceneObject* mover = platform::SceneObject::Create("Mover");
    auto* vbo = mover->AddComponent<MovementActorVBO>();
    vbo->MoveTransformCVK = Key<TransformCVK>("moveTransform");
    vbo->MoveTransform = &mover->GetTransform();
    vbo->MainRigidbody = mover->AddComponent<platform::Rigidbody>();
    vbo->GroundFriction = 3.0f;
    // The keys are shared assets, so the clone refers to the same ones, and plain numbers are
    // carried over. References to the source object's transform and body are redirected to their
    // counterparts on the clone; otherwise moving the clone would drive the source object.
    auto* copy = platform::Instantiate(vbo);
    EXPECT_EQ(copy->MoveTransformCVK, vbo->MoveTransformCVK);
    EXPECT_FLOAT_EQ(copy->GroundFriction, 3.0f);
    EXPECT_EQ(copy->MoveTransform.Get(), &copy->GetSceneObject()->GetTransform());
    EXPECT_EQ(copy->MainRigidbody.Get(), copy->GetComponent<platform::Rigidbody>());
}

}  // namespace
}  // namespace varnel

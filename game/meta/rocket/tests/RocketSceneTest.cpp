/*
 * Checks the rocket scene: showing the owned pieces, the launch, two kinds of camera shake, the
 * turn to the launch view and the settings button that the cave hides. Each test builds its own
 * small scene, sets the component's fields by hand and then moves time on in fixed steps. Shared
 * variables are created under a name and later found on the board by that name, so a test can
 * change what a component listens to.
 */
#include <gtest/gtest.h>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/rocket/RocketScene.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using platform::SceneObject;

class RocketSceneTest : public testing::MetaWorld {
  protected:
    varnel::ItemKeyProvider* Piece(const std::string& key) {
        auto* provider = platform::DataAsset::Create<varnel::ItemKeyProvider>(key);
        provider->SetKey(key);
        return provider;
    }
    // The parts start hidden, so a part that is visible later was shown by the code under test.
    // Part i belongs to piece i: "nose" is 0 and "tail" is 1.
    RocketPiecesParent* Rocket() {
        auto* rocket = SceneObject::Create("Rocket")->AddComponent<RocketPiecesParent>();
        for (int i = 0; i < 2; ++i) {
            auto* shown = SceneObject::Create("Part" + std::to_string(i));
            shown->SetActive(false);
            rocket->AllPieces.push_back({piece[i], shown});
        }
        return rocket;
    }
    bool Shown(RocketPiecesParent* rocket, int i) {
        return rocket->AllPieces[static_cast<size_t>(i)]._prefab->ActiveSelf();
    }

    varnel::ItemKeyProvider* piece[2] = {Piece("nose"), Piece("tail")};
};

TEST_F(RocketSceneTest, PiecesOwnedAtPrepareAreShownAndTheLaunchWaitsForEveryPiece) {
    varnel::DefaultPlayerInventory::SetItemCount(piece[0], 1);
    RocketPiecesParent* rocket = Rocket();
    // Only the nose is owned at this point. The tail is added after the prepare step and therefore
    // stays hidden until the launch.
    rocket->OnApplicationPrepare(false);
    EXPECT_TRUE(Shown(rocket, 0));
    EXPECT_FALSE(Shown(rocket, 1));

    auto* object = SceneObject::Create("Launch");
    // The object stays inactive while the references are set, so the button wakes with its fields
    // filled in.
    object->SetActive(false);
    auto* launch = object->AddComponent<RocketLaunchButton>();
    launch->RocketAnimator = object->AddComponent<platform::Animator>();
    launch->RocketPiecesParent = rocket;
    Hold(launch->_completedAllpieces, "Completed", false, true);
    object->SetActive(true);
    // Both pieces are now in the inventory, yet the next launch is refused, because the Completed
    // variable still holds false.
    varnel::DefaultPlayerInventory::SetItemCount(piece[1], 1);
    launch->LaunchRocket();
    EXPECT_FALSE(launch->RocketAnimator->IsTriggerSet("LaunchRocket"));
    EXPECT_FALSE(Shown(rocket, 1)) << "nothing happens before every piece is owned";
    // Looks up the variable that Hold made under this name. The button reads the same one, so the
    // second launch goes through.
    board->Get<bool>(*Existing<varnel::boolCVK>("Completed"), false)->SetValue(true);
    launch->LaunchRocket();
    EXPECT_TRUE(launch->RocketAnimator->IsTriggerSet("LaunchRocket"));
    EXPECT_TRUE(Shown(rocket, 1));
}

TEST_F(RocketSceneTest, TheShakeReturnsTheCameraToWhereItStarted) {
    auto* object = SceneObject::Create("Shaker");
    auto* shake = object->AddComponent<RocketCameraShake>();
    shake->_camera = &SceneObject::Create("Camera")->GetTransform();
    shake->_camera->SetPosition({1.0f, 2.0f, 3.0f});
    // A constant curve keeps the shake at full strength, so the camera is away from its place
    // whenever the check falls.
    shake->curve = platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    shake->duration = 0.5f;
    shake->StartShake();
    // Two steps make 0.2 s, inside the duration of 0.5 s. The ten steps further down bring it to
    // 1.2 s, well past the end.
    Step(2, 0.1f);
    EXPECT_NE(shake->_camera->Position(), (platform::Vector3{1.0f, 2.0f, 3.0f})) << "shaking";
    Step(10, 0.1f);
    // The comparison is exact, so the shake has to put the starting position back and may not
    // leave a rounding remainder.
    EXPECT_EQ(shake->_camera->Position(), (platform::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(RocketSceneTest, TheLaunchTurnEndsOnReachingTheLaunchViewOrWhenItsObjectIsDisabled) {
    for (bool disable : {true, false}) {
        auto* object = SceneObject::Create("Turner");
        auto* shake = object->AddComponent<RocketCameraShake>();
        shake->_camera = &SceneObject::Create("Camera")->GetTransform();
        shake->RotateCamera();
        Step(3, 0.1f);
        const platform::Quaternion turned = shake->_camera->Rotation();
        EXPECT_NE(turned, platform::Quaternion::identity);
        // In the disabling pass the turn is cut off part of the way, and the camera has to keep
        // the rotation it had then.
        if (disable) {
            object->SetActive(false);
            Step(3, 0.1f);
            EXPECT_EQ(shake->_camera->Rotation(), turned) << "the turn ended with its object";
            continue;
        }
        // Ten seconds in all. The result must equal the launch rotation exactly, so coming merely
        // close to it would fail.
        Step(100, 0.1f);
        EXPECT_EQ(shake->_camera->Rotation(), RocketCameraShake::LaunchRotation());
        // Moving the camera away by hand exposes a turn that is still running, since it would pull
        // the camera off identity within the next two steps.
        shake->_camera->SetRotation(platform::Quaternion::identity);
        Step(2, 0.1f);
        EXPECT_EQ(shake->_camera->Rotation(), platform::Quaternion::identity) << "the turn has ended";
    }
}

TEST_F(RocketSceneTest, TheVirtualCameraShakeFadesItsNoiseGainToNothing) {
    auto* camera = SceneObject::Create("Vcam")->AddComponent<platform::VirtualCamera>();
    // The gain starts at 0, so the 4 seen after the call comes from the shake's intensity.
    camera->AddNoise().amplitudeGain = 0.0f;
    auto* shake = SceneObject::Create("Shake")->AddComponent<RocketCameraShake1>();
    shake->_virtualCamera = camera;
    shake->intensity = 4.0f;
    shake->ShakeTime = 1.0f;
    shake->ShakeCamera();
    EXPECT_EQ(camera->Noise()->amplitudeGain, 4.0f);
    // The gain falls in a straight line: after 0.5 s of 1 s, half of 4 is left, which is 2. Six
    // more steps reach 1.1 s, where it must be exactly 0 and not negative.
    Step(5, 0.1f);
    EXPECT_NEAR(camera->Noise()->amplitudeGain, 2.0f, 1e-3f);
    Step(6, 0.1f);
    EXPECT_EQ(camera->Noise()->amplitudeGain, 0.0f);
}

TEST_F(RocketSceneTest, OpeningTheCaveHidesTheSettingsButtonAndClosingItDoesNotBringItBack) {
    auto* hider = SceneObject::Create("Hider")->AddComponent<DisableSettingsButtonOnCave>();
    hider->SettingsButton = SceneObject::Create("Settings");
    Hold(hider->CaveSceneOpened, "CaveOpened", false, true);
    hider->OnGameModeInitialize(false);
    auto* opened = board->Get<bool>(*Existing<varnel::boolCVK>("CaveOpened"), false);
    opened->SetValue(true);
    EXPECT_FALSE(hider->SettingsButton->ActiveSelf());
    // Shown again by hand before the cave closes, so the last check tells that a change to false
    // leaves the button as it is.
    hider->SettingsButton->SetActive(true);
    opened->SetValue(false);
    EXPECT_TRUE(hider->SettingsButton->ActiveSelf());
}

}  // namespace
}  // namespace qv

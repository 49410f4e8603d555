#include <gtest/gtest.h>

#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/CameraTargetGroup.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/PostProcessVolume.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class CameraTest : public testing::WorldFixture {
  protected:
    Camera* MakeCamera(const char* name, bool tagged) {
        SceneObject* object = SceneObject::Create(name);
        if (tagged) object->SetTag(Camera::kMainCameraTag);
        return object->AddComponent<Camera>();
    }
    VirtualCamera* MakeVirtual(const char* name, int priority, Vector3 at) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        VirtualCamera* camera = object->AddComponent<VirtualCamera>();
        camera->priority = priority;
        return camera;
    }
};

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    EXPECT_EQ(nullptr, Camera::Main());
    MakeCamera("Untagged", false);
    Camera* disabled = MakeCamera("Disabled", true);
    disabled->SetEnabled(false);
    Camera* hidden = MakeCamera("Hidden", true);
    hidden->GetSceneObject()->SetActive(false);
    EXPECT_EQ(nullptr, Camera::Main());
    Camera* main = MakeCamera("Main", true);
    EXPECT_EQ(main, Camera::Main());
    disabled->SetEnabled(true);
    EXPECT_EQ(disabled, Camera::Main());
}

TEST_F(CameraTest, TheBrainFollowsTheLiveVirtualCameraOfHighestPriorityAndLetsGoWhileDisabled) {
    Camera* main = MakeCamera("Main", true);
    CameraBrain* brain = main->GetSceneObject()->AddComponent<CameraBrain>();
    VirtualCamera* low = MakeVirtual("Low", 5, {1, 0, 0});
    VirtualCamera* high = MakeVirtual("High", 20, {2, 0, 0});
    high->fieldOfView = 40.0f;
    Step();
    EXPECT_EQ(high, brain->ActiveVirtualCamera());
    EXPECT_EQ(Vector3(2, 0, 0), main->GetTransform()->Position());
    EXPECT_FLOAT_EQ(40.0f, main->fieldOfView);

    high->SetEnabled(false);
    VirtualCamera* tie = MakeVirtual("Tie", 5, {3, 0, 0});
    Step();
    EXPECT_EQ(tie, brain->ActiveVirtualCamera());  // enabled after the other priority-5 camera
    low->SetEnabled(false);
    low->SetEnabled(true);
    Step();
    EXPECT_EQ(low, brain->ActiveVirtualCamera());

    brain->SetEnabled(false);
    main->GetTransform()->SetPosition({9, 9, 9});
    Step();
    EXPECT_EQ(Vector3(9, 9, 9), main->GetTransform()->Position());
    brain->SetEnabled(true);
    Destroy(low->GetSceneObject());
    Destroy(tie->GetSceneObject());
    Step(2);
    EXPECT_EQ(nullptr, brain->ActiveVirtualCamera());
    EXPECT_EQ(Vector3(1, 0, 0), main->GetTransform()->Position());
}

TEST_F(CameraTest, AVirtualCameraFollowsAGroupsWeightedCentreAndAimsAtItsLookAtTarget) {
    SceneObject* groupObject = SceneObject::Create("Group");
    groupObject->GetTransform().SetPosition({0, 5, 0});
    CameraTargetGroup* group = groupObject->AddComponent<CameraTargetGroup>();
    Transform& a = SceneObject::Create("A")->GetTransform();
    Transform& b = SceneObject::Create("B")->GetTransform();
    b.SetPosition({4, 0, 0});
    EXPECT_TRUE(group->IsEmpty());
    EXPECT_EQ(Vector3(0, 5, 0), group->Center());
    group->AddMember(a, 1.0f, 1.0f);
    group->AddMember(b, 1.0f, 1.0f);
    group->AddMember(b, 3.0f, 2.0f);
    ASSERT_EQ(2u, group->targets.size());
    EXPECT_FLOAT_EQ(2.0f, group->targets[1].radius);
    EXPECT_EQ(Vector3(3, 0, 0), group->Center());

    VirtualCamera* camera = MakeVirtual("Rig", 10, Vector3::zero);
    camera->follow = &groupObject->GetTransform();
    camera->followOffset = {0, 0, -10};
    camera->lookAt = &b;
    const CameraPose pose = camera->Pose();
    EXPECT_EQ(Vector3(3, 0, -10), pose.position);
    EXPECT_EQ(Quaternion::LookRotation(Vector3(1, 0, 10)), pose.rotation);

    group->RemoveMember(b);
    EXPECT_EQ(-1, group->FindMember(b));
    EXPECT_EQ(Vector3::zero, group->Center());
}

TEST_F(CameraTest, AStateDrivenCameraShowsItsLiveChildAndItsChildrenAreNotChosenApart) {
    Camera* main = MakeCamera("Main", true);
    CameraBrain* brain = main->GetSceneObject()->AddComponent<CameraBrain>();
    SceneObject* rig = SceneObject::Create("Rig");
    StateDrivenCamera* driven = rig->AddComponent<StateDrivenCamera>();
    VirtualCamera* grounded = MakeVirtual("Grounded", 50, {0, 1, 0});
    VirtualCamera* airborne = MakeVirtual("Airborne", 60, {0, 7, 0});
    grounded->GetTransform()->SetParent(&rig->GetTransform());
    airborne->GetTransform()->SetParent(&rig->GetTransform());
    Step();
    EXPECT_EQ(driven, brain->ActiveVirtualCamera());
    EXPECT_EQ(Vector3(0, 7, 0), main->GetTransform()->Position());
    airborne->SetEnabled(false);
    Step();
    EXPECT_EQ(grounded, driven->LiveChild());
    EXPECT_EQ(Vector3(0, 1, 0), main->GetTransform()->Position());
}

TEST_F(CameraTest, NoiseAndProfileEffectsAreCreatedOnceAndFoundByType) {
    VirtualCamera* camera = MakeVirtual("Shaky", 10, Vector3::zero);
    EXPECT_EQ(nullptr, camera->Noise());
    camera->AddNoise().amplitudeGain = 0.5f;
    EXPECT_FLOAT_EQ(0.5f, camera->AddNoise().amplitudeGain);
    ASSERT_NE(nullptr, camera->Noise());

    VolumeProfile* profile = DataAsset::Create<VolumeProfile>("Profile");
    EXPECT_EQ(nullptr, profile->TryGet<Vignette>());
    Vignette* vignette = profile->Add<Vignette>();
    EXPECT_EQ(vignette, profile->Add<Vignette>());
    EXPECT_EQ(vignette, profile->TryGet<Vignette>());
    EXPECT_EQ(1u, profile->effects.size());
}

TEST_F(CameraTest, MaterialPropertiesReadZeroUntilSet) {
    Material* material = DataAsset::Create<Material>("Fill");
    EXPECT_FALSE(material->HasFloat("_Percent"));
    EXPECT_FLOAT_EQ(0.0f, material->GetFloat("_Percent"));
    material->SetFloat("_Percent", 0.6f);
    material->SetFloat("_Percent", 0.4f);
    material->SetInt("_StencilComp", 6);
    EXPECT_TRUE(material->HasFloat("_Percent"));
    EXPECT_FLOAT_EQ(0.4f, material->GetFloat("_Percent"));
    EXPECT_EQ(6, material->GetInt("_StencilComp"));
    EXPECT_EQ(0, material->GetInt("_Other"));
}

TEST_F(CameraTest, AVirtualCameraCloneCarriesItsSettingsOnly) {
    VirtualCamera* camera = MakeVirtual("Template", 42, Vector3::zero);
    Transform& target = SceneObject::Create("Target")->GetTransform();
    camera->follow = &target;
    camera->fieldOfView = 33.0f;
    camera->AddNoise().frequencyGain = 2.0f;
    SceneObject* copy = Instantiate(camera->GetSceneObject());
    const VirtualCamera* cloned = copy->GetComponent<VirtualCamera>();
    ASSERT_NE(nullptr, cloned);
    EXPECT_EQ(42, cloned->priority);
    EXPECT_EQ(&target, cloned->follow.Get());
    EXPECT_FLOAT_EQ(33.0f, cloned->fieldOfView);
    EXPECT_FLOAT_EQ(2.0f, cloned->noise->frequencyGain);
    EXPECT_GT(cloned->ActivationStamp(), camera->ActivationStamp());
}

}  // namespace
}  // namespace platform

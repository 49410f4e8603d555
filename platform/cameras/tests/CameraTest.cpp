/*
 * Tests how the view is decided, from finding the main camera to the pose that a virtual camera
 * gives it. The first group asks Camera::Main() while cameras are disabled, hidden, retagged,
 * copied or destroyed. The next lets a CameraBrain run through Step and compares the real camera's
 * transform with the virtual camera expected to win; target groups and single poses are checked by
 * calling them directly. The last tests cover noise, volume profiles, material properties and
 * cloning. Objects live in the fixture's current world, which one test replaces after each of its
 * cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/CameraTargetGroup.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/rendering/PostProcessVolume.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/AllocationCount.h"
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
    // The component is enabled as soon as it is added, so the order of these calls sets the
    // activation stamps that decide between equal priorities.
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
    // "Disabled" was created before "Main", so once enabled it comes first again: the order of
    // creation counts here, not the order of enabling.
    EXPECT_EQ(disabled, Camera::Main());
}

// The main camera follows every change of the cameras and their objects: what a camera is, where it
// lives and whether it is still there.
TEST_F(CameraTest, TheMainCameraFollowsItsObjectTagAndWorld) {
    // When a check inside a case fails, it returns a phrase that no object has as its name. The
    // comparison after the call then fails and shows which step went wrong.
    struct Case {
        const char* name;
        // Leaves at most one candidate and names it ("" for none).
        std::function<std::string()> arrange;
    };
    const std::vector<Case> cases = {
        {"one in a template, then its copy",
         [] {
             // The camera inside the template carries the right tag but must not be found; its
             // instantiated copy must.
             Template* shape = Template::Create("Shape");
             shape->Root()->SetTag(Camera::kMainCameraTag);
             shape->Root()->AddComponent<Camera>();
             if (Camera::Main()) return std::string("the template's");
             Instantiate(shape)->SetName("Copy");
             return std::string("Copy");
         }},
        {"one in another world",
         [this] {
             auto other = std::make_unique<World>();
             other->MakeCurrent();
             MakeCamera("Elsewhere", true);
             // The fixture's world is made current before asking, while the other world and its
             // tagged camera still exist. It is made current once more after the other world is
             // destroyed.
             world->MakeCurrent();
             const bool seen = Camera::Main() != nullptr;
             other.reset();
             world->MakeCurrent();
             return std::string(seen ? "the other world's" : "");
         }},
        {"one destroyed, then one made anew",
         [this] {
             // DestroyImmediate takes effect within the call, so the lookup in the next line has
             // to miss the camera without a frame in between.
             DestroyImmediate(MakeCamera("Gone", true)->GetSceneObject());
             if (Camera::Main()) return std::string("the destroyed one");
             MakeCamera("New", true);
             return std::string("New");
         }},
        {"one on an object inactive from the start, then activated",
         [] {
             SceneObject* object = SceneObject::Create("Dormant");
             object->SetActive(false);
             object->SetTag(Camera::kMainCameraTag);
             // The camera is added while its object is already inactive, so it becomes a candidate
             // only through the later activation.
             object->AddComponent<Camera>();
             if (Camera::Main()) return std::string("the inactive one");
             object->SetActive(true);
             return std::string("Dormant");
         }},
        {"a disabled first camera on an object hides its second",
         [this] {
             Camera* first = MakeCamera("Pair", true);
             // The second camera is enabled, yet the expected answer is none: only the first
             // Camera component of an object is considered.
             first->GetSceneObject()->AddComponent<Camera>();
             first->SetEnabled(false);
             return std::string(Camera::Main() ? "the second" : "");
         }},
        {"one whose tag is taken off, then given back",
         [this] {
             Camera* camera = MakeCamera("Retagged", true);
             // The tag changes while the camera stays enabled, so a lookup that noted tags only
             // when a camera was enabled would give a wrong answer here.
             camera->GetSceneObject()->SetTag("Untagged");
             if (Camera::Main()) return std::string("the untagged one");
             camera->GetSceneObject()->SetTag(Camera::kMainCameraTag);
             return std::string("Retagged");
         }},
        {"one kept across loads",
         [this] {
             // An object kept across loads must still be found as the main camera.
             DontDestroyOnLoad(MakeCamera("Kept", true)->GetSceneObject());
             return std::string("Kept");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected = c.arrange();
        Camera* main = Camera::Main();
        EXPECT_EQ(main ? main->Name() : std::string(), expected);
        // A new world keeps the cameras of one case, including one kept across loads, from being
        // found in the next. It must be made current and set playing before the next case creates
        // objects in it.
        world = std::make_unique<World>();
        world->MakeCurrent();
        world->SetPlaying(true);
    }
}

// Asking for the main camera among many objects, as widgets facing it do each frame, allocates
// nothing.
TEST_F(CameraTest, TheMainCameraIsFoundWithoutAllocating) {
    for (int i = 0; i < 100; ++i) SceneObject::Create("Prop");
    Camera* main = MakeCamera("Main", true);
    // This first lookup comes before the count is read, so any one-time setup it does is not
    // charged to the ten that follow.
    EXPECT_EQ(main, Camera::Main());
    const size_t before = platform::testing::AllocationCount();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(main, Camera::Main());
    EXPECT_EQ(before, platform::testing::AllocationCount());
}

TEST_F(CameraTest, TheBrainFollowsTheLiveVirtualCameraOfHighestPriorityAndLetsGoWhileDisabled) {
    Camera* main = MakeCamera("Main", true);
    CameraBrain* brain = main->GetSceneObject()->AddComponent<CameraBrain>();
    VirtualCamera* low = MakeVirtual("Low", 5, {1, 0, 0});
    VirtualCamera* high = MakeVirtual("High", 20, {2, 0, 0});
    high->fieldOfView = 40.0f;
    // Both cameras are live, and priority 20 beats 5, so the real camera goes to x = 2 with a
    // field of view of 40.
    Step();
    EXPECT_EQ(high, brain->ActiveVirtualCamera());
    EXPECT_EQ(Vector3(2, 0, 0), main->GetTransform()->Position());
    EXPECT_FLOAT_EQ(40.0f, main->fieldOfView);

    // With "High" out, "Low" and the new "Tie" are level at priority 5 and the activation stamp
    // has to decide.
    high->SetEnabled(false);
    VirtualCamera* tie = MakeVirtual("Tie", 5, {3, 0, 0});
    Step();
    EXPECT_EQ(tie, brain->ActiveVirtualCamera());  // enabled after the other priority-5 camera
    // Switching it off and on gives "Low" a newer stamp than "Tie", which turns the tie around.
    low->SetEnabled(false);
    low->SetEnabled(true);
    Step();
    EXPECT_EQ(low, brain->ActiveVirtualCamera());

    brain->SetEnabled(false);
    // A position set by hand shows whether the disabled brain still writes to the transform: it
    // has to survive the step.
    main->GetTransform()->SetPosition({9, 9, 9});
    Step();
    EXPECT_EQ(Vector3(9, 9, 9), main->GetTransform()->Position());
    brain->SetEnabled(true);
    Destroy(low->GetSceneObject());
    Destroy(tie->GetSceneObject());
    // Destroy is deferred, so in the first step the brain still finds "Low" and moves the camera
    // to x = 1. In the second step no camera is live: the active one becomes nullptr and the
    // position stays as it was.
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
    // With no members the centre is the group's own position.
    EXPECT_EQ(Vector3(0, 5, 0), group->Center());
    group->AddMember(a, 1.0f, 1.0f);
    group->AddMember(b, 1.0f, 1.0f);
    // Adding the same transform again replaces its weight and radius instead of making a third
    // entry. The centre is then (0 * 1 + 4 * 3) / 4 = 3 on the x axis.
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
    // The aim starts from the offset position, not from the followed point: from (3, 0, -10) to
    // (4, 0, 0) is (1, 0, 10).
    EXPECT_EQ(Quaternion::LookRotation(Vector3(1, 0, 10)), pose.rotation);

    group->RemoveMember(b);
    EXPECT_EQ(-1, group->FindMember(b));
    // The remaining member sits at the origin, so the centre is zero and not the group's own (0,
    // 5, 0), which would mean that the group counted as empty.
    EXPECT_EQ(Vector3::zero, group->Center());
}

TEST_F(CameraTest, AStateDrivenCameraShowsItsLiveChildAndItsChildrenAreNotChosenApart) {
    Camera* main = MakeCamera("Main", true);
    CameraBrain* brain = main->GetSceneObject()->AddComponent<CameraBrain>();
    SceneObject* rig = SceneObject::Create("Rig");
    StateDrivenCamera* driven = rig->AddComponent<StateDrivenCamera>();
    // Both children outrank their parent, which has the default priority of 10. They would win if
    // the brain considered them on their own.
    VirtualCamera* grounded = MakeVirtual("Grounded", 50, {0, 1, 0});
    VirtualCamera* airborne = MakeVirtual("Airborne", 60, {0, 7, 0});
    grounded->GetTransform()->SetParent(&rig->GetTransform());
    airborne->GetTransform()->SetParent(&rig->GetTransform());
    Step();
    // The brain reports the parent as active, while the position comes from the child of priority
    // 60.
    EXPECT_EQ(driven, brain->ActiveVirtualCamera());
    EXPECT_EQ(Vector3(0, 7, 0), main->GetTransform()->Position());
    // Without the child of priority 60 the parent falls back to the one of 50, and the brain still
    // goes through the parent.
    airborne->SetEnabled(false);
    Step();
    EXPECT_EQ(grounded, driven->LiveChild());
    EXPECT_EQ(Vector3(0, 1, 0), main->GetTransform()->Position());
}

TEST_F(CameraTest, NoiseAndProfileEffectsAreCreatedOnceAndFoundByType) {
    VirtualCamera* camera = MakeVirtual("Shaky", 10, Vector3::zero);
    EXPECT_EQ(nullptr, camera->Noise());
    camera->AddNoise().amplitudeGain = 0.5f;
    // The second call returns the existing noise. A newly made one would have a gain of 1.
    EXPECT_FLOAT_EQ(0.5f, camera->AddNoise().amplitudeGain);
    ASSERT_NE(nullptr, camera->Noise());

    VolumeProfile* profile = DataAsset::Create<VolumeProfile>("Profile");
    EXPECT_EQ(nullptr, profile->TryGet<Vignette>());
    Vignette* vignette = profile->Add<Vignette>();
    // Adding an effect type that is already present returns the same object, so the profile still
    // holds one effect at the end.
    EXPECT_EQ(vignette, profile->Add<Vignette>());
    EXPECT_EQ(vignette, profile->TryGet<Vignette>());
    EXPECT_EQ(1u, profile->effects.size());
}

TEST_F(CameraTest, MaterialPropertiesReadZeroUntilSet) {
    Material* material = DataAsset::Create<Material>("Fill");
    // An unset property reads as 0, so HasFloat is what tells it apart from one that was set to 0.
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
    // The followed target lies outside the copied object, so the copy must go on pointing to that
    // same transform.
    SceneObject* copy = Instantiate(camera->GetSceneObject());
    const VirtualCamera* cloned = copy->GetComponent<VirtualCamera>();
    ASSERT_NE(nullptr, cloned);
    EXPECT_EQ(42, cloned->priority);
    EXPECT_EQ(&target, cloned->follow.Get());
    EXPECT_FLOAT_EQ(33.0f, cloned->fieldOfView);
    EXPECT_FLOAT_EQ(2.0f, cloned->noise->frequencyGain);
    // The copy constructor leaves the stamp out. The clone draws its own when it is enabled, and
    // so counts as enabled later than its source.
    EXPECT_GT(cloned->ActivationStamp(), camera->ActivationStamp());
}

}  // namespace
}  // namespace platform

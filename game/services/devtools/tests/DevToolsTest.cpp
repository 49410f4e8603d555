/*
 * Checks the developer test components, the prototype state machine and the ability event id by
 * stepping a test world and comparing the log, the captured paths and the objects' state. The
 * debug setting gates the components, so their tests set it before anything acts. DevToolsTest
 * puts a recorder in place as the screen's capturer for the length of each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/devtools/DevTestComponents.h"
#include "game/services/devtools/FpsTest.h"
#include "game/services/devtools/PrototypeStateMachine.h"
#include "game/services/devtools/QVHelper.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/io/DataFolder.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/rendering/Screen.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

// Notes the file of every screenshot asked for.
class CapturedPaths final : public platform::IScreenCapturer {
  public:
    void CaptureScreenshot(const std::string& path) override { paths.push_back(path); }
    std::vector<std::string> paths;
};

class DevToolsTest : public platform::testing::WorldFixture {
  protected:
    DevToolsTest() { platform::Screen::SetCapturer(&capturer); }
    // Runs before the capturer member is destroyed, so the screen does not keep a pointer to a
    // dead object.
    ~DevToolsTest() override { platform::Screen::SetCapturer(nullptr); }

    // One frame with the key down and one with it up, so that the next call counts as a new press.
    void PressP() {
        platform::Input::PressKey(platform::KeyCode::P);
        Step();
        platform::Input::ReleaseKey(platform::KeyCode::P);
        Step();
    }
    // A light on an object of its own, active.
    static platform::Light* MakeLight(const char* name) {
        return platform::SceneObject::Create(name)->AddComponent<platform::Light>();
    }

    CapturedPaths capturer;
};

TEST_F(DevToolsTest, EachPressOfPSavesTheNextNumberedScreenshotInTheDataFolder) {
    platform::DebugPanel::SetEnabled(true);
    auto* taker = platform::SceneObject::Create("Taker")->AddComponent<QVTaker>();
    for (int press = 0; press < 3; ++press) PressP();
    // Files are numbered from 0: after three presses the last file is 2 and the index stands at 3,
    // the next number.
    EXPECT_EQ(taker->ShotIndex(), 3);
    EXPECT_EQ(static_cast<QVTaker*>(taker->Clone().get())->ShotIndex(), 0) << "a copy numbers from 0";
    const std::filesystem::path folder = platform::DataFolder::Path();
    EXPECT_EQ(capturer.paths, (std::vector<std::string>{(folder / "Screenshot0.png").string(),
                                                        (folder / "Screenshot1.png").string(),
                                                        (folder / "Screenshot2.png").string()}));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ss taken", "ss taken", "ss taken"}));
}

TEST_F(DevToolsTest, NothingActsWithTheDebugSettingOff) {
    platform::DebugPanel::SetEnabled(false);
    platform::SceneObject::Create("Taker")->AddComponent<QVTaker>();
    PressP();
    EXPECT_TRUE(capturer.paths.empty());

    auto* fps = platform::SceneObject::Create("Fps")->AddComponent<FpsTest>();
    fps->Buildings = platform::SceneObject::Create("Buildings");
    fps->light2 = MakeLight("Light2");
    fps->ToggleBuildings();
    EXPECT_TRUE(fps->Buildings->ActiveSelf());

    auto* launcher = platform::SceneObject::Create("Launcher")->AddComponent<GrenadeLauncherTest>();
    // With a grenade set, the nullptr below can only come from the debug setting.
    launcher->_grenade = platform::DataAsset::Create<platform::Template>("Grenade");
    EXPECT_EQ(launcher->LaunchGrenade(), nullptr);

    auto* enemy = platform::SceneObject::Create("Enemy")->AddComponent<EnemyBehaviour>();
    enemy->Machine().ChangeState(std::make_unique<TestState>(enemy));
    // ChangeState logs the enter line whatever the debug setting is; once it is cleared, a line in
    // the log means that something below acted.
    log.Clear();
    Step();
    platform::SceneObject::Create("Scaler")->AddComponent<qv::Test>()->Func();
    platform::SceneObject::Create("Probe")->AddComponent<QVCollisionTest>()->OnCollisionEnter(
        platform::Collision{});
    platform::SceneObject::Create("Rodi")->AddComponent<RodiEventTesting>()->Raise("speed");
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(DevToolsTest, TheProbesLogWithTheDebugSettingOn) {
    platform::DebugPanel::SetEnabled(true);
    auto* inactive = platform::SceneObject::Create("Button");
    // An inactive object keeps the component from waking, so the scaling test does not add its own
    // line to the two expected.
    inactive->SetActive(false);
    inactive->AddComponent<qv::Test>()->Func();
    platform::SceneObject::Create("Probe")->AddComponent<QVCollisionTest>()->OnCollisionEnter(
        platform::Collision{});
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ButtonPressed", "CollidedWith"}));
}

TEST_F(DevToolsTest, TheScalingTestGrowsOnlyASmallObjectForOneFrame) {
    platform::DebugPanel::SetEnabled(true);
    // 1 lies under the target scale of 4 and should grow; 5 lies over it and should be left alone,
    // with no line logged.
    for (float x : {1.0f, 5.0f}) {
        log.Clear();
        auto* object = platform::SceneObject::Create("Scaled");
        object->SetActive(false);
        object->GetTransform().SetLocalScale(platform::Vector3(x, 2.0f, x));
        object->AddComponent<qv::Test>();
        object->SetActive(true);
        Step(3, 0.1f);
        EXPECT_EQ(log.Messages(), x <= 4.0f ? std::vector<std::string>{"sis"} : std::vector<std::string>{})
            << x;
        const platform::Vector3 scale = object->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.y, 2.0f);
        // For 1 the two bounds allow anything from 1 to 4; for 5 both bounds are 5, so the scale
        // must not have changed.
        EXPECT_LE(scale.x, x <= 4.0f ? 4.0f : x);
        EXPECT_GE(scale.x, x);
    }
}

TEST_F(DevToolsTest, EachToggleSwitchesItsObjectAndItsLightTogether) {
    platform::DebugPanel::SetEnabled(true);
    auto* fps = platform::SceneObject::Create("Fps")->AddComponent<FpsTest>();
    fps->ParticleCamera = platform::SceneObject::Create("ParticleCamera");
    fps->CaveSceneModel = platform::SceneObject::Create("Cave");
    fps->light1 = MakeLight("Light1");
    fps->light4 = MakeLight("Light4");
    // The light starts off while its object is on. Were it flipped on its own it would come on
    // with the first toggle; following the object, it stays off.
    fps->light1->GetSceneObject()->SetActive(false);
    fps->ToggleParticleCamera();
    EXPECT_FALSE(fps->ParticleCamera->ActiveSelf());
    EXPECT_FALSE(fps->light1->GetSceneObject()->ActiveSelf()) << "the light follows the object, not itself";
    fps->ToggleParticleCamera();
    EXPECT_TRUE(fps->ParticleCamera->ActiveSelf());
    EXPECT_TRUE(fps->light1->GetSceneObject()->ActiveSelf());
    fps->ToggleCaveSceneModel();
    EXPECT_FALSE(fps->light4->GetSceneObject()->ActiveSelf());
    fps->ToggleLayoutCanvas();  // no object: nothing happens
}

TEST_F(DevToolsTest, TheLauncherDropsACopyAtItsPositionUnturned) {
    platform::DebugPanel::SetEnabled(true);
    auto* grenade = platform::DataAsset::Create<platform::Template>("Grenade");
    auto* object = platform::SceneObject::Create("Launcher");
    object->GetTransform().SetPosition(platform::Vector3(1.0f, 2.0f, 3.0f));
    // A quarter turn on the launcher, so that the identity rotation expected of the copy shows the
    // turn is not passed on.
    object->GetTransform().SetRotation(platform::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto* launcher = object->AddComponent<GrenadeLauncherTest>();
    launcher->_grenade = grenade;
    // Lets Start run before the shared instance is read.
    Step();
    EXPECT_EQ(GrenadeLauncherTest::instance(), launcher);
    platform::SceneObject* copy = launcher->LaunchGrenade();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Position(), platform::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(copy->GetTransform().Rotation(), platform::Quaternion::identity);
}

TEST_F(DevToolsTest, TheDummyEndsTheGameAfterThreeSecondsOfGameTime) {
    platform::DebugPanel::SetEnabled(true);
    auto end = platform::DataAsset::Create<varnel::EventSignalContainer>("End");
    // Shared with the handler, so the counter lives as long as the handler does, even if that
    // outlasts this test body.
    auto heard = std::make_shared<int>(0);
    end->Register(varnel::EventAction::FromLambda(this, 1, [heard] { ++*heard; }));
    auto* dummy = platform::SceneObject::Create("Dummy")->AddComponent<Dummy>();
    dummy->_endGameEvent = end;
    Step();
    dummy->OnGameModeStart(false);
    // Eleven frames of 0.25 s make 2.75 s, still short of 3 s.
    Step(11, 0.25f);
    EXPECT_EQ(*heard, 0);
    // Two more make 3.25 s, past the limit; the count of 1 also shows the end is not raised twice.
    Step(2, 0.25f);
    EXPECT_EQ(*heard, 1);
}

class PrototypeMachineTest : public platform::testing::WorldFixture {};

TEST_F(PrototypeMachineTest, ChangingStateExitsTheOldOneOnlyWhenThereIsOne) {
    StateMachine machine;
    machine.Update();
    // A null owner will do, since the state's three methods only log and do not read it.
    machine.ChangeState(std::make_unique<TestState>(nullptr));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"entering test state"});
    machine.Update();
    // The replacement exits the old state before entering the new one; the change to null then
    // exits without entering, which makes the five lines below.
    machine.ChangeState(std::make_unique<PatrollingState>(nullptr, nullptr));
    machine.ChangeState(nullptr);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"entering test state", "updating test state", "exiting test state",
                                        "entering test state", "exiting test state"}));
}

TEST_F(PrototypeMachineTest, TheEnemyRunsItsMachineEachFrameWithTheDebugSettingOn) {
    platform::DebugPanel::SetEnabled(true);
    auto* enemy = platform::SceneObject::Create("Enemy")->AddComponent<EnemyBehaviour>();
    Step();
    EXPECT_TRUE(log.Messages().empty()) << "nothing sets a state";
    enemy->Machine().ChangeState(std::make_unique<PatrollingState>(enemy, enemy));
    Step(2);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"entering test state", "updating test state",
                                                        "updating test state"}));
}

TEST(QVHelperTest, TheAbilityEventIdIsTheNameAndThePlainNumber) {
    // The number is read and written again, not copied, so 07 becomes 7.
    EXPECT_EQ(QVHelper::GetAbilityEventID("a=Fireball,b=07"), "Fireball_7");
    EXPECT_EQ(QVHelper::GetAbilityEventID("a=Ice,b=12,c=x"), "Ice_12");
    // In order: no text, a single pair, a number in words, and parts without an equals sign. Each
    // gives an empty id and lets no exception out.
    for (const char* bad : {"", "a=Fireball", "a=Fireball,b=seven", "Fireball,07"})
        EXPECT_EQ(QVHelper::GetAbilityEventID(bad), "") << bad;
}

}  // namespace
}  // namespace qv

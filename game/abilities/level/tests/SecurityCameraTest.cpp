/*
 * Checks how a level camera's state machine moves between searching and detected, and how one
 * detection raises an alarm and alerts nearby enemies. The constructor wires the whole scene, so a
 * test starts with the machine already searching. Tests put a hostile into the detection data by
 * hand, call Evaluate to let the machine change state, then step frames to let the detection time
 * run. Enemies made by the Enemy helper write their name and the attack's details into shared
 * members, which the expectations read afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/abilities/level/SecurityCamera.h"
#include "game/abilities/level/tests/LevelObjectsFixture.h"
#include "game/content/TwoAgentsScene.h"
#include "platform/rendering/Renderer.h"

namespace qv {
namespace {

using platform::Vector3;

// A camera at the origin travelling a spline, its machine evaluated by hand, in a level whose
// player stands at (0, 0, -30).
class SecurityCameraTest : public testing::LevelObjectsFixture {
  protected:
    SecurityCameraTest() {
        MakePlayer()->GetTransform()->SetPosition({0, 0, -30});
        model = platform::SceneObject::Create("Model");
        track = platform::SceneObject::Create("Track")->AddComponent<platform::SplineContainer>();
        track->GetSpline().SetKnots({{0, 5, 0}, {20, 5, 0}});
        travel = model->AddComponent<platform::SplineController>();
        travel->_spline = track;
        travel->_speed = 10;
        // Left off so that the playing seen in the first test cannot come from the controller
        // starting by itself.
        travel->_playOnStart = false;
        // The order matters because tests index this list: 0 and 1 are for the light, 2 and 3 for
        // the ground, normal before detected.
        for (const char* name : {"Normal", "Alarm", "GroundNormal", "GroundAlarm"})
            materials.push_back(platform::DataAsset::Create<platform::Material>(name));
        light = platform::SceneObject::Create("Light")->AddComponent<platform::SpriteRenderer>();
        ground = platform::SceneObject::Create("Cone")->AddComponent<platform::MeshRenderer>();
        camera = ObjectMain<SecurityCameraManifest>("Camera", {}, [&](SecurityCameraManifest& m) {
            SecurityCameraDataSet& data = m._securityCameraData;
            data._splineController = travel;
            data._cameraLights = {light};
            data._cameraLightGround = ground;
            data._cameraLightMaterial = materials[0];
            data._cameraLightMaterialDetected = materials[1];
            data._cameraLightGroundMaterial = materials[2];
            data._cameraLightGroundMaterialDetected = materials[3];
            // One second is 50 frames of 0.02 s; the frame counts in the tests are chosen on
            // either side of that.
            data._detectTime = 1.0f;
            data._alertOthersRange = 10.0f;
        });
        alarm = Event("Alarm");
        alarm->Register(varnel::EventAction::FromLambda(nullptr, 1, [this] { ++alarms; }));
        machine =
            platform::SceneObject::Create("Machine")->AddComponent<QVSecurityCameraBehaviourStateMachine>();
        searching =
            platform::SceneObject::Create("Searching")->AddComponent<QVSecurityCameraSearchingState>();
        detected = platform::SceneObject::Create("Detected")->AddComponent<QVSecurityCameraDetectedState>();
        detected->_alarmFeedback = alarm;
        detected->_normalEnemyTag = Key("NormalEnemy");
        detected->_layerMask = platform::LayerMask(1 << kBodyLayer);
        // Transitions wait for the tests' own Evaluate calls, so the detection data can be changed
        // before the machine looks at it.
        machine->_isManualUpdate = true;
        machine->_searching.MonoState = searching;
        machine->_detected.MonoState = detected;
        machine->Initialize(nullptr);
        machine->CheckoutEnter(camera);
    }
    // An alert shows up here as an attack on the enemy. Names pile up in order, while attacker and
    // source keep just the last attack. The name is captured by value because the handler outlives
    // this call.
    PooledAgent* Enemy(const std::string& name, Vector3 at, std::vector<std::string> tags = {"NormalEnemy"}) {
        PooledAgent* enemy = scene.Agent(name, at, "Enemy");
        for (const std::string& tag : tags) enemy->AddTag(tag);
        enemy->GetDataSet<HittableDataSet>().onAttacked().Add(
            nullptr, "a", [this, name](varnel::IMainBehaviour*, const AttackEventArg& arg) {
                alerted.push_back(name);
                attacker = arg.Attacker;
                source = arg.HitSourcePosition;
            });
        return enemy;
    }
    AgentProximityHostileDetectionData& Detector() {
        return camera->GetDataSet<AgentProximityHostileDetectionData>();
    }
    platform::Material* Shown(platform::Renderer* renderer) { return renderer->materials.at(0).Get(); }
    varnel::IActorState* Current() { return machine->StateMachine().CurrentState(); }

    TwoAgentsScene scene;
    platform::SceneObject* model = nullptr;
    platform::SplineContainer* track = nullptr;
    platform::SplineController* travel = nullptr;
    std::vector<platform::Material*> materials;
    platform::SpriteRenderer* light = nullptr;
    platform::MeshRenderer* ground = nullptr;
    QVMain* camera = nullptr;
    varnel::EventSignalContainer* alarm = nullptr;
    int alarms = 0;
    QVSecurityCameraBehaviourStateMachine* machine = nullptr;
    QVSecurityCameraSearchingState* searching = nullptr;
    QVSecurityCameraDetectedState* detected = nullptr;
    std::vector<std::string> alerted;
    varnel::IMainBehaviour* attacker = nullptr;
    Vector3 source;
};

TEST_F(SecurityCameraTest, AHostileLeavingBeforeTheDetectionTimeAlertsNobody) {
    Enemy("Guard", {3, 1, 0});
    ASSERT_EQ(searching, Current());
    EXPECT_TRUE(travel->IsPlaying());
    EXPECT_EQ(materials[0], Shown(light));
    EXPECT_EQ(materials[2], Shown(ground));
    PooledAgent* thief = scene.Agent("Thief", {0, 1, 4}, "Player");
    Detector().TryAddDetected(thief);
    machine->Evaluate();
    ASSERT_EQ(detected, Current());
    EXPECT_FALSE(travel->IsPlaying()) << "stops to watch";
    EXPECT_EQ(materials[1], Shown(light));
    EXPECT_EQ(materials[3], Shown(ground));
    // 40 x 0.02 s is 0.8 s, short of the 1 s needed.
    Frames(40);
    Detector().TryRemoveDetected(thief);
    machine->Evaluate();
    EXPECT_EQ(searching, Current());
    // Another 0.8 s makes 1.6 s in all, so a countdown that kept running after the hostile left
    // would have alerted by now.
    Frames(40);
    EXPECT_EQ(0, alarms);
    EXPECT_TRUE(alerted.empty());
    EXPECT_EQ(materials[0], Shown(light));
}

// Guard is the one enemy that fits: Host carries the Occupied tag, Boss lacks the normal tag, and
// Distant stands 30 away against a range of 10. The attack is expected to name the fixture's
// player at (0, 0, -30), not the thief that was detected.
TEST_F(SecurityCameraTest, OneAlertOnceInItsLifeSkippingTheHostAndOthers) {
    Enemy("Guard", {3, 1, 0});
    Enemy("Host", {-3, 1, 0}, {"NormalEnemy", "Occupied"});
    Enemy("Boss", {0, 1, 3}, {"GroupBoss"});
    Enemy("Distant", {30, 1, 0});
    PooledAgent* thief = scene.Agent("Thief", {0, 1, 4}, "Player");
    Detector().TryAddDetected(thief);
    machine->Evaluate();
    // This is 0.9 s, just before the alert; the ten frames that follow bring it to 1.1 s.
    Frames(45);
    EXPECT_EQ(0, alarms);
    Frames(10);
    EXPECT_EQ(1, alarms);
    EXPECT_EQ((std::vector<std::string>{"Guard"}), alerted);
    EXPECT_EQ(player, attacker);
    EXPECT_EQ(Vector3(0, 0, -30), source);
    EXPECT_TRUE(detected->DetectedOnce());
    // A further 2.4 s with the thief still detected must not repeat the alert. The thief then
    // leaves and returns, with an Evaluate after each change so that the machine can pass through
    // searching before the second detection.
    Frames(120);
    Detector().TryRemoveDetected(thief);
    machine->Evaluate();
    Detector().TryAddDetected(thief);
    machine->Evaluate();
    Frames(120);
    EXPECT_EQ(1, alarms) << "later detections alert nobody";
    EXPECT_EQ(1u, alerted.size());
}

// The twelve guards form a 4 by 3 grid from (-2, 1, -2) to (2.5, 1, 1), well inside the 10 unit
// range, so the cap of ten is what leaves two out. The thief stands 40 away to keep its own body
// from taking a place.
TEST_F(SecurityCameraTest, OnlyTheFirstTenCollidersInTheSphereAreConsidered) {
    for (int i = 0; i < 12; ++i)
        Enemy("Guard" + std::to_string(i),
              {static_cast<float>(i % 4) * 1.5f - 2, 1, static_cast<float>(i / 4) * 1.5f - 2});
    Detector().TryAddDetected(scene.Agent("Thief", {0, 1, 40}, "Player"));
    machine->Evaluate();
    ASSERT_EQ(detected, Current());
    // Called directly, without stepping frames, so the count does not depend on the detection
    // time.
    detected->SphereCasting();
    EXPECT_EQ(10u, alerted.size());
}

TEST_F(SecurityCameraTest, TheRotationHandlingKeepsTheModelLookingAtTheDetector) {
    auto& data = camera->GetDataSet<SecurityCameraDataSet>();
    platform::SceneObject* target = platform::SceneObject::Create("Eye");
    target->GetTransform().SetPosition({10, 0, 0});
    data.SetCameraGO(model);
    data.SetDetectorGO(target);
    auto* turning =
        platform::SceneObject::Create("Turning")->AddComponent<QVSecurityCameraRotationHandling>();
    turning->CheckoutEnter(camera);
    Frames(1);
    // Both directions are read after the frame, because the model's spline controller is playing
    // and may have moved it.
    const Vector3 facing = model->GetTransform().Forward();
    const Vector3 toward =
        (target->GetTransform().Position() - model->GetTransform().Position()).Normalized();
    EXPECT_NEAR(0.0f, Vector3::Distance(toward, facing), 1e-4f);
}

}  // namespace
}  // namespace qv

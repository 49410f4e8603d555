/*
 * Drives movement and start-up states by hand on a single agent: each state is made on its own
 * object, its fields are filled in, it is entered, and the agent's data sets are read back. Tests
 * that need time step frames of 0.02 seconds between entry and the checks. Fields have to be set
 * before entry, and what one step leaves in the agent's data is still there for the next, so the
 * order of cases inside a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/movement/RodiMoveInputDataSet.h"
#include "framework/foundation/devtools/VDebug.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/input/Joystick.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AgentLocomotionStyleUsageData.h"
#include "game/possession/minds/MovementMinds.h"
#include "game/possession/minds/tests/MindsFixture.h"
#include "platform/io/Resources.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/DataAsset.h"
#include "platform/rendering/Renderer.h"

namespace qv {
namespace {

using platform::Quaternion;
using platform::Vector3;

// Gives the agent a move-input data set. It has to be on the manifest's object while the agent is
// being authored, because Input() looks the set up through the agent.
class MoveInputManifest : public platform::Cloneable<MoveInputManifest, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override { InstallData(main, input); }
    varnel::RodiMoveInputDataSet input;
};

class MovementMindsTest : public testing::MindsFixture {
  protected:
    MovementMindsTest() {
        agent = Walker("Runner", {0, 1, 0}, "Player",
                       [](AgentManifest& m) { m.GetSceneObject()->AddComponent<MoveInputManifest>(); });
        auto& speed = agent->GetDataSet<varnel::RodiNumericAttributeDataSet>("MoveSpeed");
        // The maximum is 10 but the current value is 4, so a velocity built from the maximum by
        // mistake would show up in the checks.
        speed.SetAll(10, 0);
        speed.SetCurrent(4);
        eye = platform::SceneObject::Create("Camera");
        // The tag makes this the main camera, the one that steering is measured against.
        eye->SetTag(platform::Camera::kMainCameraTag);
        eye->AddComponent<platform::Camera>();
    }
    varnel::RodiMovementDataSet& Movement() { return agent->GetDataSet<varnel::RodiMovementDataSet>(); }
    varnel::RodiMoveInputDataSet& Input() { return agent->GetDataSet<varnel::RodiMoveInputDataSet>(); }

    PooledAgent* agent = nullptr;
    platform::SceneObject* eye = nullptr;
};

// The cases run in order on one agent and each inherits the facing of the one before. The third
// expects (1, 0, 0) only because the second turned the agent that way and a zero move leaves the
// facing alone.
TEST_F(MovementMindsTest, TheJoystickSteersAlongTheCamerasGroundPlane) {
    auto* mind = Made<QVRodiMovementMind>("Mind");
    // The speed is found by key, so this key must match the name under which the fixture filled
    // the attribute.
    mind->_moveSpeed._installType = varnel::DataSetInstallType::Dictionary;
    mind->_moveSpeed._dictionaryKey = SceneKey("MoveSpeed");
    mind->CheckoutEnter(agent);
    const Quaternion north = Quaternion::LookRotation({0, 0, 1});
    // A known facing before the first case, so that "kept" has something definite to compare with.
    Movement().SetDesiredLookRotation(north);
    struct Case {
        const char* name;
        Vector3 cameraEuler;
        platform::Vector2 stick;
        Vector3 move;
        Vector3 facing;
    };
    const Case cases[] = {
        {"centred: nothing, the facing kept", {30, 0, 0}, {0, 0}, {0, 0, 0}, {0, 0, 1}},
        {"right", {30, 0, 0}, {64, 0}, {1, 0, 0}, {1, 0, 0}},
        {"camera straight down, up: forward is gone", {90, 0, 0}, {0, 64}, {0, 0, 0}, {1, 0, 0}},
        {"camera straight down, left: the right vector alone", {90, 0, 0}, {-64, 0}, {-1, 0, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eye->GetTransform().SetRotation(Quaternion::Euler(c.cameraEuler));
        // A drag of 64 is full deflection: 64 / 64 = 1, hence unit moves in the table. The
        // camera's 30 degree pitch must not shorten them.
        varnel::Joystick::Instance()->stick.Drag(c.stick, 1.0f);
        Frames(1);
        EXPECT_NEAR(0.0f, Vector3::Distance(c.move, Input().MoveInputPercentage()), 1e-4f);
        // Full deflection times the current speed of 4 gives 4 units a second.
        EXPECT_NEAR(0.0f, Vector3::Distance(c.move * 4.0f, Movement().DesiredMoveVelocity()), 1e-3f);
        EXPECT_NEAR(0.0f, Vector3::Distance(c.facing, Movement().DesiredLookRotation() * Vector3::forward),
                    1e-4f);
        EXPECT_NEAR(c.stick.x / 64.0f, Input().LookInputDirection().x, 1e-4f);
    }
    mind->CheckoutExit();
}

TEST_F(MovementMindsTest, AConstantPushMovesTheBodyEveryPhysicsStep) {
    auto* push = Made<ConstantlyMoveState>("Push");
    push->_moveDirection = {0, 0, 2};
    push->_moveSpeed = 3;
    push->CheckoutEnter(agent);
    Frames(10);
    push->CheckoutExit();
    Frames(5);
    // Direction 2 times speed 3 over ten steps of 0.02 is 1.2 units, with a tolerance of about one
    // step, 0.12. A normalised direction would give 0.6, and a body still moving after the exit
    // would add another 0.6, so either one fails.
    EXPECT_NEAR(10 * kFrame * 6.0f, Movement().Rigidbody()->Position().z, 6.0f * kFrame + 1e-3f)
        << "direction not normalised: 6 units a second for ten steps, then still";
}

TEST_F(MovementMindsTest, OnlyTheSecondVariantSetsTheStartingSkillAndStyle) {
    // The gated log writes only with the debug settings present.
    platform::Resources::Register(varnel::DebugSettings::kResourcePath,
                                  platform::DataAsset::Create<varnel::DebugSettings>());
    auto& skills = agent->GetDataSet<AbilityTypeDataSet>("Skill");
    auto& styles = agent->GetDataSet<AgentLocomotionStyleUsageData>("LocomotionStyle");
    for (int variant : {0, 1, 2}) {
        SCOPED_TRACE(variant);
        // The agent is shared by all three variants, so indices and log are reset; otherwise
        // variant 2 would see what variant 1 left behind.
        skills.SetCurrentSkillIndex(0);
        styles.SetCurrentLocomotionIndex(0);
        log.Clear();
        auto* ability = Made<AgentSkillOrderAbTestAbilitySelectionState>("Ability");
        ability->_skillOrder = SkillOrderField(varnel::VariableFieldOptions::Direct, variant);
        ability->_skillIndexOnEnter = 3;
        auto* style = Made<AgentSkillOrderAbTestStyleSelectionState>("Style");
        style->_skillOrder = SkillOrderField(varnel::VariableFieldOptions::Direct, variant);
        style->_styleIndexOnEnter = 5;
        ability->CheckoutEnter(agent);
        style->CheckoutEnter(agent);
        EXPECT_EQ(variant == 1 ? 3 : 0, skills.CurrentSkillIndex());
        EXPECT_EQ(variant == 1 ? 5 : 0, styles.CurrentLocomotionIndex());
        // The ability state is entered first, so its line comes first. The other variants must
        // leave the log empty as well as the indices at 0.
        const std::vector<std::string> lines =
            variant == 1 ? std::vector<std::string>{agent->Name() + "'s current skill index changed to : 3",
                                                    agent->Name() + "'s current style index changed to : 5"}
                         : std::vector<std::string>{};
        EXPECT_EQ(lines, log.Messages());
    }
}

TEST_F(MovementMindsTest, TheDefaultVariantFieldReadsZeroWithoutItsBlackboard) {
    auto* ability = Made<AgentSkillOrderAbTestAbilitySelectionState>("Ability");
    // Only the key is given and no blackboard holds a value for it. The index stays at 0 instead
    // of becoming 2, so the field did not read as variant 1.
    ability->_skillOrder.Key = SceneKey<varnel::intCVK>("SkillOrder");
    ability->_skillIndexOnEnter = 2;
    ability->CheckoutEnter(agent);
    EXPECT_EQ(0, agent->GetDataSet<AbilityTypeDataSet>("Skill").CurrentSkillIndex());
}

TEST_F(MovementMindsTest, TheSimpleTargeterInstallsItsActorThenItsFlag) {
    auto* board = platform::SceneObject::Create("Board")->AddComponent<varnel::ConfigurableBlackboard>();
    auto* vbo = platform::SceneObject::Create("VBO")->AddComponent<SimpleTargeterCharacterVBO>();
    auto* actorKey = SceneKey<varnel::ActorCVK>("MainTarget");
    auto* flagKey = SceneKey<varnel::boolCVK>("HasMainTarget");
    vbo->_mainTargetActor.Key = actorKey;
    vbo->_hasMainTargetActor.Key = flagKey;
    // The board starts without either key, so finding both afterwards shows that the overrides
    // added them.
    vbo->ApplyOverrides(*board);
    EXPECT_TRUE(board->HasKey(*actorKey));
    EXPECT_TRUE(board->HasKey(*flagKey));
}

}  // namespace
}  // namespace qv

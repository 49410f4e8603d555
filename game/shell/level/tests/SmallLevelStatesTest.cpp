/*
 * Tests a set of small, independent level states, mostly by entering and leaving them by hand and
 * comparing the world before, between and after. Several of them remember a value on entry and put
 * it back on exit, so tests start from unusual values or change them in between to tell
 * remembering from resetting. Others edit detection data, send a delayed panel request, or set a
 * camera flag. The last two tests cover components that work without being entered: a trigger that
 * costs health and a keeper that copies lighting settings in both directions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/events/PanelSignalContainers.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/meta/UIManager.h"
#include "game/shell/level/SmallLevelStates.h"
#include "game/shell/tests/AttributeManifest.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

class SmallLevelStatesTest : public testing::LevelFlowWorld {
  protected:
    // A plain main carrying the state.
    template <class S>
    static std::pair<QVMain*, S*> WithState(const char* name) {
        QVMain* main = Main(name);
        return {main, main->GetSceneObject()->template AddComponent<S>()};
    }
};

TEST_F(SmallLevelStatesTest, TheJoystickToggleRestoresThePanelAsItWasBeforeTheEntry) {
    auto* ui = SceneObject::Create("UI")->AddComponent<UIManager>();
    ui->_joystickPanel = SceneObject::Create("Joystick");
    Authored()._uiManager = ui;
    MakeFlow();
    auto [main, state] = WithState<QVToggleJoystickPanelState>("Toggler");
    state->_setActive = false;
    state->_returnDefaultOnExit = true;
    // Tries both starting values: with the panel open at first, the exit must reopen it; with it
    // closed, the exit must leave it closed.
    for (bool before : {true, false}) {
        ui->ToggleJoystickPanel(before);
        state->CheckoutEnter(main);
        EXPECT_FALSE(ui->IsJoystickPanelActive());
        state->CheckoutExit();
        EXPECT_EQ(before, ui->IsJoystickPanelActive());
    }
}

TEST_F(SmallLevelStatesTest, ProximityStatesReplaceTheHostileTagsAndForgetThePlayer) {
    QVMain* player = Main("Player");
    Group("Players").Add(*player);
    SceneObject* object = SceneObject::Create("Agent");
    // Kept inactive until the manifest has its tags, so that the data is installed with them.
    object->SetActive(false);
    QVMain* agent = object->AddComponent<QVMain>();
    agent->_useDataSets = true;
    // Gives the agent just the two data sets that the states under test work on.
    struct Manifest : platform::Cloneable<Manifest, varnel::MBDataSetManifest> {
        void OnInstallManifestData(varnel::IMainBehaviour& main) override {
            InstallData(main, detection);
            InstallData(main, targeting);
        }
        AgentProximityHostileDetectionData detection;
        AgentTargetingDataSet targeting;
    };
    auto* manifest = object->AddComponent<Manifest>();
    manifest->detection._hostileTags = {"Old"};
    object->SetActive(true);
    agent->InitializeIfNot();
    auto& detection = agent->GetDataSet<AgentProximityHostileDetectionData>();
    auto& targeting = agent->GetDataSet<AgentTargetingDataSet>();
    // The set was filled from the authored tag list during installation; the test never writes to
    // it directly.
    EXPECT_TRUE(detection.HostileTagSet().contains("Old"));

    auto* tags = object->AddComponent<QVSetProximityDetectionTagsState>();
    tags->_hostileTags = {"Player", "Ally"};
    tags->CheckoutEnter(agent);
    // List and set hold the same tags in two forms, so both must be replaced. The size check
    // catches an old tag left beside the new ones.
    EXPECT_EQ((std::vector<std::string>{"Player", "Ally"}), detection.HostileTags());
    EXPECT_FALSE(detection.HostileTagSet().contains("Old"));
    EXPECT_EQ(2u, detection.HostileTagSet().size());

    QVMain* other = Main("Other");
    // The player is put in both the list and the set, next to another main that has to survive the
    // removal.
    detection.DetectedMainList() = {other, player};
    detection.DetectedMainSet() = {other, player};
    targeting.SetCurrentTarget(player);
    auto* forget = object->AddComponent<QVRemovePlayerFromProximityDetectionState>();
    forget->CheckoutEnter(agent);
    EXPECT_EQ(std::vector<varnel::IMainBehaviour*>{other}, detection.DetectedMainList());
    EXPECT_FALSE(detection.DetectedMainSet().contains(player));
    // The target is cleared because it was the player; the second entry below shows that any other
    // target is kept.
    EXPECT_EQ(nullptr, targeting.CurrentTarget());
    // Leaves the state first so that it can be entered again, this time with a target that is not
    // the player.
    forget->CheckoutExit();
    targeting.SetCurrentTarget(other);
    forget->CheckoutEnter(agent);
    EXPECT_EQ(other, targeting.CurrentTarget());
}

TEST_F(SmallLevelStatesTest, TheTrailSizeAndGroupStatesUndoOnExitWhatTheirEntryDid) {
    auto [main, trailState] = WithState<QVReduceBlobParticleTrailState>("Blob");
    auto* trail = main->GetSceneObject()->AddComponent<platform::ParticleSystem>();
    trail->SetStartLifetime(2.0f);
    // The state is handed the particle system and the shorter lifetime before entry; it has to
    // note the original 2.0 by itself.
    trailState->BlobTrail = trail;
    trailState->TrailLifeTimeOnAirborne = 0.3f;
    trailState->CheckoutEnter(main);
    EXPECT_FLOAT_EQ(0.3f, trail->StartLifetime());
    trailState->CheckoutExit();
    EXPECT_FLOAT_EQ(2.0f, trail->StartLifetime());

    auto* size = main->GetSceneObject()->AddComponent<QVOnEnterMultiplySizeState>();
    size->_transform = main->GetTransform();
    size->_factor = 2.0f;
    main->GetTransform()->SetLocalScale({1, 2, 3});
    size->CheckoutEnter(main);
    EXPECT_EQ(Vector3(2, 4, 6), main->GetTransform()->LocalScale());
    // Something else changes the scale before the exit. The state must restore the remembered {1,
    // 2, 3}; dividing the present scale by the factor would give {4.5, 4.5, 4.5}.
    main->GetTransform()->SetLocalScale({9, 9, 9});
    size->CheckoutExit();
    EXPECT_EQ(Vector3(1, 2, 3), main->GetTransform()->LocalScale());

    auto* join = main->GetSceneObject()->AddComponent<QVOnEnterAddToUniqueList>();
    join->_listKey = varnel::VarField<varnel::GenericKeyCVK, platform::Ref<varnel::GenericKey>>(
        platform::Ref<varnel::GenericKey>(Key("Chasers")));
    // The first round joins and leaves again. The next one stays in the group on exit, so the
    // third entry meets an existing membership and the count must still be 1.
    join->_removeOnExit = true;
    join->CheckoutEnter(main);
    join->CheckoutExit();
    join->_removeOnExit = false;
    join->CheckoutEnter(main);
    join->CheckoutExit();
    join->CheckoutEnter(main);
    EXPECT_EQ(1u, Group("Chasers").MainList().size());
    auto* leave = main->GetSceneObject()->AddComponent<QVOnExitRemoveFromUniqueList>();
    // Uses the same key, so this state acts on the group that the main is in from the steps above.
    leave->_listKey = join->_listKey;
    // The mirror image of the state before: entry takes the main out, and the exit puts it back.
    leave->_addOnExit = true;
    leave->CheckoutEnter(main);
    EXPECT_FALSE(Group("Chasers").Contains(*main));
    leave->CheckoutExit();
    EXPECT_TRUE(Group("Chasers").Contains(*main));
}

TEST_F(SmallLevelStatesTest, TheGroundedStateSetsTheStateDrivenCamerasBool) {
    SceneObject* rig = SceneObject::Create("Rig");
    // The state is given no reference to the rig, so the camera and its animator have to exist in
    // the scene before it is entered.
    rig->AddComponent<platform::StateDrivenCamera>();
    auto* animator = rig->AddComponent<platform::Animator>();
    auto [main, state] = WithState<QVHandleCameraGroundedCondition>("Player");
    Step();
    state->CheckoutEnter(main);
    EXPECT_TRUE(animator->GetBool("Grounded"));
}

TEST_F(SmallLevelStatesTest, TheGameplayPanelClosesAfterItsDelayUnlessLeftFirst) {
    auto* request = Event<varnel::PanelRequestSignalContainer>("CloseRequest");
    auto* key = platform::DataAsset::Create<varnel::UIPanelKey>("Gameplay");
    // Collects each request with its arguments, so the test can check both how many were sent and
    // what they ask for.
    std::vector<varnel::PanelRequestArg> requests;
    platform::LifetimeToken owner;
    request->Register(platform::Delegate<void(varnel::PanelRequestArg)>::FromLambda(
        &owner, "close", [&](varnel::PanelRequestArg arg) { requests.push_back(arg); }));
    auto [main, state] = WithState<QVGameplayPanelHandling>("Panel");
    state->_closeRequest = request;
    state->_gameplayKey = key;
    state->_timeToClose = 0.5f;
    state->CheckoutEnter(main);
    // Four steps of 0.1 reach 0.4, short of the 0.5 delay, and then the state is left.
    Step(4, 0.1f);
    state->CheckoutExit();
    // Another 0.5 passes outside the state, 0.9 in all, and still no request may be sent.
    Step(5, 0.1f);
    EXPECT_TRUE(requests.empty());
    state->CheckoutEnter(main);
    // The delay starts afresh on re-entry: 0.4 sends nothing, and two more steps reach 0.6 and
    // send exactly one request. Stopping at 0.4 and 0.6 keeps the test clear of rounding at 0.5
    // itself.
    Step(4, 0.1f);
    EXPECT_TRUE(requests.empty());
    Step(2, 0.1f);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(key, requests[0].PanelKey.Get());
    EXPECT_TRUE(requests[0].WaitForOtherPanelDisappear);
    EXPECT_FALSE(requests[0].OtherClosesImmediately);
}

TEST_F(SmallLevelStatesTest, TheLevelBoundCosts500HealthPerPlayerEntryAndIgnoresOthers) {
    auto* bound = SceneObject::Create("Bound")->AddComponent<QVOutLevelTriggerDamage>();
    QVMain* player = testing::MainWithAttributes(
        "Player", [](testing::AttributeManifest& m) { m.Set("Health", 1000, 1000); });
    // The scene tag is what sets this object apart from the agent, which has the same health but
    // no tag.
    player->GetSceneObject()->SetTag("Player");
    auto* body = player->GetSceneObject()->AddComponent<platform::BoxCollider>();
    QVMain* agent = testing::MainWithAttributes(
        "Agent", [](testing::AttributeManifest& m) { m.Set("Health", 1000, 1000); });
    // The untagged agent enters first and must neither lose health nor add a message to the log.
    bound->OnTriggerEnter(*agent->GetSceneObject()->AddComponent<platform::BoxCollider>());
    bound->OnTriggerEnter(*body);
    bound->OnTriggerEnter(*body);
    // The first two entries take 1000 down to 500 and then to 0. The third finds nothing left, and
    // health must stay at 0 instead of going to -500.
    bound->OnTriggerEnter(*body);
    EXPECT_FLOAT_EQ(0.0f, player->GetDataSet<varnel::RodiNumericAttributeDataSet>("Health").Current());
    EXPECT_FLOAT_EQ(1000.0f, agent->GetDataSet<varnel::RodiNumericAttributeDataSet>("Health").Current());
    // All three entries are logged, the one that cost nothing included.
    EXPECT_EQ(std::vector<std::string>(3, "collided with" + player->GetTransform()->ToString()),
              log.Messages());

    // Tagged as a player but without a health attribute: the trigger has to warn once instead of
    // failing on the missing data.
    QVMain* frail = Main("Frail");
    frail->GetSceneObject()->SetTag("Player");
    bound->OnTriggerEnter(*frail->GetSceneObject()->AddComponent<platform::BoxCollider>());
    EXPECT_EQ(std::vector<std::string>{QVOutLevelTriggerDamage::kNoHealth}, log.Warnings());
}

TEST_F(SmallLevelStatesTest, ALightingKeeperWritesAllThirteenSettingsOrOnlyTheConfigurationsFive) {
    auto* sky = platform::DataAsset::Create<platform::Material>("Sky");
    // A reference to the live settings, so the checks below see later writes without fetching them
    // again.
    platform::RenderSettingsData& settings = platform::RenderSettings::Current();
    SceneObject* object = SceneObject::Create("Lighting");
    // Inactive until its fields are set, because the keeper applies them as soon as the object
    // wakes.
    object->SetActive(false);
    auto* keeper = object->AddComponent<LevelLightingKeeper>();
    keeper->AmbientLight = platform::Color(0.1f, 0.2f, 0.3f, 1);
    keeper->GroundColor = platform::Color(0.4f, 0.4f, 0.4f, 1);
    keeper->Skybox = sky;
    keeper->Fog = true;
    keeper->FogMode = platform::FogMode::Linear;
    keeper->FogEndDistance = 80.0f;
    object->SetActive(true);  // applied when the object wakes
    EXPECT_EQ(keeper->AmbientLight, settings.ambientLight);
    EXPECT_EQ(keeper->GroundColor, settings.ambientGroundColor);
    EXPECT_EQ(sky, settings.skybox.Get());
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(platform::FogMode::Linear, settings.fogMode);
    EXPECT_FLOAT_EQ(80.0f, settings.fogEndDistance);

    auto* configuration =
        platform::DataAsset::Create<LightConfiguration>("Config", [](LightConfiguration& c) {
            c.AmbientLight = platform::Color(1, 0, 0, 1);
            // Differs from the colour in the live settings, to show that applying a configuration
            // leaves the shadow colour alone.
            c.RealtimeShadowColor = platform::Color(0, 1, 0, 1);
            c.AmbientIntensity = 0.5f;
            c.Fog = false;
            c.AmbientMode = platform::AmbientMode::Flat;
        });
    // Taken before the configuration is applied, for comparison afterwards.
    const platform::Color shadow = settings.subtractiveShadowColor;
    keeper->LightConfiguration = configuration;
    keeper->UseConfiguration = true;
    // Applied by hand, since the object is already awake and changing the fields does not touch
    // the settings.
    keeper->SetLightingData();
    EXPECT_EQ(platform::Color(1, 0, 0, 1), settings.ambientLight);
    EXPECT_FLOAT_EQ(0.5f, settings.ambientIntensity);
    EXPECT_FALSE(settings.fog);
    EXPECT_EQ(platform::AmbientMode::Flat, settings.ambientMode);
    // The configuration has no skybox, and its empty value replaces the keeper's sky rather than
    // being skipped. Together with the four settings checked above, this makes the five.
    EXPECT_EQ(nullptr, settings.skybox.Get());
    EXPECT_EQ(shadow, settings.subtractiveShadowColor);
    // Ground colour and fog mode keep what the keeper wrote when it woke, as they are not among
    // the five.
    EXPECT_EQ(keeper->GroundColor, settings.ambientGroundColor);
    EXPECT_EQ(platform::FogMode::Linear, settings.fogMode);

    // Refreshing runs the other way, from the live settings into the stored ones. It takes in the
    // shadow colour too, although applying the configuration does not write it.
    settings.subtractiveShadowColor = platform::Color(0, 0, 1, 1);
    keeper->RefreshLightingData();
    EXPECT_EQ(platform::Color(0, 0, 1, 1), configuration->RealtimeShadowColor);
    // With the configuration switched off, the same call stores into the keeper's own fields.
    keeper->UseConfiguration = false;
    keeper->RefreshLightingData();
    EXPECT_EQ(platform::Color(0, 0, 1, 1), keeper->RealtimeShadowColor);
    // The keeper now holds the red that the configuration had put into the live settings, in place
    // of its own {0.1, 0.2, 0.3}.
    EXPECT_EQ(platform::Color(1, 0, 0, 1), keeper->AmbientLight);
}

}  // namespace
}  // namespace qv

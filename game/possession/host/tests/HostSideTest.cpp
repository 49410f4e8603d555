/*
 * Checks what happens on the side of the agent that is possessed or that carries an object. One
 * part covers the branch between occupied, mind-controlled and normal behaviour, including
 * hand-offs between hosts; another covers what occupation does to disables, dying, facing, tag,
 * layer and skin; the last covers how a grab changes targeting tags, style and ability modes. The
 * tests set data sets directly and enter states by hand. Rows of a case table often run on the
 * same agent, so a row may start from what the one before it left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiLivingDataSet.h"
#include "framework/detection/TagContainer.h"
#include "framework/mains/input/Joystick.h"
#include "framework/variables/FloatCVK.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVAttributes.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/possession/host/HostSideStates.h"
#include "game/possession/host/tests/PossessionFixture.h"
#include "platform/core/Boxed.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Template.h"
#include "platform/rendering/Renderer.h"

namespace qv {
namespace {

using platform::Vector3;

// Used only if no layer is called "Player" yet. The checks compare with this number, so a layer
// already named so must have it too.
constexpr int kPlayerLayer = 12;

class HostSideTest : public testing::PossessionTest {
  protected:
    HostSideTest() {
        // A negative index means an unknown name. Testing first leaves a name that is already in
        // the static table alone.
        if (platform::LayerMask::NameToLayer("Player") < 0)
            platform::LayerMask::SetLayerName(kPlayerLayer, "Player");
        if (platform::LayerMask::NameToLayer("Body") < 0)
            platform::LayerMask::SetLayerName(kBodyLayer, "Body");
        // The follower carries the mind-control manifest because the branch test needs an agent
        // that can be both occupied and controlled.
        follower = scene.Agent("Follower", {6, 0.5f, 0}, "Enemy", [](AgentManifest& m) {
            m.GetSceneObject()->AddComponent<MindControllableAIManifest>();
        });
    }
    MindControllableDataSet& Controllable() { return follower->GetDataSet<MindControllableDataSet>(); }
    // A host branch of the three children, entered with `agent`; it begins in the normal child.
    static AgentOccupiedBranchState* EnteredBranch(PooledAgent* agent, varnel::EmptyState* occupied,
                                                   varnel::EmptyState* controlled,
                                                   varnel::EmptyState* normal) {
        // The children are assigned before the branch is initialized and entered. The normal child
        // serves both as the initial state and as the target for an agent neither occupied nor
        // controlled.
        auto* branch = Made<AgentOccupiedBranchState>("Branch");
        branch->_initial.MonoState = normal;
        branch->_occupied.MonoState = occupied;
        branch->_mindControlled.MonoState = controlled;
        branch->_notOccupied.MonoState = normal;
        branch->Initialize(nullptr);
        branch->CheckoutEnter(agent);
        return branch;
    }

    PooledAgent* follower = nullptr;
};

TEST_F(HostSideTest, TheBranchRunsOccupiedFirstThenMindControlledThenNormal) {
    auto* occupied = Made<varnel::EmptyState>("Occupied");
    auto* controlled = Made<varnel::EmptyState>("Controlled");
    auto* normal = Made<varnel::EmptyState>("Normal");
    AgentOccupiedBranchState* branch = EnteredBranch(follower, occupied, controlled, normal);
    EXPECT_TRUE(normal->IsRunning());
    struct Case {
        bool occupied;
        bool controlled;
        varnel::EmptyState* runs;
    };
    // The rows form a path, each starting in the child the last one ended in: normal, controlled,
    // occupied, controlled, occupied, normal. The second row sets both flags and shows that
    // occupation wins.
    const Case cases[] = {{false, true, controlled},
                          {true, true, occupied},
                          {false, true, controlled},
                          {true, false, occupied},
                          {false, false, normal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs->GetSceneObject()->Name());
        follower->GetDataSet<AgentConditionData>().SetOccupied(c.occupied);
        Controllable().SetIsMindControlled(c.controlled);
        // The flags only change data; the branch needs a frame to move to another child.
        Step();
        EXPECT_TRUE(c.runs->IsRunning());
        // Cast to the interface so that both sides are pointers of one type; the address of a base
        // part can differ from that of the whole object.
        EXPECT_EQ(static_cast<varnel::IActorState*>(c.runs), branch->CurrentState());
    }
    // Leaving the branch must also leave the child that is running in it.
    branch->CheckoutExit();
    EXPECT_FALSE(normal->IsRunning());
}

// The player in host A takes host B (as the inhale does: B is tagged, then made the host), and a
// listener of that hand-off asks for a change of its own. The change asked last stands, and a host
// carries "Occupied" and runs its occupied child exactly while it is the player's host.
TEST_F(HostSideTest, AHostTakenFromAnotherHostIsOccupiedAloneWhateverTheHandOffsListenerAsks) {
    struct Host {
        PooledAgent* agent;
        varnel::EmptyState* occupied;
    };
    std::vector<Host> hosts;
    for (PooledAgent* agent : {hostA, hostB}) {
        const std::string name = agent->GetSceneObject()->Name();
        auto* occupied = Made<varnel::EmptyState>(name + "Occupied");
        auto* normal = Made<varnel::EmptyState>(name + "Normal");
        // No host is mind-controlled in this test, so the normal child fills that place as well.
        EnteredBranch(agent, occupied, normal, normal);
        hosts.push_back({agent, occupied});
    }
    // The occupied flag is set before the host is changed, so listeners of the change already see
    // the new host as occupied.
    auto take = [this](PooledAgent* agent) {
        agent->GetDataSet<AgentConditionData>().SetOccupied(true);
        Player().SetHostMain(agent);
    };
    struct Case {
        const char* name;
        std::function<void()> ask;  // from the hand-off's listener, none for a plain hand-off
        PooledAgent* host;
        bool bDies;
    };
    // In the second row the kill leaves the player without a host, and B is marked to die. In the
    // third, A becomes the host again after B has been killed, so B's mark and A's occupation must
    // both hold.
    const Case cases[] = {
        {"a plain hand-off", nullptr, hostB, false},
        {"the listener kills the new host", [this] { Player().KillHostIfExists(); }, nullptr, true},
        {"the listener kills the new host and takes the old one again",
         [&] {
             Player().KillHostIfExists();
             take(hostA);
         },
         hostA, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        take(hostA);
        // Lets A's branch reach its occupied child, so that the hand-off really starts from a
        // running host.
        Step();
        ASSERT_TRUE(hosts[0].occupied->IsRunning());
        std::function<void()> ask = c.ask;
        Player().onMainHostChanged().Add(
            &token, "ask", [&ask](varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour*) {
                // The request is emptied before it is called. It changes the host itself and so
                // can bring this listener in again; a request still in place would then repeat
                // without end. For the plain hand-off it is empty from the start and nothing is
                // called.
                if (auto once = std::exchange(ask, nullptr)) once();
            });
        take(hostB);
        // Removed before the frame is stepped and before the local request it refers to goes out
        // of scope. The listener therefore has to be called within the hand-off itself.
        Player().onMainHostChanged().Remove(&token, "ask");
        Step();
        EXPECT_EQ(Player().HostMain(), c.host);
        EXPECT_EQ(hostB->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger, c.bDies);
        for (const Host& host : hosts) {
            SCOPED_TRACE(host.agent->GetSceneObject()->Name());
            // Compared for both hosts, so this checks that the player's host is occupied and also
            // that the other one is not. In the second row neither equals null, and both must be
            // free.
            EXPECT_EQ(host.agent->GetDataSet<AgentConditionData>().Occupied(), host.agent == c.host);
            EXPECT_EQ(host.occupied->IsRunning(), host.agent == c.host);
        }
        // The next case starts outside any host, with nobody dying.
        Player().SetHostMain(nullptr);
        for (const Host& host : hosts) {
            host.agent->GetDataSet<AgentConditionData>().SetOccupied(false);
            host.agent->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger = false;
        }
    }
    // One check for all the rows: none of the nested changes may have logged an error.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(HostSideTest, AnOccupiedHostIsFreedOfItsDisableAndCountsAsThePlayer) {
    auto& receiver = hostA->GetDataSet<varnel::RodiDisableReceiverDataSet>();
    // An active disable has to be there before entering, or the null check after it would prove
    // nothing.
    receiver.SetActiveDisablePrefab(platform::Template::Create("Stun"));
    auto* normalDying = Made<varnel::EmptyState>("NormalDying");
    auto* ownDying = Made<varnel::EmptyState>("OwnDying");
    auto& living = hostA->GetDataSet<varnel::RodiLivingDataSet>();
    struct Case {
        const char* hostTag;
        varnel::MonoStateComponent* dying;
    };
    // A host with none of the listed tags keeps its own dying state, while one with "Special" is
    // switched to the normal one.
    const Case cases[] = {{"Plain", ownDying}, {"Special", normalDying}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostTag);
        // Set again for every row, since leaving the state does not bring the own dying check
        // back.
        living.SetDyingCheck(ownDying);
        // This tag goes to the agent's set of tags, which is separate from the single tag of its
        // scene object checked below.
        hostA->AddTag(c.hostTag);
        auto* mind = Made<QVAgentMindOccupied>("Occupied");
        // The host does not carry "Boss" in either row, so the second row also shows that one
        // matching tag of the list is enough.
        mind->_tagsSwitchingNormalDyingAfterOccupied = {SceneKey("Boss"), SceneKey("Special")};
        mind->_normalDyingStateForSpecialEnemyTag = normalDying;
        mind->CheckoutEnter(hostA);
        EXPECT_EQ(nullptr, receiver.ActiveDisablePrefab());
        EXPECT_EQ(c.dying, living.DyingCheck());
        EXPECT_EQ("Player", hostA->GetSceneObject()->Tag());
        EXPECT_EQ(kPlayerLayer, hostA->GetSceneObject()->Layer());
        mind->CheckoutExit();
        EXPECT_EQ("Player", hostA->GetSceneObject()->Tag()) << "leaving keeps tag and layer";
        EXPECT_EQ(c.dying, living.DyingCheck());
        hostA->RemoveTag(c.hostTag);
    }
}

TEST_F(HostSideTest, TheOccupiedHostFacesItsInputUnlessBusyOrWithoutInput) {
    platform::SceneObject* eye = platform::SceneObject::Create("Camera");
    // The main camera is found by this tag. The object is not turned, so its view runs along +z
    // and its right along +x: stick directions equal world directions.
    eye->SetTag(platform::Camera::kMainCameraTag);
    eye->AddComponent<platform::Camera>();
    auto* mind = Made<QVAgentMindOccupied>("Occupied");
    mind->CheckoutEnter(hostA);
    auto& movement = hostA->GetDataSet<varnel::RodiMovementDataSet>();
    auto& usage = QVAttributes::GetBaseBodyAbilityUsage(*hostA);
    struct Case {
        const char* name;
        platform::Vector2 stick;
        bool busy;
        Vector3 facing;
    };
    // Order matters: the second and third rows expect the facing the first one set. The last two
    // use the same stick, so only the busy flag can explain the different results.
    const Case cases[] = {{"right", {64, 0}, false, {1, 0, 0}},
                          {"no input keeps the facing", {0, 0}, false, {1, 0, 0}},
                          {"busy keeps the facing", {0, 64}, true, {1, 0, 0}},
                          {"up", {0, 64}, false, {0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        usage.SetIsBusyUsingAbility(c.busy);
        varnel::Joystick::Instance()->stick.Drag(c.stick, 1.0f);
        Step();
        // Compares the directions the rotations give, not the quaternions, because a quaternion
        // and its negative stand for the same rotation.
        EXPECT_NEAR(0.0f, Vector3::Distance(c.facing, movement.DesiredLookRotation() * Vector3::forward),
                    1e-5f);
    }
    // The last row drags the stick up by 64, and this shows that such a drag amounts to a full
    // move of 1 along z.
    EXPECT_NEAR(1.0f, hostA->GetDataSet<AgentPlayerInputData>().MoveInput().z, 1e-5f);
}

TEST_F(HostSideTest, TheTagAndLayerSwapGivesTheOwnBackOnLeaving) {
    // Unlike the occupied mind, which leaves "Player" on the host, this state has to restore both
    // tag and layer when it is left.
    auto* swap = Made<QVOccupiedLayerAndTagHandleState>("Swap");
    swap->CheckoutEnter(hostA);
    EXPECT_EQ("Player", hostA->GetSceneObject()->Tag());
    EXPECT_EQ(kPlayerLayer, hostA->GetSceneObject()->Layer());
    swap->CheckoutExit();
    EXPECT_EQ("Enemy", hostA->GetSceneObject()->Tag());
    EXPECT_EQ(kBodyLayer, hostA->GetSceneObject()->Layer());
}

class OccupiedSkinTest : public HostSideTest {
  protected:
    // The model has two skins under it, each marked with the "Skin" tag and listed in the
    // humanoid's renderers. It becomes the host's character instance before any test enters the
    // effects state.
    OccupiedSkinTest() {
        platform::SceneObject* model = platform::SceneObject::Create("Model");
        model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
        auto* humanoid = model->AddComponent<QVHumanoidCharacter>();
        for (const char* name : {"Body", "Head"}) {
            auto* skin = platform::SceneObject::Create(name, &model->GetTransform())
                             ->AddComponent<platform::MeshRenderer>();
            skin->GetSceneObject()->AddComponent<varnel::TagDefiner>()->SetTag("Skin");
            humanoid->_renderers.push_back(skin);
            skins.push_back(skin);
        }
        // Different names and counts, two materials against one, so that materials returned to the
        // wrong renderer or slot would show.
        skins[0]->materials = {Material("BodyA"), Material("BodyB")};
        skins[1]->materials = {Material("Head")};
        hostA->GetDataSet<CharacterDataSet>().SetCharacterInstance(model);
        effects = Made<QVAgentOccupiedMaterialEffects>("Skin");
        effects->_skinChangeMaterial = Material("Occupied");
        effects->_skinChangingTags = {SceneKey("Changes")};
    }
    static platform::Material* Material(const std::string& name) {
        return platform::DataAsset::Create<platform::Material>(name);
    }
    std::vector<std::string> Names(int i) const {
        std::vector<std::string> names;
        for (const auto& material : skins[i]->materials) names.push_back(material->Name());
        return names;
    }

    std::vector<platform::MeshRenderer*> skins;
    QVAgentOccupiedMaterialEffects* effects = nullptr;
};

TEST_F(OccupiedSkinTest, EachSkinRendererGetsItsOwnMaterialsBack) {
    hostA->AddTag("Changes");
    effects->CheckoutEnter(hostA);
    // Every slot is replaced and the number of slots stays the same, two on the body and one on
    // the head.
    EXPECT_EQ((std::vector<std::string>{"Occupied", "Occupied"}), Names(0));
    EXPECT_EQ(std::vector<std::string>{"Occupied"}, Names(1));
    effects->CheckoutExit();
    EXPECT_EQ((std::vector<std::string>{"BodyA", "BodyB"}), Names(0));
    EXPECT_EQ(std::vector<std::string>{"Head"}, Names(1));
}

TEST_F(OccupiedSkinTest, AHostWithoutASkinTagKeepsItsMaterials) {
    effects->CheckoutEnter(hostA);
    EXPECT_EQ(std::vector<std::string>{"Head"}, Names(1));
    // Changed while the state is entered. A state that gave back materials without having replaced
    // any would put "Head" here on leaving.
    skins[1]->materials = {Material("Changed")};
    effects->CheckoutExit();
    EXPECT_EQ(std::vector<std::string>{"Changed"}, Names(1));
}

TEST_F(OccupiedSkinTest, AfterTheLevelEndedTheHostKeepsItsOccupiedSkin) {
    // The end is set before entering, and the skin changes all the same; only the return of the
    // own materials is left out.
    LevelFlow().SetIsEnded(true);
    hostA->AddTag("Changes");
    effects->CheckoutEnter(hostA);
    effects->CheckoutExit();
    EXPECT_EQ(std::vector<std::string>{"Occupied"}, Names(1));
}

class GrabModesTest : public HostSideTest {
  protected:
    GrabModesTest() {
        grabber = scene.Agent("Grabber", {0, 0.5f, 5}, "Enemy", [](AgentManifest& m) {
            m.GetSceneObject()->AddComponent<ObjectGrabberAndThrowerManifest>();
        });
        auto* board = grabber->GetComponent<varnel::ConfigurableBlackboard>();
        styleKey = SceneKey<varnel::stringCVK>("Style");
        // Boxed as a std::string because that is the type the style is read back as; a bare
        // literal would box a character pointer.
        board->SetValueOrCreateNewAndSet(*styleKey, platform::Boxed(std::string("LocomotionStyle")));
    }
    ObjectGrabberDataSet& Grabber() { return grabber->GetDataSet<ObjectGrabberDataSet>(); }
    AbilityUsageDataSet& Base() { return QVAttributes::GetBaseBodyAbilityUsage(*grabber); }
    // The upper body has a usage record of its own, apart from the base body's, so each can be
    // busy and hold a mode separately.
    AbilityUsageDataSet& Upper() { return grabber->GetDataSet<AbilityUsageDataSet>("UpperBody"); }
    std::string Style() {
        return grabber->GetComponent<varnel::ConfigurableBlackboard>()->Get<std::string>(*styleKey)->Value();
    }

    PooledAgent* grabber = nullptr;
    varnel::stringCVK* styleKey = nullptr;
};

TEST_F(GrabModesTest, TheTargetingTagsFollowTheGrabbedObject) {
    auto* control = Made<QVAgentTargetingTagControl>("Tags");
    control->_targetingTagsWhenGrabbedObject = {SceneKey("Thrown")};
    control->_targetingTagsWhenNotGrabbedObject = {SceneKey("Near"), SceneKey("Seen")};
    control->CheckoutEnter(grabber);
    auto& targeting = grabber->GetDataSet<AgentTargetingDataSet>();
    // The state reacts to a change of the grabbed object, so the agent's tags stay as they were
    // until the first grab.
    EXPECT_TRUE(targeting.MustExistTagsOnTarget().empty()) << "nothing applied on entering";
    Grabber().SetGrabbedObject(hostB);
    // The whole set is compared, here and after the release, so the tags of the other situation
    // must be gone and not merely joined by new ones.
    EXPECT_EQ((TagSet{"Thrown"}), targeting.MustExistTagsOnTarget());
    Grabber().SetGrabbedObject(nullptr);
    EXPECT_EQ((TagSet{"Near", "Seen"}), targeting.MustExistTagsOnTarget());
}

TEST_F(GrabModesTest, AGrabSwitchesStyleAndModesAtOnceOrWhenTheBusyBodyFrees) {
    auto* control = Made<QVAgentInteractionStyleAndAbilityModeControl>("Modes");
    control->_locomotionMode.Key = styleKey;
    control->CheckoutEnter(grabber);
    // Neither body is busy yet, so the style and both modes have to switch within this call.
    Grabber().SetGrabbedObject(hostB);
    EXPECT_EQ("InteractionStyle", Style());
    EXPECT_EQ("Interaction", Base().AbilityMode());
    EXPECT_EQ("Interaction", Upper().AbilityMode());

    struct Case {
        const char* name;
        bool baseBusy;
        bool upperBusy;
        bool freeBaseFirst;
    };
    // In the last two rows one body is still busy when the checks run, which shows that the first
    // body to become free is enough to switch both modes.
    const Case cases[] = {{"base busy", true, false, true},
                          {"upper busy", false, true, false},
                          {"both busy, base frees first", true, true, true},
                          {"both busy, upper frees first", true, true, false}};
    // True because of the grab above. Each row flips it, so the rows run release, grab, release,
    // grab, and each is a real change of the object.
    bool grabbed = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Base().SetIsBusyUsingAbility(c.baseBusy);
        Upper().SetIsBusyUsingAbility(c.upperBusy);
        // The mode the previous row settled on: "Interaction" before the first release, "Skill"
        // before the grab that follows it.
        const std::string before = Base().AbilityMode();
        grabbed = !grabbed;
        Grabber().SetGrabbedObject(grabbed ? hostB : nullptr);
        EXPECT_EQ(before, Base().AbilityMode()) << "waits for the ability";
        (c.freeBaseFirst ? Base() : Upper()).SetIsBusyUsingAbility(false);
        // No frame is stepped: the waiting switch has to be made by the change of the busy flag
        // itself.
        EXPECT_EQ(grabbed ? "Interaction" : "Skill", Base().AbilityMode());
        EXPECT_EQ(grabbed ? "Interaction" : "Skill", Upper().AbilityMode());
        EXPECT_EQ(grabbed ? "InteractionStyle" : "LocomotionStyle", Style());
        // Frees the body that may still be busy, so that the next row starts with just the flags
        // it sets.
        Base().SetIsBusyUsingAbility(false);
        Upper().SetIsBusyUsingAbility(false);
    }
}

}  // namespace
}  // namespace qv

// A whole possession played headless: the creature inhales enemy A, stabs enemy B to death from
// inside A, and a kill-host request kills A and puts the creature outside again.
#include <gtest/gtest.h>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/RodiLivingDataSet.h"
#include "framework/states/StateComponents.h"
#include "framework/states/composites/CompositeStates.h"
#include "game/abilities/MeleeAbilities.h"
#include "game/abilities/QVPhysicalHitResponse.h"
#include "game/abilities/possession/InhaleAbilities.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVAttributes.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/possession/host/HostSideStates.h"
#include "game/possession/host/LeavingHostStates.h"
#include "game/possession/host/PlayerMindStates.h"
#include "game/possession/host/tests/PossessionFixture.h"
#include "game/shell/levelflow/LevelTargets.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/core/Boxed.h"
#include "platform/physics/Collider.h"

namespace qv {
namespace {

using platform::Vector3;

// Adds to the possession fixture a way to build an ability by hand and start it for a given user.
class PossessionScenarioTest : public testing::PossessionTest {
  protected:
    // Builds an ability from a manifest type and a state type, enters the state and returns it,
    // already running. `author` fills in both while the object is inactive, hence before the
    // manifest's data is installed.
    template <class TManifest, class TState>
    TState* Ability(varnel::IMainBehaviour* user, const std::function<void(TManifest&, TState&)>& author) {
        platform::SceneObject* object = platform::SceneObject::Create("Ability");
        object->SetActive(false);
        auto* main = object->AddComponent<testing::KeeperAbilityMain>();
        main->pool = scene.keeper;
        main->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
        main->_useDataSets = true;
        auto* manifest = object->AddComponent<TManifest>();
        auto* state = object->AddComponent<TState>();
        author(*manifest, *state);
        object->SetActive(true);
        main->InitializeIfNot();
        // The data set can be fetched only once the main is initialised, and the user has to be
        // known before the state is entered, so the call sits between the two.
        main->template GetDataSet<varnel::RodiGeneralAbilityDataSet>().SetAbilityUser(user);
        state->CheckoutEnter(main);
        return state;
    }
};

TEST_F(PossessionScenarioTest, TheCreatureTakesAHostKillsFromItAndIsOutsideAgainAfterTheKillRequest) {
    // The level: A and B are its targets, kills are counted.
    auto* killed = platform::DataAsset::Create<varnel::MBEventSignalContainer>("AgentKilled");
    LevelFlowDataSet& flow = LevelFlow();
    flow._agentKilledEvent = killed;
    // Both agents start as open targets. A should leave this list when it is possessed, while B
    // should end up in the count of kills.
    flow.NotPlayerControlledOrKilledLevelTargets().Add(hostA);
    flow.NotPlayerControlledOrKilledLevelTargets().Add(hostB);
    // Entered before anything happens in the level, so that the state is there to follow the
    // possession and the kill.
    Made<QVLevelFlowKillOrOccupyModeState>("KillOrOccupy")->CheckoutEnter(flowMain);
    auto* response = Made<QVPhysicalHitResponse>("Response");
    // This event links the attack to its effect: the stab further down is given the same one, so
    // its hits reach this response.
    response->_physicalHitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
    response->OnGameModeStart(false);
    hostB->GetTransform()->SetPosition({2, 0.5f, 1.2f});
    // B gets the same event that the level flow has as its killed event, which is how B's death
    // comes to be counted.
    Mortal(hostB, killed);

    // The creature's mind: outside, or inside with the forced kill listening to the request.
    auto* killRequest = platform::DataAsset::Create<varnel::EventSignalContainer>("KillHost");
    auto* mind = Made<PlayerCharacterMind>("Mind");
    auto* outside = Made<PlayerMindOutsideHost>("Outside");
    platform::SceneObject* insideObject = platform::SceneObject::Create("Inside");
    // The multi state, the inside state and the forced kill share one object, and the mind holds
    // them as a single state. The kill request is thus heard as part of being inside.
    auto* inside = insideObject->AddComponent<varnel::GameObjectMultiState>();
    insideObject->AddComponent<QVPlayerMindInsideHost>();
    insideObject->AddComponent<PlayerForcedKillHostAbility>()->_killHostRequest = killRequest;
    // The slots are filled before Initialize and CheckoutEnter, since the mind picks its first
    // state from them.
    mind->_initialState.MonoState = outside;
    mind->_outside.MonoState = outside;
    mind->_insideHost.MonoState = inside;
    mind->Initialize(nullptr);
    mind->CheckoutEnter(player);

    // A's mind: its own, or the occupied one while the creature is inside.
    auto* branch = Made<AgentOccupiedBranchState>("Branch");
    auto* own = Made<varnel::EmptyState>("Own");
    auto* occupied = Made<QVAgentMindOccupied>("Occupied");
    // One empty state serves every branch but the occupied one, so whether `occupied` runs is
    // enough to tell which way the branch went.
    branch->_initial.MonoState = own;
    branch->_notOccupied.MonoState = own;
    branch->_mindControlled.MonoState = own;
    branch->_occupied.MonoState = occupied;
    branch->Initialize(nullptr);
    branch->CheckoutEnter(hostA);
    Step();

    // The inhale into A's middle spine.
    auto* spine = SceneKey<varnel::TransformCVK>("MiddleSpine");
    // The inhale looks for the spine on its target's blackboard under this key; here the agent's
    // own transform stands for it.
    hostA->GetComponent<varnel::ConfigurableBlackboard>()->SetValueOrCreateNewAndSet(
        *spine, platform::Boxed(platform::Ref<platform::Transform>(hostA->GetTransform())));
    // Set before the ability is entered, which takes its target from the user's targeting data.
    player->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(hostA);
    Ability<InhaleAbilityDataManifest, InhaleAbilityState>(
        player, [&](InhaleAbilityDataManifest&, InhaleAbilityState& s) { s._middleSpineTargetCVK = spine; });
    // Waits for at most 60 frames and stops as soon as the creature is inside. The assertion that
    // follows ends the test if the time ran out, as everything after it needs the host.
    for (int frame = 0; frame < 60 && !Player().InsideHost(); ++frame) Step();
    ASSERT_EQ(hostA, Player().HostMain());
    // One more step lets both minds move to their new states before they are checked.
    Step();
    EXPECT_TRUE(inside->IsRunning());
    EXPECT_TRUE(occupied->IsRunning());
    EXPECT_TRUE(PlayerBody().IsKinematic());
    EXPECT_FALSE(flow.NotPlayerControlledOrKilledLevelTargets().Contains(hostA)) << "a host is no target";

    // From inside A, a stab of 40 damage at power 3 kills B.
    QVAttributes::GetSkillData(*hostA).Abilities().emplace_back().AbilityDamage = 40;
    // A needs a character with an animation deck, because the stab plays a clip on it; the model
    // must be in place before the ability starts.
    platform::SceneObject* model = platform::SceneObject::Create("Model");
    auto* deck = model->AddComponent<platform::AnimationDeck>();
    model->AddComponent<QVHumanoidCharacter>()->_clipdeckComponent = deck;
    model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
    hostA->GetDataSet<CharacterDataSet>().SetCharacterInstance(model);
    hostA->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(hostB);
    Ability<StabAbilityDataManifest, StabAbilityState>(hostA, [&](StabAbilityDataManifest& m,
                                                                  StabAbilityState& s) {
        // The clip is one second long, made here in code, and wrapped in the transition that the
        // ability's data asks for.
        auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
            "Stab", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
        m._data._abilityAnimPlay._clipdeckTransition = platform::DataAsset::Create<platform::ClipTransition>(
            "StabT", [&](platform::ClipTransition& t) { t._clip = clip; });
        s._physicalHitEvent = response->_physicalHitEvent;
    });
    // At most 90 frames, cut short by B's death; the check below then fails if B is still alive.
    for (int frame = 0; frame < 90 && !hostB->GetDataSet<varnel::RodiLivingDataSet>().IsDead(); ++frame)
        Step();
    EXPECT_TRUE(hostB->GetDataSet<varnel::RodiLivingDataSet>().IsDead());
    EXPECT_EQ(1, flow.KilledLevelTargetCount());
    // Killing another agent must not end the possession of A.
    EXPECT_TRUE(Player().InsideHost());

    // The kill-host request: A dies and is no longer occupied, the creature is outside again.
    killRequest->Raise();
    // Checked with no step in between: the request takes the creature out of its host during the
    // raise itself.
    EXPECT_FALSE(Player().InsideHost());
    EXPECT_TRUE(hostA->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger);
    EXPECT_FALSE(hostA->GetDataSet<AgentConditionData>().Occupied());
    // The minds change state on a step, unlike the host data above, so the running states are
    // checked only after this one.
    Step();
    EXPECT_TRUE(outside->IsRunning());
    EXPECT_FALSE(occupied->IsRunning());
    // The possession's effects on the creature's body are undone: it moves by physics again, its
    // collider is on, the blob is shown and it no longer hangs under a parent.
    EXPECT_FALSE(PlayerBody().IsKinematic());
    EXPECT_TRUE(player->GetComponent<platform::BoxCollider>()->Enabled());
    EXPECT_TRUE(blob->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(nullptr, player->GetTransform()->Parent());
}

}  // namespace
}  // namespace qv

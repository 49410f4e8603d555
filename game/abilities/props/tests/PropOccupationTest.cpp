/*
 * Takes a cactus prop through one whole occupation: the player's inhale makes it the host, its
 * state machine grows it, and an ability handler then fires its ring of thorns. The fixture builds
 * the cactus, its machine and the skill's template. The test moves things on by stepping frames,
 * so the stages must run in order, as each starts from what the last one left behind. Results pass
 * between stages through data sets: the player's data names the host, while the cactus's usage
 * data holds the desire, the busy flag and the cooldown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "game/abilities/AbilityHandlerState.h"
#include "game/abilities/ArrowMove.h"
#include "game/abilities/QVAbilityUserManifest.h"
#include "game/abilities/possession/InhaleAbilities.h"
#include "game/abilities/props/Flytrap.h"
#include "game/abilities/props/PropAbilities.h"
#include "game/abilities/props/tests/PropsWorld.h"
#include "platform/core/Boxed.h"
#include "platform/objects/Objects.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

// A cactus as a level authors it: the plant's data, an ability user's data whose skill is the thorn
// ring, its machine running from its own updates, and its middle spine for the inhale.
class PropOccupationTest : public testing::PropsWorld {
  protected:
    PropOccupationTest() {
        spine = Key<varnel::TransformCVK>("MiddleSpine");
        // With a length of 0.5 and no fade, growth is over well within the 40 steps the test
        // allows for it.
        auto* clip =
            platform::DataAsset::Create<platform::AnimationClip>("Grow", [](auto& c) { c.SetLength(0.5f); });
        auto* grow = platform::DataAsset::Create<platform::ClipTransition>("Grow", [&](auto& t) {
            t._clip = clip;
            t._fadeDuration = 0.0f;
        });
        // Starts hidden, so that finding it active later shows that growing switched it on.
        model = Shown("Model", false);
        platform::Template* thorns = ThornAbility();
        // Prop runs this callback while the object is still inactive and before InitializeIfNot,
        // so data and components added here are in place when the main starts up.
        cactus = Prop<FlytrapManifest>("Cactus", [&](FlytrapManifest& m) {
            m._flytrapData._clipdeck = model->AddComponent<platform::AnimationDeck>();
            m._flytrapData._growAnimation = grow;
            // The grow clip can stand in for wilting because the test ends with the cactus still
            // occupied.
            m._flytrapData._wiltingAnimation = grow;
            m._flytrapData._plantTopObject = Shown("Top");
            m._flytrapData._flyTrapModel = model;
            m._movementData._moveTransform = &m.GetSceneObject()->GetTransform();
            auto* user = m.GetSceneObject()->AddComponent<QVAbilityUserManifest>();
            user->_abilityUsageData._startingAbilityMode = Key("Skill");
            // The damage of 7 and the cooldown of 1.5 are read back at the end of the chain, from
            // the thorns and from the usage data.
            Ability& skill = user->_currentAbilityTypeData._abilities.emplace_back();
            skill.AbilityPrefab = thorns;
            skill.AbilityDamage = 7.0f;
            skill.AbilityCooldown = 1.5f;
        });
        // Away from the world's origin, so that the ring's centre, later expected at (2, 1, 0), is
        // tied to where this cactus stands.
        cactus->GetTransform()->SetPosition({2, 0, 0});
        // The value is stored under the same key object that Inhale gives its state as the middle
        // spine, which is how the two meet.
        cactus->GetComponent<varnel::ConfigurableBlackboard>()->SetValueOrCreateNewAndSet(
            *spine, platform::Boxed(platform::Ref<platform::Transform>(cactus->GetTransform())));
        auto& cooldown = cactus->GetDataSet<varnel::RodiNumericAttributeDataSet>("CooldownMultiplier");
        // A multiplier of 1 leaves the skill's cooldown unscaled: 1.5 * 1 = 1.5, the figure the
        // test expects.
        cooldown.SetCurrentMax(1.0f);
        cooldown.SetCurrent(1.0f);

        // Wired by hand because the Machine helper turns on manual update and fills two states.
        // This machine has a third one, growing, and has to advance during Step.
        machine = State<FlytrapStateMachine>("Machine");
        machine->_notOccupied.MonoState = State<varnel::EmptyState>("NotOccupied");
        growing = State<CactusGrowingState>("Growing");
        machine->_growing.MonoState = growing;
        occupied = State<CactusOccupiedState>("Occupied");
        machine->_occupied.MonoState = occupied;
        // The three states must be assigned before this, and the machine is entered on the cactus
        // only once it is initialized.
        machine->Initialize(nullptr);
        machine->CheckoutEnter(cactus);

        varnel::MBDataSetManifest::InstallData(*player, Keep<AgentTargetingDataSet>());
        player->GetDataSet<varnel::RodiMovementDataSet>()._moveTransform = player->GetTransform();
    }
    // The skill's main: the thorn ring, its thorns resting where they leave.
    platform::Template* ThornAbility() {
        platform::Template* thorn = platform::Template::Create("Thorn");
        thorn->Root()->AddComponent<ArrowMove>()->_returnPoolAfter = 10;
        thorn->Root()->AddComponent<varnel::GOPoolMember>();
        platform::Template* made = platform::Template::Create("Thorns");
        SceneObject* root = made->Root();
        auto* member = root->AddComponent<varnel::GOPoolMember>();
        // The ring is a main of its own with a pool, since its state has to obtain ten thorns when
        // it runs.
        auto* main = root->AddComponent<testing::PooledAbilityMain>();
        main->pool = pool;
        main->_blackboard = root->AddComponent<varnel::ConfigurableBlackboard>();
        main->_useDataSets = true;
        // Stopping is set to return the ring to the pool, so the main is also told which pool
        // member on its root stands for it.
        main->_stopActions = varnel::CustomMainStopActions::ReturnPool;
        main->_poolMember = member;
        root->AddComponent<StabAbilityDataManifest>();
        auto* state = root->AddComponent<CactusThornAbilityState>();
        state->_thornProjectile = thorn;
        main->_running = state;
        return made;
    }
    // The player's inhale at its current target, begun for the player.
    void Inhale() {
        // The components are added while the object is inactive, then it is woken and initialized
        // before its data set is read. The state is entered directly and is not set as the main's
        // running state.
        SceneObject* object = SceneObject::Create("Inhale");
        object->SetActive(false);
        auto* main = object->AddComponent<testing::PooledAbilityMain>();
        main->pool = pool;
        main->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
        main->_useDataSets = true;
        object->AddComponent<InhaleAbilityDataManifest>();
        auto* state = object->AddComponent<InhaleAbilityState>();
        state->_middleSpineTargetCVK = spine;
        object->SetActive(true);
        main->InitializeIfNot();
        // Must come before CheckoutEnter, which is handed the ability main and has no argument
        // that names the player.
        main->GetDataSet<varnel::RodiGeneralAbilityDataSet>().SetAbilityUser(player);
        state->CheckoutEnter(main);
    }
    std::vector<ArrowMove*> Thorns() {
        std::vector<ArrowMove*> out;
        // The thorn template's root carries an ArrowMove too. Without this filter a ring of 10
        // could count as 11, and inactive thorns would be counted as well.
        for (ArrowMove* thorn : platform::FindObjectsOfType<ArrowMove>())
            if (!thorn->GetSceneObject()->IsTemplate() && thorn->GetSceneObject()->ActiveSelf())
                out.push_back(thorn);
        return out;
    }
    varnel::IActorState* Current() { return machine->StateMachine().CurrentState(); }

    varnel::TransformCVK* spine;
    SceneObject* model;
    testing::PooledProp* cactus;
    FlytrapStateMachine* machine;
    CactusGrowingState* growing;
    CactusOccupiedState* occupied;
};

TEST_F(PropOccupationTest, TheInhaledCactusGrowsIsTheHostAndShootsItsThornsThroughItsHandler) {
    // The inhale is given no target of its own, so the current target has to be set before it
    // begins.
    player->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(cactus);
    Inhale();
    // Stops at the first frame in which the player is inside a host. The limit of 60 turns an
    // inhale that never completes into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 60 && !PlayerData().InsideHost(); ++frame) Step();
    ASSERT_EQ(PlayerData().HostMain(), cactus);
    EXPECT_TRUE(cactus->GetDataSet<AgentConditionData>().Occupied());
    EXPECT_EQ(player->GetTransform()->Parent(), cactus->GetTransform()) << "the creature rides the cactus";
    Step();
    EXPECT_EQ(Current(), growing);
    EXPECT_TRUE(model->ActiveSelf());
    Step(40);
    ASSERT_EQ(Current(), occupied) << "grown";
    // The fixture creates this panel active, so a hidden one means that something switched it off.
    EXPECT_FALSE(JoystickShown());
    EXPECT_TRUE(cactus->ContainsTag("Player"));
    EXPECT_TRUE(cactus->GetDataSet<AgentTargetableDataSet>().IsTargetable());

    // The host's desire, as its button or casting mind sets it, begins the skill for the cactus.
    auto& usage = cactus->GetDataSet<AbilityUsageDataSet>("BaseBody");
    // The desire is raised before the handler is entered, and the ability is read with no Step in
    // between, so CheckoutEnter itself has to begin the skill.
    usage.SetIsDesireUseAbility(true);
    auto* handler = State<AbilityHandlerState>("Handler");
    handler->_cooldownAttKey = Key("CooldownMultiplier");
    handler->CheckoutEnter(cactus);
    varnel::IMainBehaviour* ability = handler->CurrentAbilityMain();
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->GetDataSet<varnel::RodiGeneralAbilityDataSet>().AbilityUser(), cactus);
    EXPECT_TRUE(usage.IsBusyUsingAbility());
    Step();
    const std::vector<ArrowMove*> thorns = Thorns();
    ASSERT_EQ(thorns.size(), 10u);
    for (ArrowMove* thorn : thorns) {
        EXPECT_EQ(thorn->Owner(), cactus);
        EXPECT_EQ(thorn->Applier(), ability);
        EXPECT_FLOAT_EQ(thorn->Damage, 7.0f) << "the skill's damage";
        EXPECT_EQ(thorn->UserTransform.Get(), cactus->GetTransform());
        // The centre is the cactus's position raised by 1. A thorn at (2.5, 1, 0), for example,
        // has the offset (0.5, 0, 0) and so lies at the expected distance of 0.5.
        const Vector3 offset = thorn->GetSceneObject()->GetTransform().Position() - Vector3(2, 1, 0);
        EXPECT_NEAR(offset.Magnitude(), 0.5f, 1e-4f) << "out of the cactus, not the creature";
    }
    // Long enough for the skill to end. Both flags must then be down, while the cooldown still
    // reads its full 1.5.
    Step(30);
    EXPECT_TRUE(handler->IsAbilityFinished());
    EXPECT_FALSE(usage.IsBusyUsingAbility());
    EXPECT_FALSE(usage.IsDesireUseAbility());
    EXPECT_FLOAT_EQ(usage.GlobalCooldown(), 1.5f);
    EXPECT_EQ(PlayerData().HostMain(), cactus) << "the cactus releases no one";
}

}  // namespace
}  // namespace qv

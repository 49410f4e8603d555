/*
 * Runs the player's damage states on a player agent and its hosts, changing host and health on one
 * side and reading the effect on the other. Health passes from host to player through the mirror
 * for as long as it follows a host, and from player to host once, when the occupy effects are
 * entered. Host changes and kills go through the player's data set, whose events both the mirror
 * and the tests listen to. Listeners hear an event in the order they were added, so several tests
 * turn on whether the mirror is entered before or after another listener. Tests that loop over
 * cases undo host, listeners and flags at the end of a pass or set them anew at the start of the
 * next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/detection/TagContainer.h"
#include "framework/states/composites/CompositeStates.h"
#include "game/agents/AgentConditionData.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVAttributes.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/PlayerCharacterManifest.h"
#include "game/possession/living/PlayerDamageStates.h"
#include "platform/objects/Objects.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

// The player creature and two hosts, all of 100 health.
class PlayerDamageTest : public platform::testing::WorldFixture {
  protected:
    // The cooldown and aiming keys set here are the ones the occupy effects look up; one test
    // clears them to reach the reporting path.
    PlayerDamageTest() {
        attributes = Made<QVAttributes>("Attributes");
        attributes->_healthAttribute = SceneKey("Health");
        attributes->_cooldownAttribute = SceneKey("CooldownMultiplier");
        attributes->_aimingSpeedAttribute = SceneKey("AimingSpeedMultiplier");
        // Only this agent gets the player's manifest, so Player() reads its data set from here and
        // not from a host.
        player = scene.Agent("Player", {0, 0.5f, 0}, "Player", [](AgentManifest& m) {
            m.GetSceneObject()->AddComponent<PlayerCharacterManifest>();
        });
        hostA = scene.Agent("HostA", {2, 0.5f, 0}, "Enemy");
        hostB = scene.Agent("HostB", {4, 0.5f, 0}, "Enemy");
    }
    static varnel::RodiNumericAttributeDataSet& Health(PooledAgent* main) {
        return QVAttributes::GetHealth(*main);
    }
    QVPlayerDataSet& Player() { return player->GetDataSet<QVPlayerDataSet>(); }
    // Flashes host A's renderers tagged "Skin" in `flash` for 0.3 s after each health loss.
    void EnterFlash(platform::Material* flash) {
        // Both callers set host A's character instance first, so its renderers can be found when
        // the state is entered.
        auto* state = Made<QVAgentChangeMatOnDamageTaken>("Flash");
        state->_healthAttributeKey = SceneKey("Health");
        state->_matChangeBackDelay = 0.3f;
        state->_skinChangeMaterial = flash;
        state->CheckoutEnter(hostA);
    }

    QVAttributes* attributes = nullptr;
    TwoAgentsScene scene;
    PooledAgent* player = nullptr;
    PooledAgent* hostA = nullptr;
    PooledAgent* hostB = nullptr;
    platform::LifetimeToken token;
};

TEST_F(PlayerDamageTest, TheHostsHealthIsMirroredIntoThePlayersOwnRange) {
    auto* mirror = Made<PlayerDamagedWhenHostDamagedHandler>("Mirror");
    // The host is set before the mirror is entered, so the mirror has to take up a host that is
    // already there and not only later changes.
    Player().SetHostMain(hostA);
    mirror->CheckoutEnter(player);
    EXPECT_TRUE(mirror->IsRegistered());
    Health(hostA).SetCurrent(97);
    EXPECT_FLOAT_EQ(97, Health(player).Current());
    Health(player).SetCurrentMax(50);
    // The host's value is passed on unscaled and cut at the player's maximum: 94 becomes 50, where
    // a share of the range would give 47.
    Health(hostA).SetCurrent(94);
    EXPECT_FLOAT_EQ(50, Health(player).Current()) << "clamped by the player's range";

    Player().SetHostMain(hostB);
    Health(hostA).SetCurrent(10);
    EXPECT_FLOAT_EQ(50, Health(player).Current()) << "the old host no longer counts";
    Health(hostB).SetCurrent(20);
    EXPECT_FLOAT_EQ(20, Health(player).Current()) << "the new host does";

    // The kill ends the subscription before the host dies. Otherwise the 0 set below would be
    // copied and would take the player's health with it.
    Player().KillHostIfExists();
    EXPECT_FALSE(mirror->IsRegistered());
    Health(hostB).SetCurrent(0);
    EXPECT_FLOAT_EQ(20, Health(player).Current()) << "the killed host's death does not reach the player";
}

TEST_F(PlayerDamageTest, AHostDestroyedOutrightIsLeftAsAKilledOneAndTheNextHostIsMirrored) {
    std::vector<std::string> changes;
    Player().onMainHostChanged().Add(
        &token, "changes",
        [&](varnel::IMainBehaviour*, varnel::IMainBehaviour* old, varnel::IMainBehaviour* now) {
            // Writes a missing host as a dash, so taking and losing the first host reads "- >
            // HostA", then "HostA > -". The destroyed host must still be able to give its name
            // when the second change is raised.
            auto name = [](varnel::IMainBehaviour* main) {
                return main ? main->GetSceneObject()->Name() : "-";
            };
            changes.push_back(name(old) + " > " + name(now));
        });
    auto* mirror = Made<PlayerDamagedWhenHostDamagedHandler>("Mirror");
    mirror->CheckoutEnter(player);
    PooledAgent* hostC = scene.Agent("HostC", {6, 0.5f, 0}, "Enemy");
    PooledAgent* hosts[] = {hostA, hostB};
    std::vector<std::string> expected;
    for (int i = 0; i < 2; ++i) {
        const std::string name = hosts[i]->GetSceneObject()->Name();
        SCOPED_TRACE(name);
        expected.insert(expected.end(), {"- > " + name, name + " > -"});
        Player().SetHostMain(hosts[i]);
        // Gives 90 for the first host and 80 for the second. The values differ, so the second pass
        // cannot succeed on health left over from the first.
        Health(hosts[i]).SetCurrent(90.0f - 10.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(90.0f - 10.0f * static_cast<float>(i), Health(player).Current());
        platform::Destroy(hosts[i]->GetSceneObject());
        // The player is looked at a frame after the destruction. Nothing here calls
        // SetHostMain(nullptr), so the player has to let go of the host by itself.
        Step();
        EXPECT_EQ(Player().HostMain(), nullptr);
        EXPECT_FALSE(Player().HostCanBeKilledWillingly());
        EXPECT_FALSE(mirror->IsRegistered());
    }
    // Comparing the whole list also rules out a second change for the same loss.
    EXPECT_EQ(changes, expected) << "each destroyed host was left with a host change";
    Player().SetHostMain(hostC);
    EXPECT_TRUE(mirror->IsRegistered());
    Health(hostC).SetCurrent(33);
    EXPECT_FLOAT_EQ(33, Health(player).Current()) << "the next host passes its damage";
}

// The host's health reaches the player from exactly the host the player has when the outer change
// returns, whatever an earlier listener of the switch from A to B did to the host in between.
TEST_F(PlayerDamageTest, TheMirrorFollowsTheHostThePlayerHasOnceAHostChangeIsOver) {
    PooledAgent* hostC = scene.Agent("HostC", {6, 0.5f, 0}, "Enemy");
    struct Case {
        const char* name;
        std::function<void()> onSwitchToB;
        PooledAgent* host;
    };
    // Each action runs inside the change from A to B and replaces its outcome. The last field is
    // the host that must remain once the outer call has returned, null for none.
    const Case cases[] = {
        {"kills B", [this] { Player().KillHostIfExists(); }, nullptr},
        {"switches on to C", [this, hostC] { Player().SetHostMain(hostC); }, hostC},
        {"releases B", [this] { Player().SetHostMain(nullptr); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().SetHostMain(hostA);
        bool acted = false;
        // Added before the mirror is entered, so it acts before the mirror hears of B. A mirror
        // that trusted the host named in that event, rather than asking the player, would end up
        // on B in all three cases.
        Player().onMainHostChanged().Add(
            &token, "earlier",
            [&](varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour* now) {
                // Acts once, and only on the switch to B; the changes its own action raises pass
                // through without starting another.
                if (now != hostB || acted) return;
                acted = true;
                c.onSwitchToB();
            });
        auto* mirror = Made<PlayerDamagedWhenHostDamagedHandler>("Mirror");
        mirror->CheckoutEnter(player);
        Player().SetHostMain(hostB);
        EXPECT_EQ(Player().HostMain(), c.host);
        EXPECT_EQ(mirror->IsRegistered(), c.host != nullptr);
        // A value apart from the hosts' own, so that a copy shows. In the second case C has
        // already lost 2 in the first pass and now drops from 98 to 97, so the player reads 50
        // after A, 50 after B and 97 after C.
        Health(player).SetCurrent(50);
        float expected = 50;
        for (PooledAgent* host : {hostA, hostB, hostC}) {
            Health(host).SetCurrent(Health(host).Current() - 1);
            if (host == c.host) expected = Health(host).Current();
            EXPECT_FLOAT_EQ(expected, Health(player).Current()) << host->GetSceneObject()->Name();
        }
        // Releasing the host must end the subscription too: in the round below all three hosts
        // lose health and the player keeps the last expected value.
        Player().SetHostMain(nullptr);
        EXPECT_FALSE(mirror->IsRegistered());
        for (PooledAgent* host : {hostA, hostB, hostC}) Health(host).SetCurrent(Health(host).Current() - 1);
        EXPECT_FLOAT_EQ(expected, Health(player).Current()) << "no host's health reaches the player outside";
        mirror->CheckoutExit();
        // The listener refers to this pass's locals, so it has to be gone before they are; the
        // next pass adds its own under the same name.
        Player().onMainHostChanged().Remove(&token, "earlier");
    }
}

// A listener of the kill takes host B while host A is being killed: B is the host once the kill is
// over, and the mirror follows B whether it hears the kill before or after that listener.
TEST_F(PlayerDamageTest, AHostTakenDuringAKillIsMirroredOnceTheKillIsOver) {
    for (bool mirrorFirst : {true, false}) {
        SCOPED_TRACE(mirrorFirst ? "the mirror hears the kill first" : "the taker hears it first");
        // The previous pass left B occupied, so the flag is cleared for the check after the kill
        // to mean something.
        hostB->GetDataSet<AgentConditionData>().SetOccupied(false);
        Player().SetHostMain(hostA);
        hostA->GetDataSet<AgentConditionData>().SetOccupied(true);
        auto* mirror = Made<PlayerDamagedWhenHostDamagedHandler>("Mirror");
        // Runs inside the kill of A, before A is let go. The kill must then finish with A,
        // clearing its occupied flag and setting its death trigger, without dropping the B taken
        // here.
        auto take = [&](varnel::IMainBehaviour*) {
            hostB->GetDataSet<AgentConditionData>().SetOccupied(true);
            Player().SetHostMain(hostB);
        };
        // Entered on one side or the other of the taker's subscription, which decides who hears
        // the kill first. Hearing it last, the mirror must not end its hold on B as if B were the
        // one being killed.
        if (mirrorFirst) mirror->CheckoutEnter(player);
        Player().onBeforeKillHostWillingly().Add(&token, "take", take);
        if (!mirrorFirst) mirror->CheckoutEnter(player);
        Player().KillHostIfExists();
        EXPECT_EQ(Player().HostMain(), hostB);
        EXPECT_TRUE(hostB->GetDataSet<AgentConditionData>().Occupied());
        EXPECT_FALSE(hostA->GetDataSet<AgentConditionData>().Occupied());
        EXPECT_TRUE(hostA->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger);
        EXPECT_TRUE(mirror->IsRegistered());
        // A is put 5 below B and then B loses 1. In the first pass A stands at 95 and B at 99, so
        // the player reads 99 if B is followed and 95 if the mirror stayed with A.
        Health(hostA).SetCurrent(Health(hostB).Current() - 5);
        Health(hostB).SetCurrent(Health(hostB).Current() - 1);
        EXPECT_FLOAT_EQ(Health(hostB).Current(), Health(player).Current()) << "B's health, not A's";
        Player().onBeforeKillHostWillingly().Remove(&token, "take");
        mirror->CheckoutExit();
        Player().SetHostMain(nullptr);
        // The kill set this trigger on A, and A is the host to be killed again in the next pass.
        hostA->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger = false;
    }
}

TEST_F(PlayerDamageTest, AnUnsetMultiplierKeyIsReportedAndTheOtherCopiesAndTheSiblingStatesStillRun) {
    struct Case {
        bool cooldownKey;
        bool aimingKey;
        std::vector<std::string> errors;
    };
    const std::string prefix =
        "PlayerSetOccupyEffectsState on " + player->GetSceneObject()->Name() + ": QVAttributes has no ";
    // With both keys unset the errors come in the order cooldown, aiming. The list is compared
    // exactly, so a further error or another order fails the case.
    const Case cases[] = {
        {false, true, {prefix + "CooldownMultiplier key"}},
        {true, false, {prefix + "AimingSpeedMultiplier key"}},
        {false, false, {prefix + "CooldownMultiplier key", prefix + "AimingSpeedMultiplier key"}},
    };
    auto multiplier = [](PooledAgent* main, const char* id) -> varnel::RodiNumericAttributeDataSet& {
        return main->GetDataSet<varnel::RodiNumericAttributeDataSet>(id);
    };
    // The player's 0.5 and 0.25 differ from each other and from the host's 1, so a skipped copy or
    // one taken from the wrong multiplier shows.
    multiplier(player, "CooldownMultiplier").SetCurrent(0.5f);
    multiplier(player, "AimingSpeedMultiplier").SetCurrent(0.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors.size() == 2 ? "both" : c.errors[0]);
        attributes->_cooldownAttribute = c.cooldownKey ? SceneKey("CooldownMultiplier") : nullptr;
        attributes->_aimingSpeedAttribute = c.aimingKey ? SceneKey("AimingSpeedMultiplier") : nullptr;
        // Put back to 1 in each pass, because the pass before copied whichever multiplier had its
        // key.
        multiplier(hostA, "CooldownMultiplier").SetCurrent(1.0f);
        multiplier(hostA, "AimingSpeedMultiplier").SetCurrent(1.0f);
        // Changed while no mirror is running, so the 10 does not reach the player, whose 100 is
        // what the host must receive.
        Health(hostA).SetCurrent(10);
        Player().SetHostMain(hostA);
        // The inside state: the effects, then the mirror beside them.
        platform::SceneObject* inside = platform::SceneObject::Create("Inside");
        auto* state = inside->AddComponent<varnel::GameObjectMultiState>();
        // The effects are added before the mirror, so a missing key is met first and must not keep
        // the mirror from being entered.
        inside->AddComponent<PlayerSetOccupyEffectsState>();
        auto* mirror = inside->AddComponent<PlayerDamagedWhenHostDamagedHandler>();
        state->Initialize(nullptr);
        // Capturing starts just before the state is entered, which leaves out anything logged
        // while it was set up.
        platform::testing::LogCapture log;
        state->CheckoutEnter(player);
        EXPECT_EQ(log.Errors(), c.errors);
        EXPECT_FLOAT_EQ(100, Health(hostA).Current()) << "the health is copied";
        EXPECT_FLOAT_EQ(c.cooldownKey ? 0.5f : 1.0f, multiplier(hostA, "CooldownMultiplier").Current());
        EXPECT_FLOAT_EQ(c.aimingKey ? 0.25f : 1.0f, multiplier(hostA, "AimingSpeedMultiplier").Current());
        EXPECT_TRUE(mirror->IsRegistered()) << "the state beside the effects was entered";
        state->CheckoutExit();
        Player().SetHostMain(nullptr);
    }
}

TEST_F(PlayerDamageTest, OccupyingGivesTheHostThePlayersHealthAndMaximum) {
    Health(player).SetCurrentMax(80);
    Health(player).SetCurrent(60);
    Health(hostA).SetCurrentMax(200);
    Health(hostA).SetCurrent(10);
    Player().SetHostMain(hostA);
    // Current and maximum are taken over as plain numbers: the host goes from 10 of 200 to 60 of
    // 80. Keeping its own maximum and the player's share of health would have given 150 of 200.
    Made<PlayerSetOccupyEffectsState>("Effects")->CheckoutEnter(player);
    EXPECT_FLOAT_EQ(60, Health(hostA).Current());
    EXPECT_FLOAT_EQ(80, Health(hostA).CurrentMax());
}

TEST_F(PlayerDamageTest, OnlyALossOfThePlayersHealthRaisesTheHurtSignal) {
    auto* hurt = Made<HapticEventWhenPlayerDamaged>("Hurt");
    hurt->_playerHurtHapticEvent = platform::DataAsset::Create<varnel::EventSignalContainer>("PlayerHurt");
    int raised = 0;
    hurt->_playerHurtHapticEvent->Register(varnel::EventAction::FromLambda(&token, 1, [&] { ++raised; }));
    hurt->CheckoutEnter(player);
    struct Case {
        float health;
        int raised;
    };
    // The count is a running total from a start at 100: 90 is a loss, 95 a gain, the second 95 no
    // change, and 40 a loss again.
    const Case cases[] = {{90, 1}, {95, 1}, {95, 1}, {40, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        Health(player).SetCurrent(c.health);
        EXPECT_EQ(c.raised, raised);
    }
}

TEST_F(PlayerDamageTest, EveryNewHostGetsTheOccupyTag) {
    Player()._tagAddedToHostOnOccupy = SceneKey("PlayerHost");
    // Entered while the player has no host, so the tag can only come from the host change that
    // follows.
    Made<PlayerOnHostChangeAddRemoveTag>("Tagger")->CheckoutEnter(player);
    Player().SetHostMain(hostA);
    // The change to no host passes through the same listener, which has to cope with a null host
    // and leave A's tag alone.
    Player().SetHostMain(nullptr);
    EXPECT_TRUE(hostA->ContainsTag("PlayerHost")) << "never taken away";
}

TEST_F(PlayerDamageTest, TheFlashRunsFromTheFirstLossUntilItsDelayAfterTheLast) {
    platform::SceneObject* model = platform::SceneObject::Create("Model");
    model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
    auto* humanoid = model->AddComponent<QVHumanoidCharacter>();
    auto* skin =
        platform::SceneObject::Create("Skin", &model->GetTransform())->AddComponent<platform::MeshRenderer>();
    skin->GetSceneObject()->AddComponent<varnel::TagDefiner>()->SetTag("Skin");
    auto* own = platform::DataAsset::Create<platform::Material>("Own");
    auto* flash = platform::DataAsset::Create<platform::Material>("Flash");
    skin->materials = {own};
    // The state picks from the character's renderers by tag, so the renderer must be in this list
    // and also carry "Skin".
    humanoid->_renderers = {skin};
    hostA->GetDataSet<CharacterDataSet>().SetCharacterInstance(model);
    EnterFlash(flash);
    // Assigns 90, a loss of 10 from the starting 100. The flash material is in place as soon as
    // the call returns, before any frame has run.
    Health(hostA).SetCurrent(120 - 30);
    EXPECT_EQ(flash, skin->materials[0].Get());
    Step(1, 0.1f);
    // The second loss comes 0.1 s into the flash and starts the 0.3 s wait afresh, moving its end
    // from 0.3 s to 0.4 s.
    Health(hostA).SetCurrent(80);
    Step(2, 0.1f);
    EXPECT_EQ(flash, skin->materials[0].Get()) << "0.3 s after the first loss, 0.2 s after the second";
    // A gain at 0.3 s. Had it restarted the wait, the flash would last until 0.6 s and still show
    // at the check at 0.5 s.
    Health(hostA).SetCurrent(95);
    Step(2, 0.1f);
    EXPECT_EQ(own, skin->materials[0].Get()) << "0.4 s after the second; a gain started nothing";
}

// A renderer that takes a gone one's place (in an optimised build often its address) flashes with
// materials of its own length and gets its own back, not the gone one's.
TEST_F(PlayerDamageTest, ARendererThatTookAGoneOnesPlaceFlashesAndComesBackWithItsOwnMaterials) {
    using Materials = std::vector<platform::Ref<platform::Material>>;
    platform::SceneObject* model = platform::SceneObject::Create("Model");
    model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
    auto* humanoid = model->AddComponent<QVHumanoidCharacter>();
    auto* own = platform::DataAsset::Create<platform::Material>("Own");
    auto* flash = platform::DataAsset::Create<platform::Material>("Flash");
    // Makes a tagged renderer with the given number of slots, all holding the same material, and
    // puts it in the character's list in place of any earlier one. Since both renderers share that
    // material, only the number of slots tells whose list was put back.
    auto skin = [&](size_t materials) {
        auto* renderer = platform::SceneObject::Create("Skin", &model->GetTransform())
                             ->AddComponent<platform::MeshRenderer>();
        renderer->GetSceneObject()->AddComponent<varnel::TagDefiner>()->SetTag("Skin");
        renderer->materials = Materials(materials, own);
        humanoid->_renderers = {renderer};
        return renderer;
    };
    platform::MeshRenderer* first = skin(1);
    hostA->GetDataSet<CharacterDataSet>().SetCharacterInstance(model);
    EnterFlash(flash);
    auto hitAndRecover = [&] {
        // Each hit takes 10, and four steps of 0.1 s outlast the 0.3 s delay, so the flash is over
        // when this returns.
        Health(hostA).SetCurrent(Health(hostA).Current() - 10);
        Step(4, 0.1f);
    };
    hitAndRecover();
    // Destroyed at once rather than at the end of a frame, so the first renderer is gone before
    // the second is created and its memory may be used again.
    platform::DestroyImmediate(first->GetSceneObject());
    platform::MeshRenderer* second = skin(2);
    hitAndRecover();  // the flash finds the new renderer once it is over
    Health(hostA).SetCurrent(Health(hostA).Current() - 10);
    // Both slots must flash. Materials remembered for the first renderer would have filled just
    // one.
    EXPECT_EQ(second->materials, Materials(2, flash));
    Step(4, 0.1f);
    EXPECT_EQ(second->materials, Materials(2, own));
}

}  // namespace
}  // namespace qv

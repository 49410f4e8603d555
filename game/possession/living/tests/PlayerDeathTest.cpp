/*
 * Checks what the player's revive and death pieces do to shared state: its data sets, the event
 * assets, the time scale and the blob particles. The fixture builds a player and a host and hands
 * the same event assets to the player's manifest, so a test can raise or listen to exactly what
 * the code under test uses. States and listeners are driven by hand through CheckoutEnter and
 * CheckoutExit. Heard events are collected as strings in a vector, which lets one comparison check
 * both their number and their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/PlayerCharacterManifest.h"
#include "game/possession/living/PlayerDamageStates.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/objects/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

varnel::EventSignalContainer* Event(const std::string& name) {
    return platform::DataAsset::Create<varnel::EventSignalContainer>(name);
}

// The player creature with its event assets and blob, and one host.
class PlayerDeathTest : public platform::testing::WorldFixture {
  protected:
    // The in-class initialisers below run before this body, so the scene and the event assets
    // already exist when the callback copies the pointers into the manifest.
    PlayerDeathTest() {
        player = scene.Agent("Player", {0, 0.5f, 0}, "Player", [&](AgentManifest& m) {
            m._livingData._globalDeadEvent = globalDead;
            auto* own = m.GetSceneObject()->AddComponent<PlayerCharacterManifest>();
            own->_playerEventSignalData.ReviveRequest = request;
            own->_playerEventSignalData.ReviveApplied = applied;
            own->_playerEventSignalData.LoseEvent = lose;
        });
        host = scene.Agent("Host", {2, 0.5f, 0}, "Enemy");
        blob = Made<platform::ParticleSystem>("Blob");
        Player().BlobParticle = blob;
    }
    QVPlayerDataSet& Player() { return player->GetDataSet<QVPlayerDataSet>(); }
    varnel::RodiLivingDataSet& Living(PooledAgent* main) {
        return main->GetDataSet<varnel::RodiLivingDataSet>();
    }
    // The vector is captured by reference and must outlive every raise of the event, while the
    // label is copied into the lambda. The counter gives each registration its own id under the
    // shared token: 1 for the first, 2 for the next.
    void Count(varnel::EventSignalContainer* event, std::vector<std::string>& heard, const std::string& as) {
        event->Register(
            varnel::EventAction::FromLambda(&token, ++ids, [&heard, as] { heard.push_back(as); }));
    }

    TwoAgentsScene scene;
    varnel::EventSignalContainer* request = Event("ReviveRequest");
    varnel::EventSignalContainer* applied = Event("ReviveApplied");
    varnel::EventSignalContainer* lose = Event("Lose");
    varnel::MBEventSignalContainer* globalDead =
        platform::DataAsset::Create<varnel::MBEventSignalContainer>("GlobalDead");
    PooledAgent* player = nullptr;
    PooledAgent* host = nullptr;
    platform::ParticleSystem* blob = nullptr;
    platform::LifetimeToken token;
    int ids = 0;
};

TEST_F(PlayerDeathTest, AReviveRequestRestoresTimeAsksForRevivalAndKillsTheHost) {
    auto* listener = Made<PlayerReviveEventListener>("Revive");
    listener->CheckoutEnter(player);
    // The host has to be set before the request is raised, since the listener takes the agent to
    // kill from the player's record.
    Player().SetHostMain(host);
    // Slows time first, so that reading 1 after the request proves the listener restored it.
    platform::Time::SetTimeScale(0.2f);
    std::vector<std::string> heard;
    Count(applied, heard, "applied");
    // The check sits inside the callback because only there can the order be seen; after Raise
    // returns, the host would be gone either way. Id 99 stays clear of those handed out by the
    // counter.
    applied->Register(varnel::EventAction::FromLambda(&token, 99, [&] {
        EXPECT_EQ(nullptr, Player().HostMain()) << "the host is left before the revive is announced";
    }));
    request->Raise();
    EXPECT_FLOAT_EQ(1, platform::Time::TimeScale());
    EXPECT_TRUE(Living(player).ShouldReviveTrigger);
    EXPECT_TRUE(Living(host).ShouldDieTrigger) << "the host is killed";
    EXPECT_EQ(std::vector<std::string>{"applied"}, heard);

    listener->CheckoutExit();
    // The first request left this flag set, so it is cleared by hand; otherwise the check after
    // the second request could not tell an old value from a new one.
    Living(player).ShouldReviveTrigger = false;
    request->Raise();
    EXPECT_FALSE(Living(player).ShouldReviveTrigger) << "no longer listening";
    EXPECT_EQ(1u, heard.size());
}

TEST_F(PlayerDeathTest, TheBlobMoverHoldsThePlayersRecordFromGameModeStart) {
    auto* mover = Made<BlobParticleMover>("Mover");
    mover->PlayerMain = player;
    // Being empty before the mode starts shows that assigning PlayerMain alone does not fetch the
    // record.
    EXPECT_EQ(nullptr, mover->PlayerCharacterDataSet);
    mover->OnGameModeStart(false);
    EXPECT_EQ(&Player(), mover->PlayerCharacterDataSet);
}

TEST_F(PlayerDeathTest, TheDeadCreatureExhalesWhereItStandsStopsItsBlobAndReportsTheLoss) {
    platform::Template* exhale = platform::Template::Create("Exhale");
    // The pool member marks the effect, so its spawned copy can be found by type further down.
    exhale->Root()->AddComponent<varnel::GOPoolMember>();
    Player().ExhaleFX = exhale;
    // The blob must be playing beforehand, or finding it stopped after entry would prove nothing.
    blob->Play();
    auto* dead = Made<BlobDeadState>("Dead");
    // A place away from the player at (0, 0.5, 0), so the effect's position tells which transform
    // was used.
    dead->GetTransform()->SetPosition({4, 0, 1});
    std::vector<std::string> heard;
    globalDead->Register(
        varnel::MBEventSignalContainer::Action::FromLambda(&token, ++ids, [&](varnel::IMainBehaviour* main) {
            EXPECT_EQ(player, main);
            EXPECT_TRUE(Living(player).IsDead()) << "the flag is set before the events";
            heard.push_back("dead");
        }));
    Count(lose, heard, "lose");
    dead->CheckoutEnter(player);

    std::vector<varnel::GOPoolMember*> exhaled;
    // The name prefix keeps other pooled objects in the world out of the count.
    for (varnel::GOPoolMember* member : platform::FindObjectsOfType<varnel::GOPoolMember>())
        if (member->GetSceneObject()->Name().starts_with("Exhale")) exhaled.push_back(member);
    ASSERT_EQ(1u, exhaled.size());
    EXPECT_EQ(platform::Vector3(4, 0, 1), exhaled[0]->GetTransform()->Position()) << "the state's own place";
    EXPECT_FALSE(blob->IsPlaying());
    EXPECT_EQ((std::vector<std::string>{"dead", "lose"}), heard);

    dead->CheckoutExit();
    EXPECT_TRUE(blob->IsPlaying()) << "revived";
}

}  // namespace
}  // namespace qv

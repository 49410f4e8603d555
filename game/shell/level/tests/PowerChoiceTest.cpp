/*
 * Exercises the handler that opens a power choice: it stops time, shows the panel and stills the
 * player, the host and the followers until a power is selected or the state is left. The fixture
 * enters the handler before each test, so tests mostly set up a host or followers, raise the
 * choose or select event, and look at time scale, flags and bodies. A tag on a host or follower
 * marks it as disallowing the choice. The last test covers the deck screen, a separate state that
 * blocks the player's movement.
 */
#include <gtest/gtest.h>

#include "game/meta/UIManager.h"
#include "game/shell/level/PowerChoice.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "game/shell/tests/TestAgents.h"
#include "platform/objects/Time.h"

namespace qv {
namespace {

using platform::SceneObject;

class PowerChoiceTest : public testing::LevelFlowWorld {
  protected:
    PowerChoiceTest() {
        ui = SceneObject::Create("UI")->AddComponent<UIManager>();
        ui->PowerUpPanel = SceneObject::Create("PowerUp");
        // Starts closed, so that finding it active later proves that the choice opened it.
        ui->PowerUpPanel->SetActive(false);
        Authored()._uiManager = ui;
        Authored()._chooseAbilityEvent = Event("Choose");
        Authored()._powerSelectedEvent = Event<varnel::ItemKeyEventSignalContainer>("Selected");
        Authored()._dontSelectAbilityEnemyTag = Key("NoChoice");
        Authored()._createDeckOpenedEvent = Event("DeckOpened");
        Authored()._createDeckClosedEvent = Event("DeckClosed");
        player = testing::Agent("Player", {}, true);
        Group("Players").Add(*player);
        data = &MakeFlow();
        // One target left, so the choice is not ruled out as coming after the last target.
        data->NotPlayerControlledOrKilledLevelTargets().Add(Main("Target"));
        // Entered last, when the events, the UI, the player and the remaining target are all in
        // place.
        handler = flowObject->AddComponent<QVLevelFlowChooseAbilityHandler>();
        handler->CheckoutEnter(flowMain);
    }
    QVPlayerDataSet& PlayerData() { return player->GetDataSet<QVPlayerDataSet>(); }
    static AbilityUsageDataSet& Usage(QVMain* main) {
        return main->GetDataSet<AbilityUsageDataSet>("BaseBody");
    }
    // True only if the body is kinematic and abilities are blocked as well. A false result
    // therefore means that at least one of the two is free, not necessarily both, which is why
    // some tests also check the abilities on their own.
    static bool Stilled(QVMain* main) {
        return main->GetDataSet<varnel::RodiMovementDataSet>().Rigidbody()->IsKinematic() &&
               !Usage(main).CanUseAbilities();
    }
    // The tag is added before the follower joins the list, so it is already there whenever a
    // choice is raised.
    QVMain* Follower(const char* name, bool disallowed) {
        QVMain* follower = testing::Agent(name);
        if (disallowed) follower->AddTag("NoChoice");
        PlayerData().MindControlledList().Add(follower);
        return follower;
    }
    void Choose() { data->ChooseAbilityEvent()->Raise(); }
    // The tests need only the raise itself, so no selected item is passed.
    void Select() { data->PowerSelectedEvent()->Raise(nullptr); }

    UIManager* ui = nullptr;
    QVMain* player = nullptr;
    LevelFlowDataSet* data = nullptr;
    QVLevelFlowChooseAbilityHandler* handler = nullptr;
};

TEST_F(PowerChoiceTest, AChoiceStopsTimeAndStillsEveryoneUntilAPowerIsSelected) {
    QVMain* host = testing::Agent("Host");
    PlayerData().SetHostMain(host);
    QVMain* follower = Follower("Follower", false);
    QVMain* stubborn = Follower("Stubborn", true);
    int cancels = 0;
    platform::LifetimeToken owner;
    // Counts cancel requests for the tagged follower over the whole test; the total is checked at
    // the end.
    Usage(stubborn).onRequestCancelCurrentAbility().Add(&owner, "cancel", [&] { ++cancels; });
    // Gives the player a pending wish to use an ability, which the choice must clear as well as
    // blocking new use.
    Usage(player).SetIsDesireUseAbility(true);
    Choose();
    EXPECT_FLOAT_EQ(0.0f, platform::Time::TimeScale());
    EXPECT_TRUE(data->IsChoosingAbility());
    EXPECT_TRUE(ui->PowerUpPanel->ActiveSelf());
    EXPECT_TRUE(Stilled(host));
    EXPECT_TRUE(Stilled(follower));
    // The tagged follower is left out of the stilling, yet does not prevent the choice, because
    // the host and the other follower allow it.
    EXPECT_FALSE(Stilled(stubborn));
    EXPECT_FALSE(Usage(player).CanUseAbilities());
    EXPECT_FALSE(Usage(player).IsDesireUseAbility());

    Select();
    EXPECT_FLOAT_EQ(1.0f, platform::Time::TimeScale());
    EXPECT_FALSE(data->IsChoosingAbility());
    EXPECT_FALSE(ui->PowerUpPanel->ActiveSelf());
    // Includes the follower that was never stilled: whatever the choice did to it, its abilities
    // must be usable afterwards.
    for (QVMain* main : {host, follower, stubborn, player})
        EXPECT_TRUE(Usage(main).CanUseAbilities()) << main->Name();
    EXPECT_FALSE(Stilled(host));
    EXPECT_EQ(1, cancels);  // the stubborn follower's own ability is cancelled after the choice
}

TEST_F(PowerChoiceTest, AHostThatDisallowsTheChoiceCancelsItUnlessAFollowerWasStilled) {
    QVMain* host = testing::Agent("Host");
    host->AddTag("NoChoice");
    PlayerData().SetHostMain(host);
    // With a tagged host and no followers there is nobody left to still, so the choice is called
    // off and time runs on.
    Choose();
    EXPECT_FALSE(data->IsChoosingAbility());
    EXPECT_FLOAT_EQ(1.0f, platform::Time::TimeScale());
    EXPECT_FALSE(Stilled(host));

    // One willing follower is enough to let the choice go ahead, and then the tagged host is
    // stilled too.
    Follower("Follower", false);
    Choose();
    EXPECT_TRUE(data->IsChoosingAbility());
    EXPECT_TRUE(Stilled(host));
}

TEST_F(PowerChoiceTest, NoChoiceComesAfterTheLastTargetOfAnOrdinaryLevel) {
    // Empties the list that the fixture had filled with one target, which rules the choice out.
    data->NotPlayerControlledOrKilledLevelTargets().CreateFrom(std::vector<varnel::IMainBehaviour*>{}, false);
    Choose();
    EXPECT_FALSE(data->IsChoosingAbility());
    EXPECT_FLOAT_EQ(1.0f, platform::Time::TimeScale());
}

TEST_F(PowerChoiceTest, LeavingWhileChoosingReleasesWhatWasStilledAndClosesThePanel) {
    QVMain* host = testing::Agent("Host");
    PlayerData().SetHostMain(host);
    Choose();
    // An assertion rather than an expectation: the release checked below means nothing unless the
    // host was stilled first.
    ASSERT_TRUE(Stilled(host));
    // No power is selected here, so the exit alone has to restart time, release the bodies and
    // close the panel.
    handler->CheckoutExit();
    EXPECT_FLOAT_EQ(1.0f, platform::Time::TimeScale());
    EXPECT_FALSE(data->IsChoosingAbility());
    EXPECT_FALSE(Stilled(host));
    EXPECT_TRUE(Usage(player).CanUseAbilities());
    EXPECT_FALSE(ui->PowerUpPanel->ActiveSelf());
    Choose();  // no longer listening
    EXPECT_FALSE(data->IsChoosingAbility());
}

TEST_F(PowerChoiceTest, TheDeckScreenStopsThePlayerWhileOpen) {
    auto* deck = flowObject->AddComponent<QVLevelFlowCreateDeckHandling>();
    deck->CheckoutEnter(flowMain);
    auto& movement = player->GetDataSet<varnel::RodiMovementDataSet>();
    data->CreateDeckOpenedEvent()->Raise();
    EXPECT_TRUE(data->IsCreatingDeck());
    EXPECT_FALSE(movement.CanMove());
    data->CreateDeckClosedEvent()->Raise();
    EXPECT_FALSE(data->IsCreatingDeck());
    EXPECT_TRUE(movement.CanMove());
    // Opened a second time so that the state is left with the deck still open.
    data->CreateDeckOpenedEvent()->Raise();
    deck->CheckoutExit();
    EXPECT_FALSE(data->IsCreatingDeck());
    // The exit resets the deck flag but leaves movement blocked; in the first round it was the
    // closed event that gave movement back.
    EXPECT_FALSE(movement.CanMove());
}

}  // namespace
}  // namespace qv

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/LevelSetup.h"
#include "game/meta/UIManager.h"
#include "game/shell/levelflow/LevelEndingDetection.h"
#include "game/shell/levelflow/LevelTargets.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/core/LifetimeToken.h"

namespace qv {
namespace {

using platform::SceneObject;
using Journal = std::vector<std::string>;

// The level-flow main with the target states entered, a player and two listed targets.
class LevelTargetsTest : public testing::LevelFlowWorld {
  protected:
    LevelTargetsTest() {
        AuthorFlowEvents();
        setup = SceneObject::Create("Setup")->AddComponent<LevelSetup>();
        setup->announcerTxt = SceneObject::Create("Announcer")->AddComponent<platform::Text>();
        setup->killedAllEnemiesAnnounce = {"CLEARED!"};
        Authored()._levelSetup = setup;
        MakePlayer();
        a = Target("A");
        b = Target("B");
        data = &MakeFlow();
        data->NotPlayerControlledOrKilledLevelTargets().CreateFrom(std::vector<varnel::IMainBehaviour*>{a, b},
                                                                   false);
    }
    template <class T>
    T* Enter() {
        auto* state = SceneObject::Create(typeid(T).name(), &flowObject->GetTransform())->AddComponent<T>();
        state->CheckoutEnter(flowMain);
        return state;
    }
    // Notes the count changes and the list changes in the order they come.
    void Follow() {
        data->onKilledEnemyCountChanged().Add(
            &owner, "count", [this](varnel::IMainBehaviour*, int old, int now) {
                journal.push_back("count " + std::to_string(old) + " " + std::to_string(now));
            });
        data->NotPlayerControlledOrKilledLevelTargets().onRemoved().Add(
            &owner, "removed", [this](LevelFlowDataSet::TargetList&, varnel::IMainBehaviour* const& main) {
                journal.push_back("removed " + main->Name());
            });
        data->AllEnemiesKilledEvent()->Register(
            varnel::EventAction::FromLambda(&owner, "all", [this] { journal.push_back("all killed"); }));
    }
    std::string Announced() const { return setup->announcerTxt->GetText(); }

    platform::LifetimeToken owner;
    LevelSetup* setup = nullptr;
    LevelFlowDataSet* data = nullptr;
    QVMain* a = nullptr;
    QVMain* b = nullptr;
    Journal journal;
};

TEST_F(LevelTargetsTest, AKillIsCountedBeforeTheListChangesAnOccupationIsNotAndTheLastClearsTheLevel) {
    Enter<QVLevelFlowKillOrOccupyModeState>();
    Enter<QVLevelFlowLevelEndingDetectionState>();
    Follow();
    data->AgentKilledEvent()->Raise(a);
    data->AgentKilledEvent()->Raise(a);
    PlayerData().SetHostMain(b);
    data->AgentKilledEvent()->Raise(b);
    EXPECT_EQ(journal, (Journal{"count 0 1", "removed " + a->Name(), "removed " + b->Name(), "all killed"}));
    EXPECT_EQ(data->KilledLevelTargetCount(), 1);
}

TEST_F(LevelTargetsTest, AHostAtEntryAndANewFollowerLeaveTheListUncounted) {
    PlayerData().SetHostMain(a);
    Enter<QVLevelFlowKillOrOccupyModeState>();
    EXPECT_FALSE(data->NotPlayerControlledOrKilledLevelTargets().Contains(a));
    PlayerData().MindControlledList().Add(b);
    EXPECT_TRUE(data->NotPlayerControlledOrKilledLevelTargets().Elements().empty());
    EXPECT_EQ(data->KilledLevelTargetCount(), 0);
}

TEST_F(LevelTargetsTest, ALeftStateNoLongerTakesTargets) {
    auto* state = Enter<QVLevelFlowKillOrOccupyModeState>();
    state->CheckoutExit();
    data->AgentKilledEvent()->Raise(a);
    PlayerData().SetHostMain(b);
    EXPECT_EQ(data->NotPlayerControlledOrKilledLevelTargets().Elements().size(), 2u);
}

TEST_F(LevelTargetsTest, TheAnnouncementSaysHowManyTargetsAreLeft) {
    auto* ui = SceneObject::Create("UI")->AddComponent<UIManager>();
    ui->enemyCountText = SceneObject::Create("Count")->AddComponent<platform::Text>();
    Authored()._uiManager = ui;
    Enter<QVLevelFlowRemainingEnemiesAnnouncement>();
    EXPECT_EQ(ui->enemyCountText->GetText(), "2");
    setup->announcerTxt->SetText("before");
    data->AnnounceEnemiesLeftEvent()->Raise();
    EXPECT_EQ(Announced(), "before") << "two targets and no host show the previous text";
    PlayerData().SetHostMain(b);
    data->AnnounceEnemiesLeftEvent()->Raise();
    EXPECT_EQ(Announced(), "2 ENEMIES LEFT!");
    PlayerData().SetHostMain(nullptr);
    data->NotPlayerControlledOrKilledLevelTargets().Remove(a);
    data->AnnounceEnemiesLeftEvent()->Raise();
    EXPECT_EQ(Announced(), "1 ENEMY LEFT!");
    data->NotPlayerControlledOrKilledLevelTargets().Remove(b);
    EXPECT_EQ(Announced(), "CLEARED!") << "the last removal shows a cleared text";
    EXPECT_EQ(ui->enemyCountText->GetText(), "0");
}

TEST_F(LevelTargetsTest, AClearedLevelWithoutTextsOnlyLogs) {
    setup->killedAllEnemiesAnnounce.clear();
    Enter<QVLevelFlowRemainingEnemiesAnnouncement>();
    setup->announcerTxt->SetText("before");
    data->NotPlayerControlledOrKilledLevelTargets().Remove(a);
    data->NotPlayerControlledOrKilledLevelTargets().Remove(b);
    EXPECT_EQ(Announced(), "before");
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"QVLevelFlow: The level setup has no text for a cleared level"}));
}

}  // namespace
}  // namespace qv

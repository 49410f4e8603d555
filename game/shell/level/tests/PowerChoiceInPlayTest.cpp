/*
 * Runs a whole level flow to show that an open power choice stops time and holds back the end of
 * the level until a power is selected.
 */
#include <gtest/gtest.h>

#include "game/shell/level/PowerChoice.h"
#include "game/shell/tests/LevelFlowRunWorld.h"
#include "game/shell/tests/TestAgents.h"
#include "platform/objects/Time.h"

namespace qv {
namespace {

class PowerChoiceInPlayTest : public testing::LevelFlowRunWorld {};

TEST_F(PowerChoiceInPlayTest, WhileAPowerIsChosenTimeStandsStillAndTheLevelFlowWaitsForTheSelection) {
    Authored()._chooseAbilityEvent = Event("Choose");
    Authored()._powerSelectedEvent = Event<varnel::ItemKeyEventSignalContainer>("Selected");
    player = testing::Agent("Player", {}, true);
    Group("Players").Add(*player);
    Begin();
    // A few steps bring the flow into its playing phase, which the assertion then requires.
    Step(3);
    ASSERT_EQ("Playing", Phase());
    // Entered beside the playing state, as the level's authored machine does.
    flowObject->AddComponent<QVLevelFlowChooseAbilityHandler>()->CheckoutEnter(flowMain);
    data->ChooseAbilityEvent()->Raise();
    EXPECT_FLOAT_EQ(0.0f, platform::Time::TimeScale());
    // The end is requested while the choice is open. Thirty steps must neither change the phase
    // nor use up the trigger.
    data->SetShouldEndTrigger(true);
    Step(30);
    EXPECT_EQ("Playing", Phase());
    EXPECT_TRUE(data->ShouldEndTrigger());

    data->PowerSelectedEvent()->Raise(nullptr);
    EXPECT_FLOAT_EQ(1.0f, platform::Time::TimeScale());
    // With time running again the trigger that was kept takes effect, without being set a second
    // time.
    Step(2);
    EXPECT_EQ("Ending", Phase());
}

}  // namespace
}  // namespace qv

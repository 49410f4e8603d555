/*
 * Checks the data set that holds a level's flow state: flags, course progress, targets, tags and
 * announcements. Authored settings are written first through Authored(), then MakeFlow() brings up
 * the flow main and returns its data set, so settings read during initialisation must be in place
 * before that call. Later steps change the state through setters or groups and compare values and
 * change events. The last test separates the two kinds of data by copying a manifest: settings
 * travel, running state does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "game/common/LevelSetup.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/core/LifetimeToken.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;
using Journal = std::vector<std::string>;

class LevelFlowDataTest : public testing::LevelFlowWorld {};

// Writes "name old new" for each change of a flag, with the main it names.
struct FlagJournal : platform::LifetimeToken {
    // The handler keeps this journal's address, so a journal must not be moved or copied while it
    // follows an event.
    void Follow(LevelFlowDataSet::ChangeEvent<bool>& event, std::string name,
                varnel::IMainBehaviour* expected) {
        event.Add(this, platform::DelegateKey(name),
                  [this, name, expected](varnel::IMainBehaviour* main, bool old, bool now) {
                      // A wrong main adds " other" to the line, so a plain comparison of the lines
                      // also checks who was named. A change from false to true of "door" reads
                      // "door 0 1".
                      lines.push_back(name + (old ? " 1" : " 0") + (now ? " 1" : " 0") +
                                      (main == expected ? "" : " other"));
                  });
    }
    Journal lines;
};

TEST_F(LevelFlowDataTest, EachFlagReportsRealChangesOnlyWithItsMain) {
    LevelFlowDataSet& data = MakeFlow();
    using Setter = void (LevelFlowDataSet::*)(bool);
    using Changed = LevelFlowDataSet::ChangeEvent<bool>& (LevelFlowDataSet::*)();
    struct Case {
        const char* name;
        Setter set;
        Changed changed;
    };
    // Each flag is paired with its own setter and event, so a setter that raised a neighbour's
    // event would leave its journal short.
    for (const Case& c :
         {Case{"playing", &LevelFlowDataSet::SetIsPlaying, &LevelFlowDataSet::onIsPlayingChanged},
          Case{"end", &LevelFlowDataSet::SetShouldEndTrigger, &LevelFlowDataSet::onShouldEndTriggerChanged},
          Case{"choosing", &LevelFlowDataSet::SetIsChoosingAbility,
               &LevelFlowDataSet::onIsChoosingAbilityChanged},
          Case{"door", &LevelFlowDataSet::SetLevelEndDoorIsOpened,
               &LevelFlowDataSet::onLevelEndDoorIsOpenedChanged},
          Case{"ending", &LevelFlowDataSet::SetIsEnding, &LevelFlowDataSet::onIsEndingChanged},
          Case{"ended", &LevelFlowDataSet::SetIsEnded, &LevelFlowDataSet::onIsEndedChanged},
          Case{"deck", &LevelFlowDataSet::SetIsCreatingDeck, &LevelFlowDataSet::onIsCreatingDeckChanged}}) {
        SCOPED_TRACE(c.name);
        FlagJournal journal;
        journal.Follow((data.*c.changed)(), c.name, flowMain);
        // Flags start as false, so the first set and the repeated true are no changes. Four calls
        // leave two lines, "0 1" and "1 0".
        for (bool value : {false, true, true, false}) (data.*c.set)(value);
        EXPECT_EQ(journal.lines, (Journal{std::string(c.name) + " 0 1", std::string(c.name) + " 1 0"}));
    }
}

TEST_F(LevelFlowDataTest, TheHighestProgressOnlyRises) {
    LevelFlowDataSet& data = MakeFlow();
    std::vector<float> highest;
    platform::LifetimeToken owner;
    data.onHighestPlayerTravelledCoursePercentageChanged().Add(
        &owner, "highest", [&](varnel::IMainBehaviour*, float, float now) { highest.push_back(now); });
    // The step back to 0.4 lowers the current percentage but neither the highest one nor its
    // event: 0.3 and 0.5 are heard, and 0.5 stays. The distances below keep 7 in the same way.
    for (float progress : {0.3f, 0.5f, 0.4f}) data.SetPlayerTravelledCoursePercentage(progress);
    EXPECT_EQ(highest, (std::vector<float>{0.3f, 0.5f}));
    EXPECT_EQ(data.HighestPlayerTravelledCoursePercentage(), 0.5f);
    EXPECT_EQ(data.PlayerTravelledCoursePercentage(), 0.4f);
    for (float distance : {3.0f, 7.0f, 5.0f}) data.SetPlayerTravelledCourseDistance(distance);
    EXPECT_EQ(data.HighestPlayerTravelledCourseDistance(), 7.0f);
}

TEST_F(LevelFlowDataTest, TheTwoKillExhaleIsWantedInLevelsOfFourToSevenTargets) {
    LevelFlowDataSet& data = MakeFlow();
    int made = 0;
    // The group keeps its targets from case to case and is only topped up to the next count, so
    // the counts must ascend. Both bounds belong to the range: 4 and 7 want the exhale, 3 and 8 do
    // not.
    for (auto [count, wanted] :
         std::vector<std::pair<int, bool>>{{3, false}, {4, true}, {7, true}, {8, false}}) {
        SCOPED_TRACE(count);
        while (made < count) Group("Targets").Add(*Main("Target" + std::to_string(made++)));
        EXPECT_EQ(data.ExhaleAfterTwoKills(), wanted);
    }
    EXPECT_TRUE(data.HasExhaledAfterTwoKills()) << "the exhale starts as done";
}

TEST_F(LevelFlowDataTest, TheLastHostIsKilledWhenTheTargetsAreGoneInAnOrdinaryLevel) {
    varnel::GenericKey* groupBoss = Key("GroupBoss");
    Authored()._groupBossTag = groupBoss;
    Authored()._chaseBossTag = Key("ChaseBoss");
    Authored()._goldenBonusTag = Key("Golden");
    // The group-boss tag is listed twice on purpose; the set keeps it once, so three entries give
    // two tags.
    Authored()._levelTagSetup = {Key("Forest"), groupBoss, groupBoss};
    LevelFlowDataSet& data = MakeFlow();
    EXPECT_EQ(data.LevelTagSet(), (std::unordered_set<std::string>{"Forest", "GroupBoss"}));
    EXPECT_FALSE(data.KillLastHostIfLastEnemyCondition()) << "a group-boss level";

    Authored()._levelTagSetup = {Key("Forest")};
    // The changed tags need a fresh data set, because the tag set is filled at initialisation and
    // the one above still holds the boss tag. It is initialised without a main, which the tag and
    // target checks must bear.
    LevelFlowDataSet plain(Authored());
    plain.InitializeData(nullptr);
    EXPECT_TRUE(plain.KillLastHostIfLastEnemyCondition());
    // One entry in the list of remaining targets is enough to turn the condition off.
    plain.NotPlayerControlledOrKilledLevelTargets().Add(Main("Target"));
    EXPECT_FALSE(plain.KillLastHostIfLastEnemyCondition()) << "a target remains";
    EXPECT_FALSE(plain.ExhaleAfterTwoKills()) << "a data set without a main";
}

TEST_F(LevelFlowDataTest, CourseProgressFollowsTheMethodInUse) {
    auto* end = SceneObject::Create("End");
    end->GetTransform().SetPosition({0, 0, 10});
    Authored()._levelEndPoint.Key = Key<varnel::TransformCVK>("EndPoint");
    Authored()._levelEndPoint.Options = varnel::VariableFieldOptions::Direct;
    Authored()._levelEndPoint._defaultValue = &end->GetTransform();
    // The end point is authored as a direct value, so it needs no blackboard entry to be found.
    LevelFlowDataSet& data = MakeFlow();
    EXPECT_EQ(data.LevelEndPoint(), &end->GetTransform());

    // Until a travel method is chosen, a position halfway along still gives zero for both results.
    EXPECT_EQ(data.CalculateCoursePercentage({0, 0, 5}), (std::pair{0.0f, 0.0f})) << "no method";

    data.SetCourseTravelHandleMethod(CourseHandleMethod::DistanceFromEndPoint);
    struct Case {
        Vector3 position;
        float percentage;
        float distance;
    };
    // The distance is the start-to-end length less what remains to the end point. From the origin
    // to z 10 the length is 10: at z 2, 8 remain, giving 2 and 0.2. At z 25, 15 remain, giving -5;
    // the percentage is held at 0 while the distance stays negative. Overshooting thus reads like
    // walking backwards to z -5.
    for (const Case& c : {Case{{0, 0, 2}, 0.2f, 2.0f}, Case{{0, 0, 10}, 1.0f, 10.0f},
                          Case{{0, 0, 25}, 0.0f, -5.0f}, Case{{0, 0, -5}, 0.0f, -5.0f}}) {
        SCOPED_TRACE(c.position.z);
        auto [percentage, distance] = data.CalculateCoursePercentage(c.position);
        EXPECT_FLOAT_EQ(percentage, c.percentage);
        EXPECT_FLOAT_EQ(distance, c.distance);
        EXPECT_FLOAT_EQ(data.CalculateCourseTravelledDistance(c.position), c.distance);
    }
    // Start and end now coincide, so the length is zero and the percentage must come out as 0
    // instead of a division by zero.
    data.SetPlayerStartedPosition({0, 0, 10});
    EXPECT_EQ(data.CalculateCoursePercentage({0, 0, 10}).first, 0.0f) << "started at the end point";

    auto* course = SceneObject::Create("Course")->AddComponent<platform::SplineContainer>();
    // The spline's object is moved aside to prove that world positions are turned into spline
    // space. The point (103, 0, 5) becomes (3, 0, 5), its nearest point on the 20-unit line lies
    // at z 5, and 5 / 20 gives 0.25.
    course->GetSceneObject()->GetTransform().SetPosition({100, 0, 0});
    course->GetSpline().SetKnots({{0, 0, 0}, {0, 0, 20}});
    data.SetLevelCourseSpline(course);
    data.SetCourseTravelHandleMethod(CourseHandleMethod::Spline);
    auto [t, along] = data.CalculateCoursePercentage({103, 0, 5});
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_FLOAT_EQ(along, 5.0f);
}

TEST_F(LevelFlowDataTest, TheHealthIsTheKeyedAttributeOfTheMain) {
    Authored()._healthAttKey = Key("Health");
    LevelFlowDataSet& data = MakeFlow();
    QVMain* target = Main("Target");
    // A main without the attribute yields null, so callers have to test the result.
    EXPECT_EQ(data.GetHealth(*target), nullptr);
    varnel::RodiNumericAttributeDataSet health;
    varnel::MBDataSetManifest::InstallDictionaryDataElement(*target, "Health", health);
    EXPECT_EQ(data.GetHealth(*target), &health);
    // The main refers to the local attribute by address, so it has to go before the attribute
    // leaves scope.
    platform::DestroyImmediate(target->GetSceneObject());
}

TEST_F(LevelFlowDataTest, TheSetupHandsOutTheLevelKindAndABonusLevelItsOwnStartText) {
    auto* setup = SceneObject::Create("Setup")->AddComponent<LevelSetup>();
    setup->BonusLevel = true;
    setup->levelStartAnnounce = "GO!";
    setup->BonusLevelStartAnnounce = "BONUS!";
    setup->killedAllEnemiesAnnounce = {"Nice"};
    Authored()._levelSetup = setup;
    LevelFlowDataSet& data = MakeFlow();
    EXPECT_TRUE(data.BonusLevel());
    EXPECT_FALSE(data.BossLevel());
    EXPECT_EQ(data.LevelStartAnnounce(), "GO!");
    // The bonus text replaces the ordinary one only when the game mode starts. Before that even a
    // bonus level answers "GO!", as checked just above.
    setup->OnGameModeStart(false);
    EXPECT_EQ(data.LevelStartAnnounce(), "BONUS!");
    EXPECT_EQ(data.KilledAllEnemiesAnnounce(), (std::vector<std::string>{"Nice"}));
}

TEST_F(LevelFlowDataTest, ACopyCarriesTheAuthoredSettingsAndStartsItsStateAfresh) {
    Authored()._dontKillHostHalfWay = true;
    Authored()._occupiedTag = Key("Occupied");
    Authored()._levelTagSetup = {Key("Forest")};
    manifest->_collectedDataSet.KeyCollectedEvent =
        Event<varnel::GameObjectEventSignalContainer>("Collected");
    LevelFlowDataSet& data = MakeFlow();
    data.SetIsPlaying(true);
    data.SetKilledLevelTargetCount(2);
    data.NotPlayerControlledOrKilledLevelTargets().Add(Main("Target"));
    // The copy is taken while the original is playing, with two kills and one target, so state
    // carried over by mistake would show.
    QVLevelFlowManifest copy(*manifest);
    EXPECT_TRUE(copy._levelFlowData.DontKillHostHalfWay());
    EXPECT_EQ(copy._levelFlowData.OccupiedTag(), "Occupied");
    EXPECT_EQ(copy._collectedDataSet.KeyCollectedEvent, manifest->_collectedDataSet.KeyCollectedEvent);
    EXPECT_FALSE(copy._levelFlowData.IsPlaying());
    EXPECT_EQ(copy._levelFlowData.KilledLevelTargetCount(), 0);
    // The authored tags are copied, but the set built from them stays empty until the copy is
    // initialised itself.
    EXPECT_TRUE(copy._levelFlowData.LevelTagSet().empty());
    EXPECT_TRUE(copy._levelFlowData.NotPlayerControlledOrKilledLevelTargets().Elements().empty());
    // Copying must not redirect the main, which still answers with the data set of the original
    // manifest.
    EXPECT_EQ(&flowMain->GetDataSet<CollectedDataSet>(), &manifest->_collectedDataSet);
}

}  // namespace
}  // namespace qv

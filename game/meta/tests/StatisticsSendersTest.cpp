/*
 * Tests the components that turn the course of a level into analytics events: checkpoints reached,
 * time played and the ability deck. Each fixture puts its sender on the shared "LoadedIndex"
 * variable, so Play chooses the level named in the events. A test then calls the game-mode methods
 * by hand, raises a win, a loss or a deck completion, and compares the recorded design events and
 * the log. With the internet unreachable the design events are withheld.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/meta/CreateDeck.h"
#include "game/meta/GameStatisticsSenders.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/analytics/Analytics.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"

namespace qv {
namespace {

// Recorded events add up until Recorded().Clear(), so a test with several cases clears them before
// each case.
const std::vector<std::string>& Designs() { return platform::Analytics::Recorded().DesignEvents(); }

// The hub's level variable is the senders' global level.
class StatisticsTest : public testing::MetaWorld {
  protected:
    // Picks out the lines that begin with one of the two facade prefixes, in the order they were
    // logged. A call of rfind with position 0 can match only at the start of the line.
    std::vector<std::string> FacadeLines() {
        std::vector<std::string> lines;
        for (const std::string& line : log.Messages())
            if (line.rfind("--OnLevelFail", 0) == 0 || line.rfind("--self_InGame", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    bool Logged(const std::string& line) {
        const std::vector<std::string> lines = log.Messages();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// A player and a crate with the same kind of collider, told apart by the tag "Player" on the
// first. Build can be called again to begin a case with unused checkpoints.
class CheckpointTest : public StatisticsTest {
  protected:
    CheckpointTest() {
        auto* playerObject = platform::SceneObject::Create("Runner");
        playerObject->SetTag("Player");
        player = playerObject->AddComponent<platform::SphereCollider>();
        other = platform::SceneObject::Create("Crate")->AddComponent<platform::SphereCollider>();
        Build();
    }
    // A sender with three checkpoint volumes below it, started.
    void Build() {
        // The previous sender has to go first, because it was given the same lose signal and could
        // report the next loss as well.
        if (sender) platform::DestroyImmediate(sender->GetSceneObject());
        triggers.clear();
        auto* object = platform::SceneObject::Create("Checkpoints");
        sender = object->AddComponent<CheckpointEventSender>();
        Hold(sender->levelData, "LoadedIndex", 0, true);
        Hold(sender->_currentWayPoint, "WayPoint", 0, true);
        sender->_loseEvent = lose;
        for (const char* name : {"First", "Second", "Third"}) {
            auto* trigger = platform::SceneObject::Create(name, &object->GetTransform());
            auto* collider = trigger->AddComponent<platform::BoxCollider>();
            collider->SetIsTrigger(true);
            triggers.push_back(trigger->AddComponent<CheckpointTriggerEvent>());
        }
        Step();
        // The mode starts after the step, when the sender and its three triggers have had time to
        // start.
        sender->OnGameModeStart(false);
        log.Clear();
    }

    CheckpointEventSender* sender = nullptr;
    std::vector<CheckpointTriggerEvent*> triggers;
    platform::Collider* player;
    platform::Collider* other;
    // Initialized before the constructor body runs, so Build can already give it to the first
    // sender.
    platform::Ref<varnel::EventSignalContainer> lose = Signal("Lose");
};

TEST_F(CheckpointTest, EachCheckpointCountsOnceForThePlayerOnly) {
    // The crate has no "Player" tag, so the checkpoint ignores it and stays usable for the player.
    triggers[0]->OnTriggerEnter(*other);
    EXPECT_EQ(sender->Index(), 0);
    triggers[0]->OnTriggerEnter(*player);
    triggers[1]->OnTriggerEnter(*player);
    EXPECT_EQ(sender->Index(), 2);
    EXPECT_EQ((Read<int, varnel::intCVK>("WayPoint")), 2);
    // A checkpoint that was reached switches its collider off, which keeps it from counting twice;
    // the third is still waiting.
    EXPECT_FALSE(triggers[0]->GetComponent<platform::Collider>()->Enabled());
    EXPECT_TRUE(triggers[2]->GetComponent<platform::Collider>()->Enabled());
}

TEST_F(CheckpointTest, ALossReportsTheCheckpointsThenTheFailureToTheFacadeOnce) {
    struct Case {
        int levelIndex;
        bool reachable;
        std::vector<std::string> designs;
        int facadeLevel;
    };
    // Index 4 is level 5 in the events. For coin level 6 the facade gets 10000 + 6 = 10006, while
    // the design event still says level_6. The offline case sends no design event, yet the facade
    // is told of the loss.
    const Case cases[] = {
        {4, true, {"GameFinish:level_5:outcome_FAIL:Waypoint:2"}, 5},
        {5, true, {"GameFinish:level_6:outcome_FAIL:Waypoint:2"}, 10006},  // level 6 is a coin level
        {4, false, {}, 5},
    };
    for (const Case& c : cases) {
        Build();
        platform::Analytics::Recorded().Clear();
        platform::Analytics::SetInternetReachable(c.reachable);
        Play(c.levelIndex);
        triggers[0]->OnTriggerEnter(*player);
        // The second checkpoint is skipped, so the reported 2 is the number of checkpoints reached
        // and not the position of the last one.
        triggers[2]->OnTriggerEnter(*player);
        lose->Raise();
        lose->Raise();
        EXPECT_EQ(Designs(), c.designs) << c.levelIndex;
        const std::string n = std::to_string(c.facadeLevel);
        EXPECT_EQ(FacadeLines(), (std::vector<std::string>{"--OnLevelFail level:" + n,
                                                           "--self_InGame level:" + n + ",result 1"}))
            << "the second loss is not heard";
        // The line about the sent event is logged only when the internet is reachable, so it must
        // be absent in the offline case.
        EXPECT_EQ(Logged("MC Sent special progression event, GameFinish:level_" +
                         std::to_string(c.levelIndex + 1) + ":outcome_FAIL:Waypoint:2"),
                  c.reachable);
    }
}

class PlayTimeTest : public StatisticsTest {
  protected:
    PlayTimeTest() {
        sender = platform::SceneObject::Create("PlayTime")->AddComponent<PlayTimeEventSender>();
        sender->_loseEvent = lose;
        sender->_winEvent = win;
        Hold(sender->_levelIndex, "LoadedIndex", 0, true);
        Play(4);
        Step();
    }

    PlayTimeEventSender* sender;
    platform::Ref<varnel::EventSignalContainer> lose = Signal("Lose");
    platform::Ref<varnel::EventSignalContainer> win = Signal("Win");
};

TEST_F(PlayTimeTest, ThePlayTimeIsSentInStepsOfFiveSecondsRoundedUp) {
    struct Case {
        int quarterSeconds;
        float extra;
        bool won;
        const char* design;
    };
    // 48 steps of 0.25 s and one of 0.1 s make 12.1 s, and 12.1 / 5 = 2.42 is rounded up to 3. 40
    // steps make 10 s, which is exactly 2 steps of five; 0.25 is exact in binary, so no rounding
    // error in the sum can push it to 3.
    const Case cases[] = {
        {48, 0.1f, true, "GameFinish:level_5:outcome_COMPLETE:ParsedTime:3"},
        {40, 0.0f, false, "GameFinish:level_5:outcome_FAIL:ParsedTime:2"},
    };
    for (const Case& c : cases) {
        platform::Analytics::Recorded().Clear();
        // Starting the mode begins the time anew. Otherwise the second case would add its 10 s to
        // the 12.1 s of the first and send 5.
        sender->OnGameModeStart(false);
        Step(c.quarterSeconds, 0.25f);
        if (c.extra > 0.0f) Step(1, c.extra);
        (c.won ? win : lose)->Raise();
        EXPECT_EQ(Designs(), std::vector<std::string>{c.design});
    }
}

TEST_F(PlayTimeTest, RepeatedStartsAddNoSecondHandlerAndDisablingLeaves) {
    // With a handler added by each start, a single win would send three events. No step runs in
    // between, so the time sent is 0.
    for (int start = 0; start < 3; ++start) sender->OnGameModeStart(false);
    win->Raise();
    EXPECT_EQ(Designs(), std::vector<std::string>{"GameFinish:level_5:outcome_COMPLETE:ParsedTime:0"});
    // Disabling has to drop both handlers, so a win and a loss are raised and the count stays at
    // the one event from before.
    sender->SetEnabled(false);
    win->Raise();
    lose->Raise();
    EXPECT_EQ(Designs().size(), 1u);
}

TEST_F(PlayTimeTest, OfflineNothingIsSent) {
    sender->OnGameModeStart(false);
    // The connection is lost after the start, so what counts is its state when the level ends.
    platform::Analytics::SetInternetReachable(false);
    lose->Raise();
    EXPECT_TRUE(Designs().empty());
}

// Puts the deck builder and the sender on one object that stays inactive, so the tests drive the
// sender through its game-mode methods. Abilities replaces the key list that the start events are
// made from.
class DeckEventsTest : public StatisticsTest {
  protected:
    DeckEventsTest() {
        auto* object = platform::SceneObject::Create("Deck");
        object->SetActive(false);
        deck = object->AddComponent<CreateDeck>();
        sender = object->AddComponent<CreateDeckMCEventSender>();
        Hold(sender->_levelIndex, "LoadedIndex", 0, true);
        Hold(sender->_abilities, "Abilities", std::vector<std::string>{}, true);
        Play(4);
        sender->OnGameModeInitialize(false);
    }
    void Abilities(const std::vector<std::string>& keys) {
        board->Get<std::vector<std::string>>(*Existing<varnel::ListstringCVK>("Abilities"), false)
            ->SetValue(keys);
    }

    CreateDeck* deck;
    CreateDeckMCEventSender* sender;
};

TEST_F(DeckEventsTest, TheStartEventsListTheDeckInNumberOrder) {
    // The entries are out of order, and "01" is read as a number, so Fire appears as Fire_1 and
    // comes before Wind_2 and Ice_3.
    Abilities({"a=Ice,b=3", "a=Fire,b=01", "a=Wind,b=2"});
    sender->OnGameModeStart(false);
    EXPECT_EQ(Designs(), (std::vector<std::string>{"AbilityDeckOnStart:level_5:Fire_1-Wind_2-Ice_3",
                                                   "AbilityDeckOnStartReverse:Fire_1-Wind_2-Ice_3:5"}));
}

TEST_F(DeckEventsTest, ARepeatedNumberOrAnEmptyDeckSendsNoStartEvents) {
    // Two abilities with the number 3 have no clear order, and an empty list has nothing to
    // report; in both cases neither of the two start events is sent.
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{"a=Ice,b=3", "a=Fire,b=3"}, std::vector<std::string>{}}) {
        Abilities(keys);
        sender->OnGameModeStart(false);
        EXPECT_TRUE(Designs().empty()) << keys.size();
    }
}

TEST_F(DeckEventsTest, AMalformedEntryIsLoggedAndLeftOut) {
    Abilities({"a=Ice,b=3", "Fire"});
    sender->OnGameModeStart(false);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"The ability key \"Fire\" has no \",\""});
    // The valid entry is still reported: one bad key costs that key and not the whole event.
    EXPECT_EQ(Designs().front(), "AbilityDeckOnStart:level_5:Ice_3");
}

TEST_F(DeckEventsTest, TheBuilderCompletionSendsTheChangedDeckUntilFinalization) {
    CreateDeckEventArg arg;
    // The second entry has the lower number, and the events still name Fire_1 first.
    arg.SortedChangedDeckAbilityIDs = {{2, "Wind_2"}, {1, "Fire_1"}};
    deck->onCreateDeckCompleted().Raise(arg);
    EXPECT_EQ(Designs(), (std::vector<std::string>{"AbilityDeckUpdated:level_5:Fire_1-Wind_2",
                                                   "AbilityDeckUpdatedReverse:Fire_1-Wind_2:5"}));
    // After finalization the sender no longer hears the builder, so the second completion leaves
    // the count at the two events of the first.
    sender->OnGameModeFinalize(false);
    deck->onCreateDeckCompleted().Raise(arg);
    EXPECT_EQ(Designs().size(), 2u);
}

TEST_F(DeckEventsTest, OfflineTheDeckEventsAreNotSent) {
    platform::Analytics::SetInternetReachable(false);
    // The deck is valid and would be sent online, so the missing connection is what holds the
    // events back.
    Abilities({"a=Ice,b=3"});
    sender->OnGameModeStart(false);
    EXPECT_TRUE(Designs().empty());
}

}  // namespace
}  // namespace qv

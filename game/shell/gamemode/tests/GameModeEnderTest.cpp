/*
 * Runs the ender against the real game-mode machine and checks the order of signals, the stored
 * result and the state reached. The fixture wires the ender, the phase controller and the machine
 * to the same events, and a journal records what is raised. A test brings the machine to running,
 * raises a level signal and compares the journal. Much of the chain runs inside that one raise;
 * frames are stepped only for the delayed finalize, for destruction or to show that nothing more
 * follows.
 */
#include <gtest/gtest.h>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/mains/application/VizizozGameModeBehaviourController.h"
#include "game/shell/gamemode/StandardHypercasualGameModeEnder.h"
#include "game/shell/tests/GameModeWorld.h"

namespace qv {
namespace {

using testing::Journal;

// The game-mode machine with the phase controller and an ender on its level: the ender hears the
// level's win, lose and restart signals and the machine's stopped event, and raises the machine's
// requests. Its fields are global on the game-mode blackboard, beside the greet's auto-start.
class GameModeEnderTest : public testing::GameModeWorld {
  protected:
    GameModeEnderTest() {
        gameModeKey = platform::DataAsset::Create<varnel::BlackboardKey>(
            "GameMode", [](varnel::BlackboardKey& k) { k._blackboardId = "GameMode"; });
        // Makes the board reachable through the key that the global fields name; without it they
        // could not be resolved to the variables put on it below.
        varnel::GlobalBlackboardKeeper::Add(*gameModeKey, board);
        playerWinKey = Key<varnel::boolCVK>("IsPlayerWin");
        playerLoseKey = Key<varnel::boolCVK>("IsPlayerLose");
        outcomeKey = Key<varnel::GenericKeyCVK>("Outcome");
        // The variables exist with neutral values before the first start, so the ender's writes
        // can be read back from the board.
        board.Put(*playerWinKey, playerWinKey->CreateVariable(false));
        board.Put(*playerLoseKey, playerLoseKey->CreateVariable(false));
        board.Put(*outcomeKey, outcomeKey->CreateVariable(platform::Ref<varnel::GenericKey>()));
        winKey = Key<varnel::GenericKey>("Win");
        loseKey = Key<varnel::GenericKey>("Lose");

        auto* phases = platform::SceneObject::Create("Phases");
        // The object stays inactive while its component is wired, so the component is not switched
        // on with its events still unset. The level object below is handled the same way.
        phases->SetActive(false);
        auto* controller = phases->AddComponent<varnel::VizizozGameModeBehaviourController>();
        controller->_gameModeBBKey = gameModeKey;
        controller->_startGameModeEvent = start->_gameModeStarted;
        controller->_stopGameModeEvent = stopped->_stoppedEvent;
        controller->_endGameModeEvent = ended->_gameModeEnded;
        controller->_finalizeGameModeEvent = finalized->_gameModeFinalized;
        phases->SetActive(true);

        auto* level = platform::SceneObject::Create("Level");
        level->SetActive(false);
        ender = level->AddComponent<StandardHypercasualGameModeEnder>();
        Global(ender->_isPlayerWin, playerWinKey);
        Global(ender->_isPlayerLose, playerLoseKey);
        Global(ender->_outcomeKey, outcomeKey);
        Global(ender->_autoStartNextLevel, flagKeys[kAutoStart]);
        ender->_winKey = winKey;
        ender->_loseKey = loseKey;
        // One event is shared by the ender and the test, so raising levelWin is what the ender
        // hears.
        ender->_listenedGameWin = levelWin = Event("level win");
        ender->_listenedGameLose = levelLose = Event("level lose");
        ender->_listenedGameRestart = levelRestart = Event("level restart");
        // The controller listens to this same event, so a single stop reaches both the phase
        // behaviours and the ender.
        ender->_listenedGameStop = stopped->_stoppedEvent;
        ender->_raisedGameModeStopRequest = stopRequest;
        ender->_raisedGameModeEndRequest = endRequest;
        ender->_raisedGameModeFinalizeRequest = finalizeRequest;
        level->SetActive(true);
        // The running state's own events are not what these tests follow.
        running->_gameModeEnteredRunning = nullptr;
        running->_gameModeExitedRunning = nullptr;
        Note(stopRequest, "stop request");
        Note(endRequest, "end request");
        Note(finalizeRequest, "finalize request");
        Step();
    }

    template <class TField, class TKey>
    void Global(TField& field, TKey* key) {
        field.Options = varnel::VariableFieldOptions::Global;
        field.BlackboardKey = gameModeKey;
        field.Key = key;
    }
    // Adds a journal entry to an event. The expected orders rely on the entry being written before
    // the machine answers the same request, as in "stop request" followed by "stopped".
    void Note(const GameModeEvent& event, const std::string& name) {
        event->Register(
            varnel::EventAction::FromLambda(this, name + "!", [this, name] { journal.push_back(name); }));
    }
    void EnterToRunning() {
        EnterToClear();
        prepareRequest->Raise();
        startRequest->Raise();
        // Drops what the entry itself recorded, so a test's expected journal begins with the
        // signal it raises.
        journal.clear();
    }
    bool Bool(varnel::boolCVK* key) {
        // The key must already hold a variable of this type on the board, as the constructor
        // arranges.
        return dynamic_cast<varnel::IVariable<bool>*>(board.Held(*key))->Value();
    }
    const varnel::GenericKey* Outcome() {
        return dynamic_cast<varnel::IVariable<platform::Ref<varnel::GenericKey>>*>(board.Held(*outcomeKey))
            ->Value()
            .Get();
    }

    varnel::BlackboardKey* gameModeKey = nullptr;
    varnel::boolCVK* playerWinKey = nullptr;
    varnel::boolCVK* playerLoseKey = nullptr;
    varnel::GenericKeyCVK* outcomeKey = nullptr;
    varnel::GenericKey* winKey = nullptr;
    varnel::GenericKey* loseKey = nullptr;
    GameModeEvent levelWin, levelLose, levelRestart;
    StandardHypercasualGameModeEnder* ender = nullptr;
};

TEST_F(GameModeEnderTest, AWinOrALossStopsAndEndsTheGameModeWithItsOutcomeAndNoFinalize) {
    struct Case {
        const char* name;
        bool win;
    };
    // Both cases share one ender and one board, so the loss also has to overwrite the win flag and
    // the outcome left by the win.
    for (const Case c : {Case{"win", true}, Case{"lose", false}}) {
        SCOPED_TRACE(c.name);
        LeaveGameModeIfIn();
        EnterToRunning();
        log.Clear();
        (c.win ? levelWin : levelLose)->Raise();
        EXPECT_EQ(log.Messages(), std::vector<std::string>{c.win ? "Game Mode Win" : "Game Mode Lose"});
        EXPECT_EQ(journal, (Journal{c.win ? "level win" : "level lose", "stop request", "stopped",
                                    "end request", "ending", "ended"}));
        EXPECT_EQ(Current(), ended);
        EXPECT_EQ(Outcome(), c.win ? winKey : loseKey);
        EXPECT_EQ(Bool(playerWinKey), c.win);
        EXPECT_EQ(Bool(playerLoseKey), !c.win);
        // More frames than the single one a restart waits, so a finalize request raised by mistake
        // would have moved the machine on.
        Step(3);
        EXPECT_EQ(Current(), ended) << "the finalize comes from the level-end flow";
        EXPECT_FALSE(FlagValue(kAutoStart));
    }
}

// By the second win the machine is already in ended and sends no stopped event. The ender asks to
// stop again, but its stop handler is not called and no second end request follows.
TEST_F(GameModeEnderTest, WinRaisedTwiceAsksToStopTwiceButEndsOnce) {
    EnterToRunning();
    levelWin->Raise();
    levelWin->Raise();
    EXPECT_EQ(journal, (Journal{"level win", "stop request", "stopped", "end request", "ending", "ended",
                                "level win", "stop request"}));
}

TEST_F(GameModeEnderTest, AStopNobodyAskedForRaisesNothing) {
    EnterToRunning();
    // Raised by the test and not by the ender, whose pending flag is therefore unset when the
    // stopped event arrives.
    stopRequest->Raise();
    Step(2);
    EXPECT_EQ(journal, (Journal{"stop request", "stopped"}));
    EXPECT_EQ(Current(), stopped);
}

// Follows a restart across two levels. The end request comes within the raise and the finalize
// request a frame later; the auto-start flag left behind then takes the next greet to running with
// no start request from the test.
TEST_F(GameModeEnderTest, RestartFinalizesOneFrameAfterTheStopAndTheNextGreetStartsByItself) {
    EnterToRunning();
    levelRestart->Raise();
    EXPECT_EQ(journal,
              (Journal{"level restart", "stop request", "stopped", "end request", "ending", "ended"}));
    EXPECT_EQ(Outcome(), nullptr);
    EXPECT_FALSE(Bool(playerWinKey));
    EXPECT_FALSE(Bool(playerLoseKey));
    EXPECT_TRUE(FlagValue(kAutoStart));
    journal.clear();
    // The frame that DelayedFinalize waits for; the journal was emptied just before, so the
    // finalize request must stand alone.
    Step();
    EXPECT_EQ(journal, (Journal{"finalize request"}));
    EXPECT_EQ(Current(), finalizing);
    Step();
    EXPECT_EQ(Current(), finalized);

    // The application loads the same level again: its greet asks for the start one frame later.
    LeaveGameMode();
    EnterToClear();
    prepareRequest->Raise();
    EXPECT_EQ(Current(), greet);
    Step();
    EXPECT_EQ(Current(), running);
}

TEST_F(GameModeEnderTest, AfterARestartTheSameEndersWinEndsWithoutAnotherFinalize) {
    EnterToRunning();
    levelRestart->Raise();
    Step(2);
    LeaveGameMode();
    // The ender sets this flag but does not clear it. Cleared here, it shows below that the win
    // does not set it again.
    SetFlag(kAutoStart, false);
    EnterToRunning();
    levelWin->Raise();
    Step(3);
    // A restart request still remembered from the first level would add a finalize request to this
    // list.
    EXPECT_EQ(journal, (Journal{"level win", "stop request", "stopped", "end request", "ending", "ended"}));
    EXPECT_FALSE(FlagValue(kAutoStart));
    EXPECT_EQ(Current(), ended);
}

// The ender goes through two starts without being destroyed. Handlers registered again at the
// second would write the message twice and raise two stop requests for one win.
TEST_F(GameModeEnderTest, AnEnderLivingOnHearsEachSignalOnceAtTheNextStart) {
    EnterToRunning();
    levelWin->Raise();
    LeaveGameMode();
    EnterToRunning();
    log.Clear();
    levelWin->Raise();
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Game Mode Win"});
    EXPECT_EQ(journal, (Journal{"level win", "stop request", "stopped", "end request", "ending", "ended"}));
}

TEST_F(GameModeEnderTest, ADestroyedEnderNoLongerListens) {
    EnterToRunning();
    platform::Destroy(ender->GetSceneObject());
    // Lets the destruction happen before the signals are raised.
    Step();
    levelWin->Raise();
    levelRestart->Raise();
    // The level events still record themselves, but no stop request follows and the machine keeps
    // running.
    EXPECT_EQ(journal, (Journal{"level win", "level restart"}));
    EXPECT_EQ(Current(), running);
}

}  // namespace
}  // namespace qv

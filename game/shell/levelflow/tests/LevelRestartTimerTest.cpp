/*
 * Drives a LevelRestartTimer through its stop and continue signals and counts how often it asks
 * for a restart. The outcome and the video flag are variables on a globally registered blackboard,
 * so a test changes the timer's surroundings by setting a variable and then raising an event. Time
 * passes in frames of 0.25 s, and a full countdown takes 5.5 s.
 */
#include <gtest/gtest.h>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "game/common/GameModeProviders.h"
#include "game/shell/levelflow/LevelEnding.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/objects/Objects.h"

namespace qv {
namespace {

using platform::SceneObject;

// The countdown with its events, a rewarded-video flag and the game mode's outcome on a global
// blackboard, answered by an injected status provider.
class LevelRestartTimerTest : public testing::LevelFlowWorld {
  protected:
    LevelRestartTimerTest() {
        gameMode = platform::DataAsset::Create<varnel::BlackboardKey>(
            "GameMode", [](varnel::BlackboardKey& k) { k._blackboardId = "GameMode"; });
        varnel::GlobalBlackboardKeeper::Add(*gameMode, board);
        rvShown = Put<varnel::boolCVK>("RVShown", false);
        auto* injected = Put<varnel::boolCVK>("Injected", true);
        outcome = Put<varnel::GenericKeyCVK>("Outcome", platform::Ref<varnel::GenericKey>());
        win = Key("Win");

        auto* statusObject = SceneObject::Create("Status");
        // The object stays inactive while its fields are filled, so the provider first becomes
        // active with its keys and event in place. The injected event is raised after that.
        statusObject->SetActive(false);
        auto* status = statusObject->AddComponent<GameModeStatusProvider>();
        Global(status->_isApplicationInjected, injected);
        Global(status->_outcome, outcome);
        status->_outcomeWin = win;
        status->_applicationInjected = Event("Injected");
        statusObject->SetActive(true);
        status->_applicationInjected->Raise();

        timer = SceneObject::Create("Timer")->AddComponent<LevelRestartTimer>();
        timer->_restartLevel = Event("Restart");
        timer->_gameModeStopped = Event("Stopped");
        timer->_gameModeContinue = Event("Continue");
        timer->_skullTimerAnim = SceneObject::Create("Skull")->AddComponent<platform::Animator>();
        Global(timer->RVShown, rvShown);
        timer->OnApplicationPrepare(false);
        timer->_restartLevel->Register(
            varnel::EventAction::FromLambda(this, "restart", [this] { ++restarts; }));
    }
    // This body runs before the member board is destroyed, so the keeper gives up its entry while
    // the board still exists.
    ~LevelRestartTimerTest() override { varnel::GlobalBlackboardKeeper::Remove(*gameMode); }

    template <class K, class V>
    K* Put(const std::string& id, V value) {
        K* key = Key<K>(id);
        board.Put(*key, key->CreateVariable(value));
        return key;
    }
    template <class TField, class K>
    void Global(TField& field, K* key) {
        field.Options = varnel::VariableFieldOptions::Global;
        field.BlackboardKey = gameMode;
        field.Key = key;
    }
    // V must be a type the held variable implements, or the cast gives null. The outcome was put
    // as a Ref, so callers spell that type out instead of letting V be deduced from a raw key
    // pointer.
    template <class V, class K>
    void Set(K* key, V value) {
        dynamic_cast<varnel::IVariable<V>*>(board.Held(*key))->SetValue(value);
    }
    void Stop() { timer->_gameModeStopped->Raise(); }
    float Shown() { return timer->_skullTimerAnim->GetFloat("time"); }
    // Frames of 0.25 s.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / 0.25f), 0.25f); }

    varnel::testing::FieldBlackboard board;
    varnel::BlackboardKey* gameMode = nullptr;
    varnel::boolCVK* rvShown = nullptr;
    varnel::GenericKeyCVK* outcome = nullptr;
    varnel::GenericKey* win = nullptr;
    LevelRestartTimer* timer = nullptr;
    int restarts = 0;
};

TEST_F(LevelRestartTimerTest, ALostStopRestartsTheLevelAfterTheCountdownUnlessARewardedVideoHoldsIt) {
    Stop();
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Shown(), 2.0f / 5.5f);
    // The video pauses the countdown without resetting it: 2 s are gone, so 3.5 s more make 5.5 s
    // and a reading of 1. The restart comes one frame later, and only once.
    Set(rvShown, true);
    Seconds(10.0f);
    EXPECT_FLOAT_EQ(Shown(), 2.0f / 5.5f) << "held while the video shows";
    EXPECT_EQ(restarts, 0);
    Set(rvShown, false);
    Seconds(3.5f);
    EXPECT_FLOAT_EQ(Shown(), 1.0f);
    EXPECT_EQ(restarts, 0);
    Seconds(0.25f);
    EXPECT_EQ(restarts, 1);
    Seconds(10.0f);
    EXPECT_EQ(restarts, 1);
}

TEST_F(LevelRestartTimerTest, OneCountdownRunsAtATimeAndAContinueOrFinalizeCancelsIt) {
    Stop();
    Seconds(3.0f);
    Stop();
    // Had the second stop not reset it, the countdown would reach 6 s here and fire. Instead it
    // stands at 3 s and fires within the next 3 s.
    Seconds(3.0f);
    EXPECT_EQ(restarts, 0) << "a second stop starts the countdown again";
    Seconds(3.0f);
    EXPECT_EQ(restarts, 1);

    Stop();
    Seconds(1.0f);
    timer->_gameModeContinue->Raise();
    EXPECT_FALSE(timer->IsCountingDown());
    Stop();
    Seconds(1.0f);
    // Finalizing arrives through a static event of the game mode, not through one of the timer's
    // own fields, and must cancel the countdown as well.
    GameModeEventProvider::onGameModeFinalizing().Raise();
    Seconds(10.0f);
    EXPECT_EQ(restarts, 1);
}

TEST_F(LevelRestartTimerTest, AWonStopStartsNoCountdownAndADestroyedTimerNoLongerListens) {
    Set<platform::Ref<varnel::GenericKey>>(outcome, win);
    Stop();
    EXPECT_FALSE(timer->IsCountingDown());
    // Takes the win back, so that a won outcome cannot be what keeps the stop below silent.
    Set<platform::Ref<varnel::GenericKey>>(outcome, platform::Ref<varnel::GenericKey>());
    // The signal is fetched while the timer still exists, since Stop would reach it through the
    // destroyed timer.
    varnel::EventSignalContainer* stopped = timer->_gameModeStopped.Get();
    platform::DestroyImmediate(timer->GetSceneObject());
    stopped->Raise();
    Seconds(10.0f);
    EXPECT_EQ(restarts, 0);
}

}  // namespace
}  // namespace qv

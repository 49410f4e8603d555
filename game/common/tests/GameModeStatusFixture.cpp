// The game-mode status fixture's body, compiled once for every test file that uses it.
#include "game/common/tests/GameModeStatusFixture.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "platform/objects/SceneObject.h"

namespace qv::testing {

// Builds in dependency order: the board is registered, the keys get their variables, and then both
// providers are wired to those keys and activated. The application is left not injected; a test
// calls Inject() when it wants that.
GameModeStatusFixture::GameModeStatusFixture() {
    gameModeKey = platform::DataAsset::Create<varnel::BlackboardKey>(
        "GameMode", [](varnel::BlackboardKey& k) { k._blackboardId = "GameMode"; });
    // Registers the board under the key that Global() stores in the fields, which is how a field
    // and this board are brought together.
    varnel::GlobalBlackboardKeeper::Add(*gameModeKey, board);
    // The names must stay in the order of the Flag enum, because the loop index selects both.
    const char* names[kFlagCount] = {"Greet", "Running", "Ended", "Stopped"};
    for (int i = 0; i < kFlagCount; ++i) {
        flags[i] = Key<varnel::boolCVK>(names[i]);
        board.Put(*flags[i], flags[i]->CreateVariable(false));
    }
    injectedKey = Key<varnel::boolCVK>("Injected");
    board.Put(*injectedKey, injectedKey->CreateVariable(false));
    outcomeKey = Key<varnel::GenericKeyCVK>("Outcome");
    board.Put(*outcomeKey, outcomeKey->CreateVariable(platform::Ref<varnel::GenericKey>()));
    win = Key<varnel::GenericKey>("Win");
    lose = Key<varnel::GenericKey>("Lose");
    injected = platform::DataAsset::Create<varnel::EventSignalContainer>("ApplicationInjected");

    auto* object = platform::SceneObject::Create("Status");
    // Keeps both providers inactive until their fields are filled; activation is the last step.
    object->SetActive(false);
    status = object->AddComponent<GameModeStatusProvider>();
    Wire(*status);
    Global(status->_isGameModeGreet, flags[kGreet]);
    Global(status->_isGameModeRunning, flags[kRunning]);
    Global(status->_isGameModeEnded, flags[kEnded]);
    Global(status->_outcome, outcomeKey);
    status->_outcomeWin = win;
    status->_outcomeLose = lose;
    // Reads the same running flag and outcome variables as the other provider, so one Set or
    // SetOutcome is seen by both.
    hypercasual = object->AddComponent<HypercasualStatusProvider>();
    Wire(*hypercasual);
    Global(hypercasual->_isGameModeRunning, flags[kRunning]);
    Global(hypercasual->_isGameModeStopped, flags[kStopped]);
    Global(hypercasual->_outcome, outcomeKey);
    hypercasual->_winOutcome = win;
    object->SetActive(true);
}

void GameModeStatusFixture::Inject() {
    // The flag goes up before the signal is raised, so a listener that checks the flag while
    // handling the signal already finds it true.
    Set(injectedKey, true);
    injected->Raise();
}

void GameModeStatusFixture::Set(varnel::boolCVK* key, bool value) {
    // The key must be one whose bool variable the constructor put on the board, since the cast
    // result is used directly.
    dynamic_cast<varnel::IVariable<bool>*>(board.Held(*key))->SetValue(value);
}

// Accepts null, which stores an empty reference and stands for no outcome.
void GameModeStatusFixture::SetOutcome(varnel::GenericKey* key) {
    dynamic_cast<varnel::IVariable<platform::Ref<varnel::GenericKey>>*>(board.Held(*outcomeKey))
        ->SetValue(key);
}

}  // namespace qv::testing

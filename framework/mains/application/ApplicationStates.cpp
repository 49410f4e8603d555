/*
 * Takes the application from injection through launch preparation into the work of a level:
 * unloading the old one, loading the next, running the game mode and counting progress. States
 * share data through fields resolved from the variable blackboard and tell the outside about their
 * steps by raising event signals. The longer steps are routines that wait frame by frame and call
 * FinishIfNot at the end, which is what lets a surrounding machine move on. A load or unload that
 * cannot proceed returns without that call, so the state stays unfinished.
 */
#include "framework/mains/application/ApplicationStates.h"

#include <algorithm>

#include "framework/foundation/devtools/VDebug.h"
#include "platform/core/Log.h"

namespace varnel {

namespace {
// Signals are optional: one that is not assigned is skipped, so callers need no check.
void Raise(const platform::Ref<EventSignalContainer>& signal) {
    if (signal) signal->Raise();
}
// A missing delegation holds nothing.
bool Delegating(const platform::Ref<EventDelegationContainer>& delegation) {
    return delegation && delegation->IsDelegating();
}
void Begin(const platform::Ref<EventDelegationContainer>& delegation) {
    if (delegation) delegation->Start();
}
platform::SceneManager& Scenes() { return platform::SceneManager::Current(); }
}  // namespace

platform::Routine Main_WaitForInjectionState::WaitRoutine() {
    co_await platform::NextFrame();
    _isApplicationInjected.Get(VariableBlackboard());
    // Set before the event is raised, so a listener that reads the flag already finds it true.
    _isApplicationInjected.SetValue(true);
    Raise(_applicationInjectedEvent);
    FinishIfNot();
}

void Main_DefaultBeginningState::SetFirstLaunchTime(int day, int month, int year, int hour, int minute,
                                                    int second) {
    // The caller gives day, month, year, but DateTime takes year first: 5, 3, 2024 becomes
    // DateTime(2024, 3, 5, ...).
    _firstTimeLaunchTime.SetValue(platform::DateTime(year, month, day, hour, minute, second));
}

void Main_DefaultBeginningState::ResolveLaunchFields() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _mainSceneName.Get(blackboard);
    _isFirstTimeRun.Get(blackboard);
    _previousLastLaunch.Get(blackboard);
    _lastLaunch.Get(blackboard);
    _firstTimeLaunchTime.Get(blackboard);
    _daysPassedSinceFirstLaunch.Get(blackboard);
}

void Main_DefaultBeginningState::UpdateLaunchDates() {
    const platform::DateTime now = platform::DateTime::Now();
    // On a first run there is no earlier launch to compare with, so the three dates are all now
    // and the day count is 0.
    if (_isFirstTimeRun.Value()) {
        _previousLastLaunch.SetValue(now);
        _lastLaunch.SetValue(now);
        _firstTimeLaunchTime.SetValue(now);
        _daysPassedSinceFirstLaunch.SetValue(0);
        return;
    }
    // The old value must be moved on before the next line overwrites it.
    _previousLastLaunch.SetValue(_lastLaunch.Value());
    _lastLaunch.SetValue(now);
    // Calendar days: the times of day do not count, and a clock set back counts backwards.
    const int64_t days =
        (now.Date().Ticks() - _firstTimeLaunchTime.Value().Date().Ticks()) / platform::DateTime::TicksPerDay;
    // Both dates are cut to midnight before subtracting. A first launch at 23:50 and a second at
    // 00:10 the next day gives 1, although only twenty minutes have passed.
    _daysPassedSinceFirstLaunch.SetValue(static_cast<int>(days));
}

platform::Routine Main_DefaultBeginningState::RunRoutine() {
    co_await platform::NextFrame();
    Raise(_applicationLoadDataEvent);
    Raise(_afterApplicationLoadedDataEvent);
    Raise(_targetFramerateEvent);
    platform::Log::Message("Varnel Main Data Initialized...");
    // The delegation is tested before each wait. If nothing holds it after Start, or none is
    // assigned, the routine goes on in the same frame.
    Begin(_initializeSDKsDelegation);
    while (Delegating(_initializeSDKsDelegation)) co_await platform::NextFrame();

    platform::Log::Message("Varnel Main SDK Initialization Completed");
    // Comes after the load-data events and the SDK wait, so values stored during those steps are
    // the ones used here.
    ResolveLaunchFields();
    // Remembers the scene the application started in; the unload state reads a field of the same
    // name to know which scene to make active.
    if (platform::Scene* active = Scenes().GetActiveScene()) _mainSceneName.SetValue(active->Name());
    UpdateLaunchDates();
    // UpdateLaunchDates has already run and also depends on this flag, so it is cleared only now.
    // It is still true while the event is raised.
    if (_isFirstTimeRun.Value()) {
        Raise(_applicationFirstTimeRunEvent);
        _isFirstTimeRun.SetValue(false);
    }
    VDebug::Log("Previous Last Launch Day = " + std::to_string(_previousLastLaunch.Value().Day()));
    VDebug::Log("Now Last Launch Day = " + std::to_string(_lastLaunch.Value().Day()));

    Begin(_applicationPrepareDelegation);
    while (Delegating(_applicationPrepareDelegation)) co_await platform::NextFrame();

    Raise(_generateMainPools);
    _isMainInitialized.Get(nullptr);
    // Set after the pools were requested and before the prepared event, so listeners of that event
    // see the flag as true.
    _isMainInitialized.SetValue(true);
    Raise(_applicationPreparedEvent);
    platform::Log::Message("Varnel Main Application Prepare Completed");
    VDebug::Log("Varnel Starting Main UI...");
    Raise(_startMainUIEvent);
    FinishIfNot();
}

platform::Routine Main_StartLoadGameModeState::RunRoutine() {
    if (_beforeLoadSceneEvent) {
        _beforeLoadSceneEvent->Raise();
        // Listeners serve one load: whoever wants to hear of the next must register again.
        _beforeLoadSceneEvent->ClearAllListeners();
    }
    VDebug::Log("Varnel Main : Starting Load Operations...");
    co_await platform::NextFrame();
    FinishIfNot();
}

void Main_UnloadGameModeState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _mainSceneName.Get(blackboard);
    _isLevelLoaded.Get(blackboard);
    _currentlyLoadedGameModeLevelScene.Get(blackboard);
    _unloadProgress.Get(blackboard);
    // Started last, because the routine reads the fields resolved above.
    StartRoutine(RunRoutine());
}

platform::Routine Main_UnloadGameModeState::RunRoutine() {
    // Makes the main scene active first, so that the level is not the active scene while it is
    // being unloaded.
    Scenes().SetActiveScene(Scenes().GetSceneByName(_mainSceneName.Value()));
    co_await platform::NextFrame();
    // A copy, because the name has to stay the same across the waits below.
    const std::string name = _currentlyLoadedGameModeLevelScene.Value();
    if (!Scenes().GetSceneByName(name)) {
        // Nothing to unload means the loop lost track of its level: stop it rather than load on top.
        platform::Log::Error("Varnel Main : the level scene \"" + name +
                             "\" cannot be unloaded: it is not loaded; the level loop stops");
        co_return;
    }
    std::shared_ptr<platform::AsyncOperation> unload = Scenes().UnloadSceneAsync(name);
    // Without an operation there is nothing to wait for; the state stays unfinished here too.
    if (!unload) co_return;
    while (!unload->IsDone()) {
        _unloadProgress.SetValue(unload->Progress());
        Raise(_whileUnloading);
        co_await platform::NextFrame();
    }
    // The loop ends without storing a last value, so the full progress is set here. The progress
    // event is not raised for it.
    _unloadProgress.SetValue(1.0f);
    _isLevelLoaded.SetValue(false);
    FinishIfNot();
}

void Main_LoadGameModeState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _loadedLevelScene.Get(blackboard);
    _loadProgress.Get(blackboard);
    _loadedLevelIndex.Get(blackboard);
    _levelListConfig.Get(blackboard);
    _isLevelLoaded.Get(blackboard);
    StartRoutine(RunRoutine());
}

platform::Routine Main_LoadGameModeState::RunRoutine() {
    const ILevelListConfig* levels = _levelListConfig.Value().Get();
    // A missing level list counts as one with no levels, so both cases end in the same error.
    const int count = levels ? levels->TotalLevelCount() : 0;
    if (count < 1) {
        platform::Log::Error("Varnel Main : the level list holds no level; the level loop stops");
        co_return;
    }
    // Keeps the index within the list: with 3 levels, 7 becomes 2 and -1 becomes 0. The count
    // check above matters, since clamp needs an upper bound that is not below the lower one.
    const int index = std::clamp(_loadedLevelIndex.Value(), 0, count - 1);
    const std::string name = levels->GetLevel(index);
    // Checked before any load is started, so a wrong name in the list gives a message with its
    // index.
    if (!platform::SceneManager::IsRegistered(name)) {
        platform::Log::Error("Varnel Main : level " + std::to_string(index) + " of the level list is \"" +
                             name + "\", which is no scene; the level loop stops");
        co_return;
    }
    // Additive loading keeps the main scene in place beside the level.
    std::shared_ptr<platform::AsyncOperation> load =
        Scenes().LoadSceneAsync(name, platform::LoadSceneMode::Additive);
    if (!load) co_return;
    while (!load->IsDone()) {
        _loadProgress.SetValue(load->Progress());
        Raise(_whileLoading);
        co_await platform::NextFrame();
    }
    _loadProgress.SetValue(1.0f);
    _loadedLevelScene.SetValue(name);
    // Marks the level as loaded before it becomes the active scene, which happens a frame later.
    _isLevelLoaded.SetValue(true);
    VDebug::Log("Game Mode Level Loaded");
    co_await platform::NextFrame();
    Scenes().SetActiveScene(Scenes().GetSceneByName(name));
    VDebug::Log("Active scene set to selected level named : " + name);
    co_await platform::NextFrame();
    FinishIfNot();
}

void Main_DefaultGameModeState::Initialize(IScriptableObjectPool* pool) {
    _parallelState.InitializeIfNeedsInitialize(pool);
    // The base class's Initialize is not called here, so the flag is set by hand.
    _isInitialized = true;
}

void Main_DefaultGameModeState::OnActorEnter() {
    _isGameModeClear.Get(VariableBlackboard());
    // The inner machine is entered by hand with this state's Main, and left by hand in
    // OnActorExit.
    if (IActorState* machine = _parallelState.State()) machine->CheckoutEnter(Main());
    StartRoutine(ClearRoutine());
    if (_gameModeFinalizedEvent)
        _gameModeFinalizedEvent->Register<&Main_DefaultGameModeState::OnGameModeFinalized>(*this);
}

void Main_DefaultGameModeState::OnActorExit() {
    // Unregisters before the inner machine is left, so a finalized event raised during that exit
    // no longer starts the finish routine.
    if (_gameModeFinalizedEvent)
        _gameModeFinalizedEvent->Unregister<&Main_DefaultGameModeState::OnGameModeFinalized>(*this);
    if (IActorState* machine = _parallelState.State()) machine->CheckoutExit();
}

// Asks for the game mode to be prepared once the clear flag is true; if it already is, no frame is
// waited.
platform::Routine Main_DefaultGameModeState::ClearRoutine() {
    while (!_isGameModeClear.Value()) co_await platform::NextFrame();
    VDebug::Log("Game Mode Clear");
    Raise(_requestPrepareGameMode);
}

void Main_DefaultGameModeState::OnGameModeFinalized() { StartRoutine(FinishRoutine()); }

platform::Routine Main_DefaultGameModeState::FinishRoutine() {
    // Waiting a frame keeps the finish out of the event's raise. An exit that follows from it
    // unregisters this very listener.
    co_await platform::NextFrame();
    FinishIfNot();
}

void Main_DefaultLevelIncrementState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _outcome.Get(blackboard);
    _levelListConfig.Get(blackboard);
    _currentAttemptCount.Get(blackboard);
    _latestCompletedLevelAttemptCount.Get(blackboard);
    _latestCompletedLevelIndex.Get(blackboard);
    _loadedLevelIndex.Get(blackboard);
    _currentLevelCount.Get(blackboard);
    _currentLevelIndex.Get(blackboard);
    // Registered after the fields are resolved, since a request reads and writes them.
    if (_levelIncrementRequest)
        _levelIncrementRequest->Register<&Main_DefaultLevelIncrementState::OnLevelIncrementRequest>(*this);
}

void Main_DefaultLevelIncrementState::OnActorExit() {
    if (_levelIncrementRequest)
        _levelIncrementRequest->Unregister<&Main_DefaultLevelIncrementState::OnLevelIncrementRequest>(*this);
}

void Main_DefaultLevelIncrementState::OnLevelIncrementRequest() {
    // An assigned delegate replaces the default counting entirely, including the check for a win.
    if (_levelChangeDelegate) {
        _levelChangeDelegate->Raise();
    } else if (!_onlyOnWins || _outcome.Value().Get() == _winKey.Get()) {
        const int current = _currentLevelIndex.Value();
        _currentLevelCount.SetValue(current + 1);
        _latestCompletedLevelIndex.SetValue(current - 1);
        // The attempts are saved before they are reset: after 4 attempts the completed level keeps
        // 4 and the current count is 0.
        _latestCompletedLevelAttemptCount.SetValue(_currentAttemptCount.Value());
        _currentAttemptCount.SetValue(0);
    }
    // Raised on every path, even when a level that was not won left the counters unchanged, so
    // whoever made the request gets an answer.
    Raise(_levelIncrementCompletedEvent);
}

}  // namespace varnel

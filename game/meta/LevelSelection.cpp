/*
 * Moves the level counters on after a level and lets a debug panel jump to a chosen one. An
 * increment request or override event leads to a shared set of counter fields, where the loaded
 * index picks the scene slot and the current index keeps growing past the end of the list. The
 * variants differ in how they choose the loaded index: wrapping around, or drawing at random once
 * the levels run out. The debug loader writes the loaded index, current index and count directly
 * and then asks the hub for the next level.
 */
#include "game/meta/LevelSelection.h"

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "game/meta/CoinLevelButton.h"
#include "game/meta/QRBUIManager.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/math/Random.h"

namespace qv {

// Valid indexes run from 0 to the level count less one; anything else throws, so callers must wrap
// the index first. With 10 levels, 9 is accepted and 10 throws.
std::string LevelListConfig::GetLevel(int index) const {
    if (index < 0 || index >= TotalLevelCount())
        throw platform::ArgumentOutOfRangeError("Level index " + std::to_string(index) +
                                                " is outside the level list");
    return _levelScenes[static_cast<size_t>(index)];
}

void MainFSMDefaultVBO::ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) {
    _levelConfig.InstallVariableTo(blackboard, false, {});
}

// Must run before the counters are read or written. The state passes its own blackboard, while the
// application behaviours pass null.
void LevelCounterFields::Get(varnel::IVariableBlackboard* blackboard) {
    _currentAttemptCount.Get(blackboard);
    _latestCompletedLevelAttemptCount.Get(blackboard);
    _latestCompletedLevelIndex.Get(blackboard);
    _loadedLevelIndex.Get(blackboard);
    _currentLevelIndex.Get(blackboard);
    _currentLevelCount.Get(blackboard);
}

void LevelCounterFields::DefaultIncrement(int levelCount) {
    const int next = _currentLevelIndex.Value() + 1;
    // Wraps the scene slot but not the progress: at current index 9 with 10 levels, next is 10,
    // the loaded index becomes 0 and the current index 10. A count of 0 means no known list and
    // skips the modulo, which would divide by zero.
    _loadedLevelIndex.SetValue(levelCount == 0 ? next : next % levelCount);
    Advance(next);
}

// Expects the new current index, and takes the level before it as the completed one. Advance(10)
// stores current index 10, count 11 and completed index 9.
void LevelCounterFields::Advance(int next) {
    const int old = next - 1;
    _currentLevelIndex.SetValue(next);
    _currentLevelCount.SetValue(next + 1);
    _latestCompletedLevelIndex.SetValue(old);
    // The attempts are copied to the completed level before the reset below; in the other order
    // the copy would be 0.
    _latestCompletedLevelAttemptCount.SetValue(_currentAttemptCount.Value());
    _currentAttemptCount.SetValue(0);
}

void CustomLevelIncrementState::OnAnyEnter() {
    varnel::IVariableBlackboard* blackboard = VariableBlackboard();
    _levelListConfig.Get(blackboard);
    _counters.Get(blackboard);
    if (_levelIncrementRequest)
        _levelIncrementRequest->Register<&CustomLevelIncrementState::OnLevelIncrementRequest>(*this);
}

void CustomLevelIncrementState::OnAnyExit() {
    if (_levelIncrementRequest)
        _levelIncrementRequest->Unregister<&CustomLevelIncrementState::OnLevelIncrementRequest>(*this);
}

void CustomLevelIncrementState::OnLevelIncrementRequest() {
    // An assigned delegate event replaces the default increment entirely, so its listeners must
    // update the counters. The completed event follows in both cases.
    if (_levelChangeDelegate) {
        _levelChangeDelegate->Raise();
    } else {
        const varnel::ILevelListConfig* levels = _levelListConfig.Value().Get();
        _counters.DefaultIncrement(levels ? levels->TotalLevelCount() : 0);
    }
    if (_levelIncrementCompletedEvent) _levelIncrementCompletedEvent->Raise();
}

void DefaultLevelIncrementSAB::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    _counters.Get(nullptr);
    if (_overrideLevelIncrementEvent)
        _overrideLevelIncrementEvent->Register<&DefaultLevelIncrementSAB::OnOverrideLevelIncrement>(*this);
}

void DefaultLevelIncrementSAB::OnOverrideLevelIncrement() {
    platform::Log::Message("Override Level Increment is Being Used...");
    _counters.DefaultIncrement(_levelListConfig ? _levelListConfig->TotalLevelCount() : 0);
}

void RandomIfOutOfLevelsLevelIncrementSAB::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    _outcome.Get(nullptr);
    _counters.Get(nullptr);
    if (_overrideLevelIncrementEvent)
        _overrideLevelIncrementEvent
            ->Register<&RandomIfOutOfLevelsLevelIncrementSAB::OnOverrideLevelIncrement>(*this);
    platform::Log::Message("Random Level Increment Initialized");
}

void RandomIfOutOfLevelsLevelIncrementSAB::OnOverrideLevelIncrement() {
    // Only a win moves the counters here; the wrapping variant above has no such check.
    if (_outcome.Value().Get() != _winKey.Get()) return;
    const int next = _counters._currentLevelIndex.Value() + 1;
    const int count = _levelListConfig ? _levelListConfig->TotalLevelCount() : 0;
    // With 10 levels, next 3 loads slot 3, while next 10 takes its slot from Range(0, 10). As the
    // current index keeps growing, later wins stay random too. A missing or empty list gives slot
    // 0.
    _counters._loadedLevelIndex.SetValue(next < count ? next % count
                                                      : (count > 0 ? platform::Random::Range(0, count) : 0));
    _counters.Advance(next);
}

void DebugLevelLoader::Start() {
    if (_preparedMain) _preparedMain->Register<&DebugLevelLoader::OnPrepared>(*this);
    // The callbacks hold this reference and test it before use, so the panel may call them without
    // relying on a raw `this`.
    platform::Ref<DebugLevelLoader> self(this);
    _options.onOptionSetLevel = [self](int index) {
        if (self) self->SetLevel(index);
    };
    _options.onOptionSetCoinLevel = [self](int index) {
        if (self) self->SetCoinLevel(index);
    };
    // Release builds carry no level options: the panel refuses them while it is off.
    platform::DebugOptionContainer container{kPanelName, {}, {}, {}, {}};
    // Editing a number in the panel just stores it in the options; the jump is a separate action
    // below.
    container.Options.push_back({"Level", kPanelName, 0,
                                 [self] { return platform::Boxed(self ? self->_options.Level : 0); },
                                 [self](const platform::Boxed& value) {
                                     if (self) self->_options.Level = value.Unbox<int>();
                                 }});
    container.Options.push_back({"coinLevel", kPanelName, 1,
                                 [self] { return platform::Boxed(self ? self->_options.coinLevel : 0); },
                                 [self](const platform::Boxed& value) {
                                     if (self) self->_options.coinLevel = value.Unbox<int>();
                                 }});
    container.Actions.push_back({"SetLevel", kPanelName, [self] {
                                     if (self) self->_options.SetLevel();
                                 }});
    container.Actions.push_back({"SetCoinLevel", kPanelName, [self] {
                                     if (self) self->_options.SetCoinLevel();
                                 }});
    platform::DebugPanel::AddOptionContainer(this, std::move(container));
}

void DebugLevelLoader::OnDestroy() {
    if (_preparedMain) _preparedMain->Unregister<&DebugLevelLoader::OnPrepared>(*this);
    // The container is registered with this object as its owner, so the same pointer removes it.
    platform::DebugPanel::RemoveOptionContainer(this);
}

namespace {
// The two flags are kept for authored content; a field left unset is not looked up.
template <class TField>
void GetGlobalIfSet(TField& field, const platform::Object* owner) {
    if (!field.IsKeyFieldNull()) field.GetGlobal(owner);
}
}  // namespace

void DebugLevelLoader::OnPrepared() {
    GetGlobalIfSet(_isGameModeRunning, this);
    GetGlobalIfSet(_isGameModePrepared, this);
    GetGlobalIfSet(_loadedLevelIndex, this);
    GetGlobalIfSet(_currentLevelIndex, this);
    GetGlobalIfSet(_currentLevelCount, this);
    // Set after the lookups so that EnsureResolved does not repeat them. The prepared event itself
    // still resolves the fields again if a debug write came first.
    _resolved = true;
}

// A write that comes before the prepared event would reach no variable; resolve first instead.
void DebugLevelLoader::EnsureResolved() {
    if (!_resolved) OnPrepared();
}

// The two indexes are separate because the scene slot may differ from the progress number. The
// count is derived from the progress: index 4 gives 5.
void DebugLevelLoader::Write(int loadedLevelIndex, int index) {
    EnsureResolved();
    _loadedLevelIndex.SetValue(loadedLevelIndex);
    _currentLevelIndex.SetValue(index);
    _currentLevelCount.SetValue(index + 1);
}

void DebugLevelLoader::SetLevel(int index) {
    // The level number from the hub class is lowered by one to give the 0-based loaded index,
    // while the current index keeps the number requested.
    Write(QRBUIManager::GetRealCommonLevelNum(index) - 1, index);
    CoinLevelButton::SetCurrentLevel(index);
    if (QRBUIManager* hub = QRBUIManager::instance()) hub->NextLevel(0.0f);
}

void DebugLevelLoader::SetCoinLevel(int index) {
    // Stored before the write below, because GetRealCoinLevelNum takes no argument and so cannot
    // be told the requested level directly.
    CoinLevelButton::SetCurrentCoinLevel(index);
    Write(QRBUIManager::GetRealCoinLevelNum() - 1, index);
    // Without a hub the variables stay written, but no level change is requested from here.
    if (QRBUIManager* hub = QRBUIManager::instance()) hub->NextLevel(0.0f);
}

}  // namespace qv

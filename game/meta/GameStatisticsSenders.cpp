/*
 * Turns play into analytics design events: checkpoints reached on a loss, play time at win or
 * loss, and the ability deck at start and after a rebuild. Trigger volumes raise a counter on
 * their parent's sender, and the lose signal later reads that counter. The time and deck senders
 * take a level number one above the 0-based level variable. The ids go through one helper that
 * drops them while offline, and the loss also goes to the ad facade whether or not the event was
 * sent.
 */
#include "game/meta/GameStatisticsSenders.h"

#include "framework/foundation/devtools/VDebug.h"
#include "game/meta/CreateDeck.h"
#include "game/meta/QRBUIManager.h"
#include "game/services/PZAdsManager.h"
#include "game/services/analytics/MCEventIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"

namespace qv {

namespace {
// Design events of the game statistics go out only while the internet is reachable.
bool SendIfReachable(const std::string& id, const char* line, bool framework) {
    // An event refused here is dropped, not queued for later; false tells the caller so. With
    // `framework` true the log line goes through VDebug, otherwise through the platform log.
    if (!platform::Analytics::IsInternetReachable()) return false;
    platform::Analytics::Service().DesignEvent(id);
    if (framework) {
        varnel::VDebug::Log(line + id);
    } else {
        platform::Log::Message(line + id);
    }
    return true;
}
}  // namespace

void CheckpointEventSender::OnStart() {
    _lose.Join<&CheckpointEventSender::OnGameFail>(_loseEvent.Get(), *this);
}

void CheckpointEventSender::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _currentWayPoint.Get(nullptr);
}

// `_index` is the count of record and the variable is a copy for others. An authored start value
// of 2 gives 3 at the first checkpoint.
void CheckpointEventSender::IncreaseIndex() {
    ++_index;
    _currentWayPoint.SetValue(_index);
}

void CheckpointEventSender::OnGameFail() {
    // Leaving first means that a lose event raised again does not report the same loss twice; the
    // signal is joined again only in OnStart.
    _lose.Leave();
    levelData.Get(nullptr);
    const int level = levelData.Value();
    SendIfReachable(
        "GameFinish:level_" + std::to_string(level + 1) + ":outcome_FAIL:Waypoint:" + std::to_string(_index),
        kSpecialProgressionSentLine, false);
    QRBUIManager* hub = QRBUIManager::instance();
    // Coin levels get their own number range for the ad facade: level index 4 is passed as 10005
    // on a coin level and as 5 otherwise. The design event above uses 5 in both cases. Without a
    // hub the level counts as an ordinary one.
    const int n = hub && hub->IsCoinLevel() ? level + 10001 : level + 1;
    PZAdsManager::OnLevelFail(n);
    PZAdsManager::OnSelf_inGame(n, 1);
}

void CheckpointTriggerEvent::Start() {
    _collider = GetComponent<platform::Collider>();
    // Looks at the direct parent alone, so a volume nested deeper finds no sender and counts
    // nothing.
    if (platform::Transform* parent = GetSceneObject()->GetTransform().Parent())
        _eventSender = parent->GetSceneObject()->GetComponent<CheckpointEventSender>();
}

void CheckpointTriggerEvent::OnTriggerEnter(platform::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (CheckpointEventSender* sender = _eventSender.Get()) sender->IncreaseIndex();
    // Switching the collider off is what limits the volume to one count. Objects without the
    // Player tag return earlier and leave it armed.
    if (platform::Collider* own = _collider.Get()) own->SetEnabled(false);
}

void PlayTimeEventSender::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _time = platform::Time::Time();
    varnel::VDebug::Log("Time Sender Start");
    _lose.Join<&PlayTimeEventSender::GameLose>(_loseEvent.Get(), *this);
    _win.Join<&PlayTimeEventSender::GameWin>(_winEvent.Get(), *this);
    _levelIndex.Get(nullptr);
    // The level number is fixed here, so the report names the level that was started even if the
    // level variable has moved on by the time the outcome arrives.
    _startedLevel = _levelIndex.Value() + 1;
}

void PlayTimeEventSender::Send(const char* outcome) {
    const int steps = MCEventIds::ParsedTime(platform::Time::Time() - _time);
    SendIfReachable("GameFinish:level_" + std::to_string(_startedLevel) + ":outcome_" + outcome +
                        ":ParsedTime:" + std::to_string(steps),
                    kSpecialProgressionSentLine, true);
}

void PlayTimeEventSender::Leave() {
    _lose.Leave();
    _win.Leave();
}

void CreateDeckMCEventSender::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    _levelIndex.Get(nullptr);
    _abilities.Get(nullptr);
    // Drops the subscription of an earlier initialize before `_createDeck` is replaced, because
    // Leave needs the old reference; otherwise one completed deck could be reported twice.
    Leave();
    _createDeck = GetComponent<CreateDeck>();
    if (CreateDeck* deck = _createDeck.Get())
        deck->onCreateDeckCompleted().Add(platform::Delegate<void(const CreateDeckEventArg&)>::Bind<
                                          &CreateDeckMCEventSender::OnCreateDeckCompleted>(*this));
}

void CreateDeckMCEventSender::OnGameModeFinalize(bool wasFinalized) {
    VizizozGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    Leave();
}

void CreateDeckMCEventSender::Leave() {
    if (CreateDeck* deck = _createDeck.Get())
        deck->onCreateDeckCompleted().Remove(platform::Delegate<void(const CreateDeckEventArg&)>::Bind<
                                             &CreateDeckMCEventSender::OnCreateDeckCompleted>(*this));
    // Clearing the reference makes a further call harmless, as finalize and destroy both come
    // through here.
    _createDeck = nullptr;
}

void CreateDeckMCEventSender::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    // The map orders the deck by ability number, so the same set of abilities gives the same text
    // whatever its order in the deck. A key that raises UsageError is logged and left out, and the
    // others are still sent.
    std::map<int, std::string> sorted;
    for (const std::string& key : _abilities.Value()) {
        try {
            // A repeated number sends no start events at all.
            if (!sorted.insert(MCEventIds::AbilityEntry(key)).second) return;
        } catch (const platform::UsageError& error) {
            platform::Log::Error(error.what(), this);
        }
    }
    Send("AbilityDeckOnStart", sorted);
}

void CreateDeckMCEventSender::OnCreateDeckCompleted(const CreateDeckEventArg& arg) {
    Send("AbilityDeckUpdated", arg.SortedChangedDeckAbilityIDs);
}

std::string CreateDeckMCEventSender::DeckText(const std::map<int, std::string>& sorted) {
    std::string text;
    bool first = true;
    for (const auto& entry : sorted) {
        varnel::VDebug::Log(entry.second);
        if (!first) text += '-';
        text += entry.second;
        first = false;
    }
    return text;
}

void CreateDeckMCEventSender::Send(const char* name, const std::map<int, std::string>& sorted) {
    // An empty deck sends nothing. For level index 4 and deck text "A-B", the name
    // AbilityDeckOnStart gives "AbilityDeckOnStart:level_5:A-B" and
    // "AbilityDeckOnStartReverse:A-B:5".
    if (sorted.empty()) return;
    const std::string deck = DeckText(sorted);
    const std::string level = std::to_string(_levelIndex.Value() + 1);
    const std::string prefix(name);
    SendIfReachable(prefix + ":level_" + level + ":" + deck, kAbilityDeckSentLine, true);
    SendIfReachable(prefix + "Reverse:" + deck + ":" + level, kAbilityDeckSentLine, true);
}

}  // namespace qv

/*
 * Connects raised events to the code and authored responses that wait for them. Enabled listeners
 * enter themselves in the events of their table; Raise calls them back through OnEventRaised,
 * which picks the matching responses, and then runs the instant callbacks. The manager offers
 * events by name, and the monitor exposes their listener lists for viewing.
 */
#include "companion/core/GameEvent.h"

#include <algorithm>

#include "companion/core/GameEventListener.h"
#include "companion/core/GameEventsManager.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"

namespace tavik {

void GameEvent::Raise(platform::Object* argument) {
    if (DebugLog) platform::Log::Message("Event fired : " + Name());
    if (ListenerCount != 0) {
        // By index, so a listener that registers or leaves during the walk cannot break it.
        for (size_t i = 0; i < _listeners.size(); ++i) {
            // The copy stays valid if a response makes `_listeners` grow and reallocate. A
            // destroyed listener reads as absent and is passed over.
            const platform::Ref<GameEventListener> listener = _listeners[i];
            if (listener) listener->OnEventRaised(this, argument);
        }
    }
    _instantListeners.Invoke(argument);
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
    _listeners.emplace_back(listener);
    ++ListenerCount;
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    _listeners.erase(it);
    --ListenerCount;
}

// Unlike RegisterListener this does not check for duplicates: the same callback added twice raises
// the count by 2.
void GameEvent::AddInstantListener(const ObjectEvent::DelegateType& callback) {
    _instantListeners.AddListener(callback);
    ++ListenerCount;
}

void GameEvent::RemoveInstantListener(const ObjectEvent::DelegateType& callback) {
    if (_instantListeners.RemoveListener(callback)) --ListenerCount;
}

// An event named in two entries is registered once; OnEventRaised then runs both responses.
void GameEventListener::OnEnable() {
    for (const GameEventSt& entry : gameEvents) {
        if (entry.Event) entry.Event->RegisterListener(this);
    }
}

void GameEventListener::OnDisable() {
    for (const GameEventSt& entry : gameEvents) {
        if (entry.Event) entry.Event->UnregisterListener(this);
    }
}

void GameEventListener::OnEventRaised(GameEvent* raised, platform::Object* argument) {
    for (size_t i = 0; i < gameEvents.size(); ++i) {
        if (gameEvents[i].Event.Get() == raised) gameEvents[i].Response.Invoke(argument);
    }
}

namespace {
// The reference reads as absent once the manager is destroyed, so a later one can take the slot.
platform::Ref<GameEventsManager>& ManagerSlot() {
    static platform::Ref<GameEventsManager> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
}  // namespace

GameEventsManager* GameEventsManager::Instance() { return ManagerSlot().Get(); }

void GameEventsManager::Awake() {
    if (!ManagerSlot()) {
        ManagerSlot() = this;
    } else {
        platform::Destroy(this);
    }
    platform::DontDestroyOnLoad(GetSceneObject());
    for (const platform::Ref<GameEvent>& event : Events) {
        if (!event) continue;
        // emplace keeps the entry already there, so the first event of a name wins.
        if (!_eventsDic.emplace(event->Name(), event).second) {
            platform::Log::Error(
                "Two game events are named " + event->Name() + "; the later one is not listed", this);
        }
    }
}

// An event that was listed but has since been destroyed throws like an unknown name.
GameEvent* GameEventsManager::GetEvent(const std::string& name) const {
    auto it = _eventsDic.find(name);
    if (it == _eventsDic.end() || !it->second)
        throw platform::KeyNotFoundError("No game event is named " + name);
    return it->second.Get();
}

void GameEventsMonitor::Start() {
    for (const platform::Ref<GameEvent>& event : GameEventsToMonitor) {
        _eventsAndListeners.push_back({event, event ? &event->GetListeners() : nullptr});
    }
}

// Rows are created only in Start, so an event appended to the watch list later gets none. The
// double bound keeps both lists in range if their lengths differ.
void GameEventsMonitor::Update() {
    for (size_t i = 0; i < _eventsAndListeners.size() && i < GameEventsToMonitor.size(); ++i) {
        const platform::Ref<GameEvent>& event = GameEventsToMonitor[i];
        _eventsAndListeners[i] = {event, event ? &event->GetListeners() : nullptr};
    }
}

}  // namespace tavik

#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "companion/core/GameEvent.h"
#include "companion/core/GameEventListener.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

struct GameEventsManagerAuthored {
    std::vector<platform::Ref<GameEvent>> Events;
};

// Finds game events by their asset name; the first manager to wake serves the process.
class GameEventsManager : public platform::Cloneable<GameEventsManager>, public GameEventsManagerAuthored {
  public:
    GameEventsManager() = default;
    GameEventsManager(const GameEventsManager& o) : Cloneable(o), GameEventsManagerAuthored(o) {}

    static GameEventsManager* Instance();

    void Awake() override;
    // Throws KeyNotFoundError for a name no event has.
    GameEvent* GetEvent(const std::string& name) const;

  private:
    std::unordered_map<std::string, platform::Ref<GameEvent>> _eventsDic;
};

// An inspection aid: the listeners of each watched event, refreshed every frame.
struct GameEventsAndListeners {
    platform::Ref<GameEvent> Event;
    const std::vector<platform::Ref<GameEventListener>>* Listeners = nullptr;  // the event's own list
};

struct GameEventsMonitorAuthored {
    std::vector<platform::Ref<GameEvent>> GameEventsToMonitor;
};

class GameEventsMonitor : public platform::Cloneable<GameEventsMonitor>, public GameEventsMonitorAuthored {
  public:
    GameEventsMonitor() = default;
    GameEventsMonitor(const GameEventsMonitor& o) : Cloneable(o), GameEventsMonitorAuthored(o) {}

    void Start() override;
    void Update() override;
    const std::vector<GameEventsAndListeners>& EventsAndListeners() const { return _eventsAndListeners; }

    int currentTab = 0;

  private:
    std::vector<GameEventsAndListeners> _eventsAndListeners;
};

}  // namespace tavik

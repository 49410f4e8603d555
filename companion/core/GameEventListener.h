#pragma once

#include <vector>

#include "companion/core/GameEvent.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

// One authored pairing of an event with the calls it triggers; the calls receive the raised argument.
struct GameEventSt {
    platform::Ref<GameEvent> Event;
    ObjectEvent Response;
};

struct GameEventListenerAuthored {
    std::vector<GameEventSt> gameEvents;
};

// Turns raised game events into authored responses; registered exactly while enabled.
class GameEventListener : public platform::Cloneable<GameEventListener>, public GameEventListenerAuthored {
  public:
    GameEventListener() = default;
    GameEventListener(const GameEventListener& o) : Cloneable(o), GameEventListenerAuthored(o) {}

    void OnEnable() override;
    void OnDisable() override;
    // Runs the response of every entry whose event is the raised one, in table order.
    void OnEventRaised(GameEvent* raised, platform::Object* argument);
};

}  // namespace tavik

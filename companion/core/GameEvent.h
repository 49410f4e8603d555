#pragma once

#include <string>
#include <vector>

#include "platform/core/EngineEvent.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace tavik {

class GameEventListener;

// An authored event with one object argument (null allowed): persistent calls, then run-time ones.
using ObjectEvent = platform::EngineEvent<platform::Object*>;

struct GameEventAuthored {
    bool DebugLog = false;
    // Kept by the registration operations; registered listeners run only while it is not 0.
    int ListenerCount = 0;
};

// A data asset that stands for one thing that can happen in a scene: anyone raises it, any number
// of listeners react without knowing the raiser.
class GameEvent : public platform::Cloneable<GameEvent, platform::DataAsset>, public GameEventAuthored {
  public:
    GameEvent() = default;
    GameEvent(const GameEvent& o) : Cloneable(o), GameEventAuthored(o) {}

    // Registered listeners in registration order (while ListenerCount is not 0), then every instant
    // listener in the order added.
    void Raise(platform::Object* argument);
    void RegisterListener(GameEventListener* listener);
    // Lowers ListenerCount only when the listener was registered.
    void UnregisterListener(GameEventListener* listener);
    void AddInstantListener(const ObjectEvent::DelegateType& callback);
    // Removes one equal callback (same owner and operation); lowers ListenerCount only then.
    void RemoveInstantListener(const ObjectEvent::DelegateType& callback);
    const std::vector<platform::Ref<GameEventListener>>& GetListeners() const { return _listeners; }

  private:
    std::vector<platform::Ref<GameEventListener>> _listeners;
    ObjectEvent _instantListeners;
};

}  // namespace tavik

#pragma once

#include "platform/core/Event.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

struct GameObjectEventsAuthored {
    // Kept for authored content; the events are raised whatever they say.
    bool _sendStart = true;
    bool _sendEnable = true;
    bool _sendDisable = true;
    bool _sendDestroy = true;
};

// Announces when its object starts, is enabled, is disabled and is destroyed, so that detectors can
// forget objects that vanish.
class GameObjectEvents : public platform::Cloneable<GameObjectEvents>, public GameObjectEventsAuthored {
  public:
    using ObjectEvent = platform::Event<platform::SceneObject&>;

    GameObjectEvents() = default;
    GameObjectEvents(const GameObjectEvents& o) : Cloneable(o), GameObjectEventsAuthored(o) {}

    ObjectEvent& onStart() { return _onStart; }
    ObjectEvent& onEnable() { return _onEnable; }
    ObjectEvent& onDisable() { return _onDisable; }
    ObjectEvent& onDestroy() { return _onDestroy; }

    void Start() override { _onStart.Raise(*GetSceneObject()); }
    void OnEnable() override { _onEnable.Raise(*GetSceneObject()); }
    void OnDisable() override { _onDisable.Raise(*GetSceneObject()); }
    void OnDestroy() override { _onDestroy.Raise(*GetSceneObject()); }

  private:
    ObjectEvent _onStart;
    ObjectEvent _onEnable;
    ObjectEvent _onDisable;
    ObjectEvent _onDestroy;
};

}  // namespace varnel

#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// What an author sets on a pool adder; a copy carries all of it and has declared nothing.
struct GameObjectPoolAdderAuthored {
    using KeeperField = VarField<IGameObjectPoolKeeperCVK, platform::InterfaceRef<IGameObjectPoolKeeper>>;

    platform::Ref<platform::SceneObject> _prefab;
    SceneObjectList _initiallyAdded;
    int _initiallyGeneratedCount = 0;
    platform::Ref<EventSignalContainer> _registerEvent;
    KeeperField _gameObjectPool;
};

// Declares one template's pool on the keeper published in its variable, each time its signal
// fires; every declaration rebuilds the pool from scratch, and the pool goes with the component.
class GameObjectPoolAdder : public platform::Cloneable<GameObjectPoolAdder, platform::Behaviour>,
                            public GameObjectPoolAdderAuthored {
  public:
    GameObjectPoolAdder() = default;
    GameObjectPoolAdder(const GameObjectPoolAdder& other)
        : Cloneable(other), GameObjectPoolAdderAuthored(other) {}

    void Awake() override;
    void OnDestroy() override;

    bool IsGenerated() const { return _isGenerated; }

  private:
    void Declare();
    EventAction DeclareAction() { return EventAction::Bind<&GameObjectPoolAdder::Declare>(*this); }

    bool _isGenerated = false;
};

}  // namespace varnel

#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Declares one template's pool on the keeper published in its variable, each time its signal
// fires; every declaration rebuilds the pool from scratch, and the pool goes with the component.
class GameObjectPoolAdder : public platform::Cloneable<GameObjectPoolAdder, platform::Behaviour> {
  public:
    using KeeperField = VarField<IGameObjectPoolKeeperCVK, platform::InterfaceRef<IGameObjectPoolKeeper>>;

    GameObjectPoolAdder() = default;
    GameObjectPoolAdder(const GameObjectPoolAdder& other)
        : platform::Cloneable<GameObjectPoolAdder, platform::Behaviour>(other),
          _prefab(other._prefab),
          _initiallyAdded(other._initiallyAdded),
          _initiallyGeneratedCount(other._initiallyGeneratedCount),
          _registerEvent(other._registerEvent),
          _gameObjectPool(other._gameObjectPool) {}

    void Awake() override;
    void OnDestroy() override;

    bool IsGenerated() const { return _isGenerated; }

    // Authored.
    platform::Ref<platform::SceneObject> _prefab;
    SceneObjectList _initiallyAdded;
    int _initiallyGeneratedCount = 0;
    platform::Ref<EventSignalContainer> _registerEvent;
    KeeperField _gameObjectPool;

  private:
    void Declare();
    EventAction DeclareAction() { return EventAction::Bind<&GameObjectPoolAdder::Declare>(*this); }

    bool _isGenerated = false;
};

}  // namespace varnel

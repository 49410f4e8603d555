#pragma once

#include "framework/foundation/pools/IGameObjectPool.h"
#include "framework/mains/IComponentInterface.h"
#include "platform/core/Event.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// An object that reports its disposal: destroyed, or returned to its pool.
class IGameObjectBeing : public virtual IComponentInterface {
  public:
    using BeingEvent = platform::Event<IGameObjectBeing&>;

    // Either kind of disposal.
    virtual BeingEvent& onAnyDispose() = 0;
    virtual BeingEvent& onDestroy() = 0;
    virtual BeingEvent& onReturnPool() = 0;
};

// Reports its object's disposal to listeners such as the object groups: the general event
// first, then the one of the kind.
class GameObjectBeing : public platform::Cloneable<GameObjectBeing, ComponentInterfaceBehaviour>,
                        public IGameObjectBeing,
                        public IGameObjectPoolReturnedListener {
  public:
    BeingEvent& onAnyDispose() override { return _onAnyDispose; }
    BeingEvent& onDestroy() override { return _onDestroy; }
    BeingEvent& onReturnPool() override { return _onReturnPool; }

    void OnDestroy() override { RaiseDestroyed(); }
    // One that never woke is disposed of as it goes, too.
    void OnRelease() override { RaiseDestroyed(); }
    void OnReturnedToGameObjectPool() override {
        _onAnyDispose.Raise(*this);
        _onReturnPool.Raise(*this);
    }

  private:
    void RaiseDestroyed() {
        if (_destroyRaised) return;
        _destroyRaised = true;
        _onAnyDispose.Raise(*this);
        _onDestroy.Raise(*this);
    }

    bool _destroyRaised = false;
    BeingEvent _onAnyDispose;
    BeingEvent _onDestroy;
    BeingEvent _onReturnPool;
};

}  // namespace varnel

#pragma once

#include "framework/foundation/singletons/NonPersistentSingleton.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

// A scene singleton that also takes part in the application phases. Subclasses register with the
// application-phase controller from OnInitialize and unregister from OnValidDestroy.
template <class T>
class NonPersistentSingletonSAB : public NonPersistentSingleton<T>, public IVizizozApplicationBehaviour {
  public:
    void Configure(IScriptableObjectPool* soPool, IGameObjectPoolKeeper* goPool) final {
        _soPool = soPool;
        _goPool = goPool;
    }
    void OnApplicationFirstTimeRun() final { OnReceiveApplicationFirstTimeRun(); }
    void OnApplicationInjected(bool wasInjected) override { (void)wasInjected; }
    void OnApplicationPrepare(bool wasPrepared) final {
        (void)wasPrepared;
        OnReceiveApplicationPrepare();
    }

  protected:
    NonPersistentSingletonSAB() = default;
    NonPersistentSingletonSAB(const NonPersistentSingletonSAB& other) : NonPersistentSingleton<T>(other) {}

    virtual void OnReceiveApplicationFirstTimeRun() {}
    virtual void OnReceiveApplicationPrepare() {}

    // The global pools handed over by Configure; a destroyed pool component reads as none.
    platform::InterfaceRef<IScriptableObjectPool> _soPool;
    platform::InterfaceRef<IGameObjectPoolKeeper> _goPool;
};

}  // namespace varnel

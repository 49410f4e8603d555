#pragma once

#include "framework/fields/VarField.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "framework/mains/application/InjectionPersistentSingleton.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// What an author sets on the provider: where the application publishes its two pools.
struct DefaultPoolProviderAuthored {
    VarField<IScriptableObjectPoolCVK, platform::InterfaceRef<IScriptableObjectPool>> _soPool;
    VarField<IGameObjectPoolKeeperCVK, platform::InterfaceRef<IGameObjectPoolKeeper>> _goPool;
};

// Hands out the application's state-asset pool and object-pool keeper once the application has
// been injected; mains without pools of their own use it. Before that it answers none with an
// error line, and every caller tests for none.
class DefaultPoolProvider
    : public platform::Cloneable<DefaultPoolProvider, InjectionPersistentSingleton<DefaultPoolProvider>>,
      public DefaultPoolProviderAuthored {
  public:
    DefaultPoolProvider() = default;
    DefaultPoolProvider(const DefaultPoolProvider& other)
        : Cloneable(other), DefaultPoolProviderAuthored(other) {}

    static DefaultPoolProvider* Instance() { return instance(); }
    bool IsReady() const { return _isReady; }

    // None outside play; otherwise none with an error line until the provider is ready and the
    // application injected.
    static IScriptableObjectPool* GetSOPool();
    static IGameObjectPoolKeeper* GetGOPool();
    // An instance of the template from the global keeper; none (after the keeper's error) without one.
    static platform::SceneObject* Retrieve(platform::SceneObject* prefab);
    static platform::SceneObject* Retrieve(platform::SceneObject* prefab, const platform::Vector3& position,
                                           const platform::Quaternion& rotation);

  protected:
    void OnInitializeInjected() override;

  private:
    // The ready provider with its injection confirmed, or none after the matching error line.
    static DefaultPoolProvider* Ready();

    bool _isReady = false;
};

}  // namespace varnel

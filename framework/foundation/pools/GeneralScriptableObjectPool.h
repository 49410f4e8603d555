#pragma once

#include <cstdint>
#include <unordered_map>

#include "framework/foundation/pools/PoolRegistry.h"
#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "platform/core/InterfaceCast.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Registers authored assets as originals and hands out their clones, one per user; owns every
// clone it made.
class GeneralScriptableObjectPool : public platform::Cloneable<GeneralScriptableObjectPool>,
                                    public IScriptableObjectPool {
  public:
    GeneralScriptableObjectPool() = default;
    // A copy starts with no registries, like a new pool.
    GeneralScriptableObjectPool(const GeneralScriptableObjectPool& other)
        : platform::Cloneable<GeneralScriptableObjectPool>(other) {}

    bool ContainsRegistry(const IPoolableScriptableObject* original) const override;
    void Register(IPoolableScriptableObject* original, int initialCount) override;
    IPoolableScriptableObject* Unregister(IPoolableScriptableObject* originalOrClone) override;
    // The first request for an unregistered asset registers it with one clone. A clone passed in
    // place of an original has no registry and fails with KeyNotFoundError.
    IPoolableScriptableObject* Retrieve(IPoolableScriptableObject* original) override;
    // A clone given back twice is listed twice, as the pool does not check.
    void Return(IPoolableScriptableObject* clone) override;
    bool ContainsPoolFor(const IPoolableScriptableObject* originalOrClone) const;

    // The registry of a registered original.
    const PoolRegistry<platform::Ref<PoolableScriptableObject>>& RegistryOf(
        const IPoolableScriptableObject* original) const;

    template <class T>
    T* Retrieve(T* original) {
        return platform::InterfaceCast<T>(Retrieve(static_cast<IPoolableScriptableObject*>(original)));
    }

  private:
    using Registry = PoolRegistry<platform::Ref<PoolableScriptableObject>>;

    void CloneAndInsert(IPoolableScriptableObject* original);
    Registry& RegistryFor(const IPoolableScriptableObject* original);

    // Keyed by the original's instance ID: an asset's identity.
    std::unordered_map<int64_t, Registry> _dictionary;
};

}  // namespace varnel

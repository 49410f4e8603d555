#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

class IScriptableObjectPool;
class PoolableScriptableObject;

// A data asset that a scriptable-object pool registers as an original or hands out as a clone.
class IPoolableScriptableObject {
  public:
    PLATFORM_INTERFACE(IPoolableScriptableObject);
    virtual ~IPoolableScriptableObject() = default;
    virtual IScriptableObjectPool* OwnerPool() const = 0;
    virtual IPoolableScriptableObject* Original() const = 0;
    virtual platform::DataAsset* SelfSO() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsClone() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsOriginal() const = 0;
    virtual void InitializeAsOriginal(IScriptableObjectPool* ownerPool) = 0;
    virtual void InitializeAsClone(IScriptableObjectPool* ownerPool, IPoolableScriptableObject* original) = 0;
    virtual void CheckoutRetrieval() = 0;
    virtual void CheckoutReturn() = 0;
    virtual void CheckoutDestroy() = 0;
};

// Hands out working copies of authored data assets, one per user.
class IScriptableObjectPool {
  public:
    PLATFORM_INTERFACE(IScriptableObjectPool);
    virtual ~IScriptableObjectPool() = default;
    virtual bool ContainsRegistry(const IPoolableScriptableObject* original) const = 0;
    virtual void Register(IPoolableScriptableObject* original, int initialCount) = 0;
    virtual IPoolableScriptableObject* Unregister(IPoolableScriptableObject* originalOrClone) = 0;
    virtual IPoolableScriptableObject* Retrieve(IPoolableScriptableObject* original) = 0;
    virtual void Return(IPoolableScriptableObject* clone) = 0;
};

// An authored asset shared by many users, each of which runs its own clone from a pool. The asset
// knows whether it is the original or a clone, which pool owns it and when it is handed out.
class PoolableScriptableObject : public platform::DataAsset, public IPoolableScriptableObject {
  public:
    // The pool that initialised it, while that pool is alive.
    IScriptableObjectPool* OwnerPool() const override;
    // Itself for an original, the asset it was cloned from for a clone, none before either.
    IPoolableScriptableObject* Original() const override;
    platform::DataAsset* SelfSO() override { return this; }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsClone() const override { return _isClone; }
    bool IsActive() const override { return _isActive; }
    bool IsOriginal() const override { return _isOriginal; }
    void InitializeAsOriginal(IScriptableObjectPool* ownerPool) override;
    void InitializeAsClone(IScriptableObjectPool* ownerPool, IPoolableScriptableObject* original) override;
    void CheckoutRetrieval() override;
    void CheckoutReturn() override;
    void CheckoutDestroy() override;

  protected:
    PoolableScriptableObject() = default;
    // A copy is a fresh asset that no pool knows yet; the pool initialises it as a clone.
    PoolableScriptableObject(const PoolableScriptableObject& other) : platform::DataAsset(other) {}

    virtual void OnInitializeAsOriginal() {}
    virtual void OnInitializeAsClone() {}
    virtual void OnCheckoutDestroy() {}
    virtual void OnCheckoutReturn() {}
    virtual void OnCheckoutRetrieval() {}

  private:
    void InitializeFor(IScriptableObjectPool* ownerPool, PoolableScriptableObject* original, bool isOriginal);

    platform::Ref<PoolableScriptableObject> _original;
    bool _isInitialized = false;
    platform::Ref<platform::Object> _ownerPool;
    bool _isOriginal = false;
    bool _isClone = false;
    bool _isActive = false;
};

}  // namespace varnel

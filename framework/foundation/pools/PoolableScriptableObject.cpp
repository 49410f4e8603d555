#include "framework/foundation/pools/PoolableScriptableObject.h"

#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"

namespace varnel {

IScriptableObjectPool* PoolableScriptableObject::OwnerPool() const {
    return platform::InterfaceCast<IScriptableObjectPool>(_ownerPool.Get());
}

IPoolableScriptableObject* PoolableScriptableObject::Original() const { return _original.Get(); }

void PoolableScriptableObject::InitializeFor(IScriptableObjectPool* ownerPool,
                                             PoolableScriptableObject* original, bool isOriginal) {
    if (_isInitialized) platform::Log::Error("Reinitialization!", this);
    _isActive = false;
    _ownerPool = dynamic_cast<platform::Object*>(ownerPool);
    _original = original;
    _isOriginal = isOriginal;
    _isClone = !isOriginal;
    if (isOriginal) {
        OnInitializeAsOriginal();
    } else {
        OnInitializeAsClone();
    }
    _isInitialized = true;
}

void PoolableScriptableObject::InitializeAsOriginal(IScriptableObjectPool* ownerPool) {
    InitializeFor(ownerPool, this, true);
}

void PoolableScriptableObject::InitializeAsClone(IScriptableObjectPool* ownerPool,
                                                 IPoolableScriptableObject* original) {
    InitializeFor(ownerPool, dynamic_cast<PoolableScriptableObject*>(original), false);
}

void PoolableScriptableObject::CheckoutRetrieval() {
    _isActive = true;
    OnCheckoutRetrieval();
}

void PoolableScriptableObject::CheckoutReturn() {
    OnCheckoutReturn();
    _isActive = false;
}

void PoolableScriptableObject::CheckoutDestroy() { OnCheckoutDestroy(); }

}  // namespace varnel

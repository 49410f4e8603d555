/*
 * Keeps one prefab's pool declared on a keeper: Awake hooks Declare to the signal, and OnDestroy
 * removes the pool and the hook.
 */
#include "framework/mains/application/GameObjectPoolAdder.h"

namespace varnel {

void GameObjectPoolAdder::Awake() {
    if (EventSignalContainer* signal = _registerEvent.Get()) signal->Register(DeclareAction());
}

void GameObjectPoolAdder::Declare() {
    // Removal uses the keeper resolved by the previous declaration, before the field is read
    // again, so the old pool leaves the keeper that received it even if another is published now.
    if (_isGenerated) {
        if (IGameObjectPoolKeeper* keeper = _gameObjectPool.Value().Get())
            keeper->TryRemovePool(_prefab.Get());
    }
    _gameObjectPool.Get(nullptr, nullptr, false, false);
    // The published keeper may be gone; then there is nothing to declare on.
    IGameObjectPoolKeeper* keeper = _gameObjectPool.Value().Get();
    if (!keeper) return;
    keeper->TryAddPool(GetTransform(), _prefab.Get(), _initiallyAdded, _initiallyGeneratedCount);
    _isGenerated = true;
}

void GameObjectPoolAdder::OnDestroy() {
    if (_isGenerated) {
        if (IGameObjectPoolKeeper* keeper = _gameObjectPool.Value().Get())
            keeper->TryRemovePool(_prefab.Get());
    }
    if (EventSignalContainer* signal = _registerEvent.Get()) signal->Unregister(DeclareAction());
}

}  // namespace varnel

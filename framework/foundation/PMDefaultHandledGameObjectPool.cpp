#include "framework/foundation/PMDefaultHandledGameObjectPool.h"

#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

std::shared_ptr<IGameObjectPool> PMDefaultHandledGameObjectPool::CreateDefaultPool(
    platform::SceneObject* prefab) {
    if (!DefaultFactory || !prefab) return nullptr;
    // The headless layer has no UI rectangle transforms, so every template gets a parent of its own;
    // _canvasParent waits for the UI toolkit.
    platform::SceneObject* parentObject = platform::SceneObject::Create(prefab->Name() + "[PoolParent]");
    parentObject->GetTransform().SetParent(GetTransform(), true);
    return DefaultFactory->CreateGameObjectPool(&parentObject->GetTransform(), prefab, 1);
}

}  // namespace varnel

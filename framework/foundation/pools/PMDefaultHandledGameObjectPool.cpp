#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"

#include "framework/mains/IMainBehaviour.h"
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
    // The template's data must be ready before its first copy is made.
    if (auto* main = prefab->GetComponent<IMainBehaviour>()) main->PreparePrefabData();
    return DefaultFactory->CreateGameObjectPool(&parentObject->GetTransform(), prefab, 1);
}

}  // namespace varnel

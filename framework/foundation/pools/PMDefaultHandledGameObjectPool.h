#pragma once

#include <memory>

#include "framework/foundation/pools/PointerModelGameObjectPool.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// The keeper in use: makes a default pool, starting with one copy, for any template asked of it
// once it has been given a factory.
class PMDefaultHandledGameObjectPool
    : public platform::Cloneable<PMDefaultHandledGameObjectPool, PointerModelGameObjectPool> {
  public:
    PMDefaultHandledGameObjectPool() = default;

    std::shared_ptr<IGameObjectPool> CreateDefaultPool(platform::SceneObject* prefab) override;

    void SetCanvasParent(platform::SceneObject* canvasParent) { _canvasParent = canvasParent; }

  private:
    platform::Ref<platform::SceneObject> _canvasParent;

  public:
    std::shared_ptr<IDefaultGameObjectPoolFactory> DefaultFactory;
};

}  // namespace varnel

#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// Marks the one shared live instance of a template, and reports when it is destroyed.
class GlobalPrefabInstance : public platform::Cloneable<GlobalPrefabInstance> {
  public:
    using DestroyedEvent = platform::Event<GlobalPrefabInstance&>;

    GlobalPrefabInstance() = default;
    // A copy of the shared instance is not the shared instance: it names no template.
    GlobalPrefabInstance(const GlobalPrefabInstance& o) : Cloneable(o) {}

    DestroyedEvent& onDestroyed() { return _onDestroyed; }
    void OnDestroy() override { _onDestroyed.Raise(*this); }

    // The template this object was made from.
    platform::Ref<platform::SceneObject> Prefab;

  private:
    DestroyedEvent _onDestroyed;
};

// One shared live instance per template, made on first request and made anew after it is destroyed.
class GlobalPrefabs {
  public:
    // A scene object is returned unchanged; for a template, its shared instance.
    static platform::SceneObject* CheckAndGetIfStaticPrefabInstance(platform::SceneObject* possiblePrefab);
    // Forgets the instance's template, so that the next request makes a new instance.
    static void OnInstanceDestroyed(GlobalPrefabInstance& instance);
};

}  // namespace varnel

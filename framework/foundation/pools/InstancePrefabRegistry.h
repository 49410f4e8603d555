#pragma once

namespace platform {
class SceneObject;
}

namespace varnel {

// One shared instance per template for the rest of the run.
class InstancePrefabRegistry {
  public:
    // The stored copy of the template, made (without a parent) on first request. A stored copy that
    // other code destroyed stays in the table and reads as none.
    static platform::SceneObject* GetOrAddIfNotExist(platform::SceneObject* prefab);
};

}  // namespace varnel

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class SceneObject;
class World;

// A loaded scene of a world: its root objects in order. The world's scene manager owns it; once
// unloaded, handles to it read absent.
class Scene final : public Object {
  public:
    ~Scene() override;

    // Position of the scene's builder in the registry; -1 for scenes made at run time.
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    // The scene that keeps objects across scene loads.
    bool IsPersistent() const { return _persistent; }
    World& GetWorld() const { return *_world; }

    size_t RootCount() const { return _roots.size(); }
    std::vector<SceneObject*> GetRootObjects() const;
    // Appends the root objects to `out`.
    void GetRootObjects(std::vector<SceneObject*>& out) const;

  private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    friend struct ObjectOps;

    Scene(World& world, std::string name, int buildIndex, bool persistent);
    void AdoptRoot(std::unique_ptr<SceneObject> root);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& root);
    // Destroys every object of the scene.
    void DestroyAll();

    World* _world;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    int _buildIndex;
    bool _loaded = false;
    bool _persistent;
};

}  // namespace platform

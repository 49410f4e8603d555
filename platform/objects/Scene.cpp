#include "platform/objects/Scene.h"

#include <algorithm>

#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace platform {

Scene::Scene(World& world, std::string name, int buildIndex, bool persistent)
    : Object(std::move(name)), _world(&world), _buildIndex(buildIndex), _persistent(persistent) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    GetRootObjects(roots);
    return roots;
}

void Scene::GetRootObjects(std::vector<SceneObject*>& out) const {
    for (const auto& root : _roots) out.push_back(root.get());
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
    root->_parent = nullptr;
    root->_template = nullptr;
    root->SetSceneRecursive(this);
    _roots.push_back(std::move(root));
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &root; });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

void Scene::DestroyAll() {
    // Objects destroyed in a callback, or made by one, are handled as the walk meets them.
    while (!_roots.empty()) {
        SceneObject* root = _roots.front().get();
        ObjectOps::DestroySceneObjectNow(*root);
        if (!_roots.empty() && _roots.front().get() == root) detail::EngineScope::Bury(ReleaseRoot(*root));
    }
}

}  // namespace platform

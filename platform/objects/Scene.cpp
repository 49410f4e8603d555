/*
 * Keeps a scene's root objects in owning slots, with each root remembering its own slot index.
 * Releasing a root leaves a hole instead of shifting the others, and a later compaction closes the
 * holes and renumbers the roots. A compaction count tells the teardown walk that positions have
 * moved under it.
 */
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
    for (const auto& root : _roots)
        if (root) out.push_back(root.get());
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
    root->_parent = nullptr;
    root->_templateRoot = false;
    root->SetSceneRecursive(this);
    // Read before the push, so the size is the index the root is about to get.
    root->_rootSlot = static_cast<uint32_t>(_roots.size());
    _roots.push_back(std::move(root));
}

// The slot is confirmed by pointer, so a child or a root held elsewhere gives nullptr and changes
// nothing. With slots A, hole, C, releasing C drops both trailing slots and leaves A alone.
std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& root) {
    size_t slot = root._rootSlot;
    if (root._parent || slot >= _roots.size() || _roots[slot].get() != &root) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(_roots[slot]);
    ++_rootHoles;
    if (slot + 1 == _roots.size()) {
        while (!_roots.empty() && !_roots.back()) {
            _roots.pop_back();
            --_rootHoles;
        }
    } else if (_rootHoles > RootCount()) {
        CompactRoots();
    }
    return owned;
}

void Scene::CompactRoots() {
    if (_rootHoles == 0) return;
    size_t kept = 0;
    for (auto& root : _roots) {
        if (!root) continue;
        root->_rootSlot = static_cast<uint32_t>(kept);
        // Order is kept: A, hole, C becomes A, C, with C now at slot 1.
        _roots[kept++] = std::move(root);
    }
    _roots.resize(kept);
    _rootHoles = 0;
    ++_rootCompactions;
}

std::vector<std::unique_ptr<SceneObject>>& Scene::CompactedRoots() {
    CompactRoots();
    return _roots;
}

void Scene::DestroyAll() {
    // Front first; objects destroyed in a callback, or made by one, are handled as the walk meets
    // them. A compaction moves the roots left, so the walk then starts over from the front.
    size_t next = 0;
    while (RootCount() > 0) {
        if (next >= _roots.size()) next = 0;
        if (!_roots[next]) {
            ++next;
            continue;
        }
        SceneObject* root = _roots[next].get();
        uint64_t compactions = _rootCompactions;
        ObjectOps::DestroySceneObjectNow(*root);
        if (_rootCompactions != compactions) {
            next = 0;
            continue;
        }
        // The destroy step may already have taken the root out, so only a root still in its slot
        // is released here.
        if (next < _roots.size() && _roots[next].get() == root) detail::EngineScope::Bury(ReleaseRoot(*root));
        ++next;
    }
    _roots.clear();
}

}  // namespace platform

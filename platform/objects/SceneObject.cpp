#include "platform/objects/SceneObject.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/objects/Scene.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"

namespace platform {

SceneObject::SceneObject(std::string name) : _name(name), _tag(kUntagged) {
    static_assert(sizeof(Transform) <= kTransformBytes && alignof(Transform) <= kTransformAlign,
                  "the transform no longer fits the room its object keeps for it");
    auto* transform = new (_transformRoom) Transform();
    transform->_inObject = true;
    transform->_sceneObject = this;
    _components.push_back(transform);
}

SceneObject::~SceneObject() {
    // Children first, then components in order, so a component never outlives its object's
    // children.
    if (_children) _children->clear();
    for (Component* component : _components) detail::ComponentDelete()(component);
    _components.clear();
}

namespace detail {

void ComponentList::push_back(Component* component) {
    if (_size == _capacity) {
        uint32_t capacity = _capacity * 2;
        auto** grown = new Component*[capacity];
        std::copy(begin(), end(), grown);
        if (_capacity > kInline) delete[] _heap;
        _heap = grown;
        _capacity = capacity;
    }
    (_capacity > kInline ? _heap : _inline)[_size++] = component;
}

void ComponentList::erase(size_t index) {
    Component** data = _capacity > kInline ? _heap : _inline;
    std::copy(data + index + 1, data + _size, data + index);
    --_size;
}

}  // namespace detail

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    detail::EngineScope scope;
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject* created = object.get();
    if (parent) {
        SceneObject* parentObject = parent->GetSceneObject();
        parentObject->AdoptChild(std::move(object), parentObject->Children().size());
    } else {
        World* world = World::Current();
        if (!world)
            throw InvalidOperationError("There is no current world to create " + created->Name() + " in");
        world->Scenes().CreationScene().AdoptRoot(std::move(object));
    }
    created->RefreshHierarchy();
    return created;
}

World* SceneObject::GetWorld() const { return _scene ? &_scene->GetWorld() : nullptr; }

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshHierarchy();
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    detail::EngineScope scope;
    component->_sceneObject = this;
    Component* attached = component.release();
    _components.push_back(attached);
    if (auto* behaviour = Behaviour::Of(attached); behaviour && _activeInHierarchy && !_destroying) {
        behaviour->RunAwake();
        behaviour->RefreshEnabled();
    }
    return attached;
}

namespace {

// Reusable lists for RefreshHierarchy, one pair per nesting level (activation callbacks may switch
// other objects), so switching objects on and off allocates nothing once warm.
struct RefreshLists {
    std::vector<SceneObject*> changed;
    std::vector<Behaviour*> behaviours;
};

class RefreshScratch {
  public:
    RefreshScratch() : _depth(Depth()++) {
        auto& levels = Levels();
        if (levels.size() <= _depth) levels.push_back(std::make_unique<RefreshLists>());
        _lists = levels[_depth].get();
        _lists->changed.clear();
        _lists->behaviours.clear();
    }
    ~RefreshScratch() { --Depth(); }
    RefreshScratch(const RefreshScratch&) = delete;
    RefreshScratch& operator=(const RefreshScratch&) = delete;

    RefreshLists& Lists() { return *_lists; }

  private:
    static size_t& Depth() {
        static size_t depth = 0;
        return depth;
    }
    static std::vector<std::unique_ptr<RefreshLists>>& Levels() {
        static std::vector<std::unique_ptr<RefreshLists>> levels;
        return levels;
    }

    size_t _depth;
    RefreshLists* _lists;
};

}  // namespace

void SceneObject::RefreshHierarchy() {
    detail::EngineScope scope;
    RefreshScratch scratch;
    std::vector<SceneObject*>& changed = scratch.Lists().changed;
    auto collect = [&changed](auto& self, SceneObject& object) -> void {
        bool parentActive = object._parent ? object._parent->_activeInHierarchy
                                           : object._scene != nullptr && object._scene->IsLoaded();
        bool active = object._activeSelf && parentActive && !object._destroying;
        if (active == object._activeInHierarchy) return;
        object._activeInHierarchy = active;
        changed.push_back(&object);
        for (const auto& child : object.Children()) self(self, *child);
    };
    collect(collect, *this);

    std::vector<Behaviour*>& behaviours = scratch.Lists().behaviours;
    for (SceneObject* object : changed) {
        if (object->IsDestroyed()) continue;
        behaviours.clear();
        for (Component* component : object->_components)
            if (auto* behaviour = Behaviour::Of(component)) behaviours.push_back(behaviour);
        for (Behaviour* behaviour : behaviours) {
            if (behaviour->IsDestroyed()) continue;
            // A callback may have switched the object again; follow its state as it is now.
            if (object->_activeInHierarchy) {
                if (!behaviour->_awoken) behaviour->RunAwake();
                behaviour->RefreshEnabled();
            } else {
                behaviour->RefreshEnabled();
                if (World* world = object->GetWorld()) world->StopRoutines(*behaviour);
            }
        }
    }
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (const auto& child : Children()) child->SetSceneRecursive(scene);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    if (_parent) return _parent->ChildrenToFill();
    if (_scene) return _scene->CompactedRoots();
    static std::vector<std::unique_ptr<SceneObject>> none;
    return none;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    if (_parent) {
        auto& siblings = _parent->ChildrenToFill();
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        if (it == siblings.end()) return nullptr;
        std::unique_ptr<SceneObject> owned = std::move(*it);
        siblings.erase(it);
        _parent = nullptr;
        return owned;
    }
    if (_scene) return _scene->ReleaseRoot(*this);
    throw InvalidOperationError("The root of a template cannot leave its template: " + Name());
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, size_t index) {
    child->_parent = this;
    child->_templateRoot = false;
    child->SetSceneRecursive(_scene);
    ChildVector& children = ChildrenToFill();
    index = std::min(index, children.size());
    child->OwnTransform()->MarkMoved();
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    World* world = World::Current();
    if (!world || nameOrPath.empty()) return nullptr;
    bool fromRoot = nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    SceneObject* found = nullptr;
    world->Scenes().ForEachObject([&](SceneObject& object) {
        if (found || (fromRoot && object._parent) || object.Name() != first) return;
        SceneObject* candidate = &object;
        if (!rest.empty()) {
            Transform* child = object.OwnTransform()->Find(rest);
            candidate = child ? child->GetSceneObject() : nullptr;
        }
        if (candidate && candidate->_activeInHierarchy) found = candidate;
    });
    return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    World* world = World::Current();
    SceneObject* found = nullptr;
    if (!world) return nullptr;
    world->Scenes().ForEachObject([&](SceneObject& object) {
        if (!found && object._activeInHierarchy && object._tag == tag) found = &object;
    });
    return found;
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    World* world = World::Current();
    if (!world) return found;
    world->Scenes().ForEachObject([&](SceneObject& object) {
        if (object._activeInHierarchy && object._tag == tag) found.push_back(&object);
    });
    return found;
}

}  // namespace platform

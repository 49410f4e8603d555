/*
 * Builds and tears down scene objects, keeps their ownership tree and works out which of them are
 * active. Ownership travels as a unique_ptr, from DetachFromOwner to AdoptChild or to a scene.
 * AdoptChild sets links but leaves activity alone, so Create calls RefreshHierarchy once the
 * object has its place. That call updates the cached _activeInHierarchy flags from the top down
 * and only then runs the callbacks. The static searches read the same cached flag, so it has to be
 * refreshed after a change of parent, scene or _activeSelf.
 */
#include "platform/objects/SceneObject.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/objects/ComponentSnapshot.h"
#include "platform/objects/Scene.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"

namespace platform {

SceneObject::SceneObject(std::string name) : _name(name), _tag(kUntagged) {
    static_assert(sizeof(Transform) <= kTransformBytes && alignof(Transform) <= kTransformAlign,
                  "the transform no longer fits the room its object keeps for it");
    // Placement new puts the transform where OwnTransform() looks for it, and listing it before
    // anything else makes it component 0.
    auto* transform = new (_transformRoom) Transform();
    transform->_inObject = true;
    transform->_sceneObject = this;
    _components.push_back(transform);
}

SceneObject::~SceneObject() {
    // Children first, then components in order, so a component never outlives its object's
    // children.
    if (_children) _children->clear();
    // clear() below only resets the count; the deletes happen here, and the list's own destructor
    // frees just its heap array.
    for (Component* component : _components) detail::ComponentDelete()(component);
    _components.clear();
}

namespace detail {

void ComponentList::push_back(Component* component) {
    // _size is 16 bits wide, so one more entry would wrap it to 0.
    if (_size == kMaxSize) throw InvalidOperationError("An object holds at most 65535 components");
    if (_size == _capacity) {
        // Doubles in 32 bits and then cuts to the limit: the third component takes 2 to 4, and
        // 32768 would become 65536 but ends at 65535.
        auto capacity = static_cast<uint16_t>(std::min<uint32_t>(_capacity * 2u, kMaxSize));
        auto** grown = new Component*[capacity];
        std::copy(begin(), end(), grown);
        // _heap shares its storage with _inline, so the entries must be copied out before _heap is
        // assigned. With the old capacity at 2 there is no heap array to free.
        if (_capacity > kInline) delete[] _heap;
        _heap = grown;
        _capacity = capacity;
    }
    (_capacity > kInline ? _heap : _inline)[_size++] = component;
    ++_changes;
}

// `index` must be below size(). Capacity stays as it is even when two or fewer entries remain,
// because it also tells which union member is in use. Erasing 1 from [T, A, B] copies B down and
// leaves [T, B].
void ComponentList::erase(size_t index) {
    Component** data = _capacity > kInline ? _heap : _inline;
    std::copy(data + index + 1, data + _size, data + index);
    --_size;
    ++_changes;
}

}  // namespace detail

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    detail::EngineScope scope;
    // The constructor is private, so make_unique could not call it. Until the object is adopted
    // this pointer frees it, also when the missing world throws below.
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
    // A new object starts inactive in the hierarchy. Now that it has a parent or scene it can turn
    // active; under a template it stays inactive.
    created->RefreshHierarchy();
    return created;
}

World* SceneObject::GetWorld() const { return _scene ? &_scene->GetWorld() : nullptr; }

// Under an inactive ancestor only _activeSelf changes: the refresh finds the same hierarchy state
// and runs no callback.
void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshHierarchy();
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    detail::EngineScope scope;
    // Listed first: an object that is full leaves the component to its owner.
    _components.push_back(component.get());
    component->_sceneObject = this;
    Component* attached = component.release();
    // A behaviour added to an inactive object is not woken here; that is left to DeliverActivation
    // when the object turns active.
    if (auto* behaviour = Behaviour::Of(attached); behaviour && _activeInHierarchy && !_destroying) {
        behaviour->RunAwake();
        behaviour->RefreshEnabled();
    }
    return attached;
}

namespace {

// Reusable lists for RefreshHierarchy, one per nesting level (activation callbacks may switch
// other objects), so switching objects on and off allocates nothing once warm.
struct RefreshLists {
    std::vector<SceneObject*> changed;
};

// Claims the list of the current nesting level for as long as it lives. The outermost refresh gets
// level 0, and one started from its callbacks gets level 1, so the outer list is not cleared while
// it is being walked.
class RefreshScratch {
  public:
    RefreshScratch() : _depth(Depth()++) {
        auto& levels = Levels();
        // Depth grows by one at a time, so one push is enough. The lists sit behind unique_ptr, so
        // growing `levels` leaves the outer levels' pointers valid.
        if (levels.size() <= _depth) levels.push_back(std::make_unique<RefreshLists>());
        _lists = levels[_depth].get();
        _lists->changed.clear();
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

// Iterates a snapshot because a callback may add a component, and push_back can then replace the
// array behind the live list.
void SceneObject::DeliverActivation() {
    const ComponentSnapshot components(*this);
    Behaviour::DeliverSwitch(*this, components.begin(), components.end());
}

void SceneObject::RefreshHierarchy() {
    detail::EngineScope scope;
    auto update = [](SceneObject& object) {
        // A root takes its state from its scene being loaded. A template's root has neither parent
        // nor scene, which keeps its whole hierarchy inactive.
        bool parentActive = object._parent ? object._parent->_activeInHierarchy
                                           : object._scene != nullptr && object._scene->IsLoaded();
        bool active = object._activeSelf && parentActive && !object._destroying;
        if (active == object._activeInHierarchy) return false;
        object._activeInHierarchy = active;
        return true;
    };
    // An object without children (a pooled copy, most often) is switched without the walk.
    if (!_children || _children->empty()) {
        if (update(*this)) DeliverActivation();
        return;
    }
    RefreshScratch scratch;
    std::vector<SceneObject*>& changed = scratch.Lists().changed;
    // Each flag is written before the children read it. An unchanged object ends the descent,
    // since its descendants depend on it: switching on P with children C (on) and D (off) collects
    // P and C, and nothing below D is visited.
    auto collect = [&changed, &update](auto& self, SceneObject& object) -> void {
        if (!update(object)) return;
        changed.push_back(&object);
        for (const auto& child : object.Children()) self(self, *child);
    };
    collect(collect, *this);
    // Callbacks start after all flags are final, so they see a consistent hierarchy. An object
    // destroyed by an earlier callback is passed over.
    for (SceneObject* object : changed)
        if (!object->IsDestroyed()) object->DeliverActivation();
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (const auto& child : Children()) child->SetSceneRecursive(scene);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    if (_parent) return _parent->ChildrenToFill();
    if (_scene) return _scene->CompactedRoots();
    // A template's root has no siblings; it gets this shared list, which must stay empty.
    static std::vector<std::unique_ptr<SceneObject>> none;
    return none;
}

// Clears _parent but leaves _scene set, which SetParent relies on to make the object a root of the
// same scene.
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

// Places the child at `index`, cut to the end of the list: 9 among 3 children becomes 3. Callers
// refresh the activity themselves.
void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, size_t index) {
    child->_parent = this;
    child->_templateRoot = false;
    child->SetSceneRecursive(_scene);
    ChildVector& children = ChildrenToFill();
    index = std::min(index, children.size());
    // Has to come before the insert, which moves `child` away and leaves it null.
    child->OwnTransform()->MarkMoved();
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    World* world = World::Current();
    if (!world || nameOrPath.empty()) return nullptr;
    bool fromRoot = nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    // "/a/b" gives first "a" and rest "b" and accepts only roots named a; "a/b" accepts an a at
    // any depth. Without a slash, or with nothing after it, rest is empty and the object itself is
    // the candidate.
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    SceneObject* found = nullptr;
    world->Scenes().ForEachObject([&](SceneObject& object) {
        // The walk cannot be stopped from here, so later objects are skipped once there is a
        // match. A match on `first` whose path fails or ends at an inactive object lets the search
        // go on.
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

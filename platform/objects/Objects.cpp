#include "platform/objects/Objects.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

namespace platform {

namespace {

World* WorldOf(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) return sceneObject->GetWorld();
    if (auto* component = dynamic_cast<Component*>(&object)) return component->GetWorld();
    return World::Current();
}

void BehavioursOf(SceneObject& object, std::vector<Behaviour*>& out) {
    out.clear();
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* behaviour = Behaviour::Of(object.ComponentAt(i))) out.push_back(behaviour);
}

}  // namespace

void Destroy(Object* object, float delay) {
    if (!object || object->IsDestroyed()) return;
    World* world = WorldOf(*object);
    if (world && world->IsPlaying()) {
        world->DestroyLater(*object, delay);
    } else {
        DestroyImmediate(object);
    }
}

void DestroyChildren(Transform& parent) {
    std::vector<Transform*> children;
    for (int i = 0; i < parent.ChildCount(); ++i) children.push_back(parent.GetChild(i));
    for (Transform* child : children) Destroy(child->GetSceneObject());
}

void DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        ObjectOps::DestroySceneObjectNow(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        ObjectOps::DestroyComponentNow(*component);
    } else if (auto* asset = dynamic_cast<DataAsset*>(object)) {
        AssetStore::Instance().DestroyNow(*asset);
    } else {
        Log::Error("Cannot destroy " + object->ToString(), object);
    }
}

void ObjectOps::DestroySceneObjectNow(SceneObject& object) {
    if (object._destroying || object.IsDestroyed()) return;
    if (object._templateRoot) {
        Log::Error("The root of a template goes with its template: " + object.Name(), &object);
        return;
    }
    detail::EngineScope scope;
    std::vector<SceneObject*> objects;
    object.ForEachInHierarchy([&](SceneObject& o) {
        o._destroying = true;
        objects.push_back(&o);
    });
    std::vector<Behaviour*> behaviours;
    World* world = object.GetWorld();
    for (SceneObject* o : objects) {
        BehavioursOf(*o, behaviours);
        for (Behaviour* b : behaviours) {
            b->_destroying = true;
            b->RefreshEnabled();
            if (world) world->StopRoutines(*b);
        }
    }
    for (SceneObject* o : objects) {
        BehavioursOf(*o, behaviours);
        for (Behaviour* b : behaviours)
            if (b->_awoken && !b->IsDestroyed()) detail::InvokeCallback(b, [b] { b->OnDestroy(); });
    }
    // After every OnDestroy of the hierarchy, so those still find what the releases drop.
    ReleaseHierarchy(object);
    std::unique_ptr<SceneObject> owned = object.DetachFromOwner();
    // Whatever the callbacks added meanwhile goes too, and nothing of it stays in the frame lists.
    object.ForEachInHierarchy([&](SceneObject& o) {
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            Component* component = o.ComponentAt(i);
            if (auto* b = Behaviour::Of(component)) {
                b->_destroying = true;
                if (world) world->Retire(*b);
                b->_enableDelivered = false;
            }
            detail::ObjectAccess::MarkDestroyed(*component);
        }
        o._activeInHierarchy = false;
        detail::ObjectAccess::MarkDestroyed(o);
    });
    detail::EngineScope::Bury(std::move(owned));
}

void ObjectOps::DestroyComponentNow(Component& component) {
    if (component._destroying || component.IsDestroyed()) return;
    SceneObject* object = component.GetSceneObject();
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Cannot destroy the transform of " + object->Name() + "; destroy the object instead",
                   object);
        return;
    }
    detail::EngineScope scope;
    component._destroying = true;
    World* world = component.GetWorld();
    if (auto* b = Behaviour::Of(&component)) {
        b->RefreshEnabled();
        if (world) world->StopRoutines(*b);
        if (b->_awoken) detail::InvokeCallback(b, [b] { b->OnDestroy(); });
        if (!component.IsDestroyed()) b->RunRelease();
        if (world) world->Retire(*b);
        b->_enableDelivered = false;
    }
    if (component.IsDestroyed()) return;  // its object went in one of the callbacks
    auto& components = object->_components;
    auto it = std::find(components.begin(), components.end(), &component);
    // Never the transform (refused above), so the component was allocated on its own.
    std::unique_ptr<Component> owned(*it);
    components.erase(static_cast<size_t>(it - components.begin()));
    detail::ObjectAccess::MarkDestroyed(*owned);
    detail::EngineScope::Bury(std::move(owned));
}

void ObjectOps::ReleaseHierarchy(SceneObject& object) {
    // What a release destroys keeps its memory until the walk is done.
    detail::EngineScope scope;
    std::vector<Behaviour*> behaviours;
    object.ForEachInHierarchy([&](SceneObject& o) {
        for (size_t i = 0; i < o.ComponentCount(); ++i)
            if (auto* b = Behaviour::Of(o.ComponentAt(i));
                b && !b->_released && (b->_calls & Behaviour::kRelease))
                behaviours.push_back(b);
    });
    for (Behaviour* b : behaviours)
        if (!b->IsDestroyed()) b->RunRelease();
}

void DontDestroyOnLoad(Object* object) {
    if (!object) return;
    SceneObject* sceneObject = dynamic_cast<SceneObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) sceneObject = component->GetSceneObject();
    if (!sceneObject || object->IsDestroyed()) return;
    World* world = sceneObject->GetWorld();
    if (!world) {
        Log::Warning("Only objects of a scene can be kept across scene loads: " + sceneObject->Name(),
                     object);
        return;
    }
    world->Scenes().DontDestroyOnLoad(*sceneObject);
}

std::unique_ptr<SceneObject> ObjectOps::CopyHierarchy(const SceneObject& original, RefMap& map,
                                                      std::vector<Component*>& copies) {
    auto copy = std::unique_ptr<SceneObject>(new SceneObject(std::string()));
    copy->_name = original._name;
    copy->_activeSelf = original._activeSelf;
    copy->_layer = original._layer;
    copy->_tag = original._tag;
    Transform& from = *original.OwnTransform();
    Transform& to = *copy->OwnTransform();
    to._localPosition = from._localPosition;
    to._localRotation = from._localRotation;
    to._localScale = from._localScale;
    map.Add(&original, copy.get());
    map.Add(&from, &to);
    for (size_t i = 1; i < original._components.size(); ++i) {
        const Component& source = *original._components[i];
        std::unique_ptr<Component> cloned = source.Clone();
        cloned->_sceneObject = copy.get();
        map.Add(&source, cloned.get());
        copies.push_back(cloned.get());
        copy->_components.push_back(cloned.get());
        cloned.release();
    }
    for (const auto& child : original.Children()) {
        std::unique_ptr<SceneObject> childCopy = CopyHierarchy(*child, map, copies);
        childCopy->_parent = copy.get();
        copy->ChildrenToFill().push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject* ObjectOps::InstantiateInto(const SceneObject& original, Transform* parent,
                                        bool worldPositionStays, const Vector3* position,
                                        const Quaternion* rotation, RefMap* mapOut) {
    detail::EngineScope scope;
    RefMap map;
    std::vector<Component*> copies;
    std::unique_ptr<SceneObject> copy = CopyHierarchy(original, map, copies);
    for (Component* component : copies)
        detail::InvokeCallback(component, [component, &map] { component->RemapRefs(map); });
    copy->SetName(original.Name() + "(Clone)");

    SceneObject* created = copy.get();
    Transform& transform = *created->OwnTransform();
    Vector3 worldPosition = position ? *position : original.OwnTransform()->Position();
    Quaternion worldRotation = rotation ? *rotation : original.OwnTransform()->Rotation();
    if (parent) {
        SceneObject* parentObject = parent->GetSceneObject();
        parentObject->AdoptChild(std::move(copy), parentObject->Children().size());
        if (position || worldPositionStays) transform.SetPositionAndRotation(worldPosition, worldRotation);
    } else {
        World* world = World::Current();
        if (!world)
            throw InvalidOperationError("There is no current world to instantiate " + original.Name() +
                                        " in");
        world->Scenes().CreationScene().AdoptRoot(std::move(copy));
        transform.SetLocalPositionAndRotation(worldPosition, worldRotation);
    }
    transform.MarkMoved();
    if (mapOut) *mapOut = std::move(map);
    created->RefreshHierarchy();
    return created->IsDestroyed() ? nullptr : created;
}

namespace {
const SceneObject& Checked(const SceneObject* original) {
    if (!original) throw ArgumentError("The object to instantiate is null");
    return *original;
}
const SceneObject& Checked(const Template* original) {
    if (!original) throw ArgumentError("The object to instantiate is null");
    return *original->Root();
}
}  // namespace

SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
    return ObjectOps::InstantiateInto(Checked(original), parent, worldPositionStays, nullptr, nullptr,
                                      nullptr);
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                         Transform* parent) {
    return ObjectOps::InstantiateInto(Checked(original), parent, true, &position, &rotation, nullptr);
}

SceneObject* Instantiate(const Template* original, Transform* parent, bool worldPositionStays) {
    return ObjectOps::InstantiateInto(Checked(original), parent, worldPositionStays, nullptr, nullptr,
                                      nullptr);
}

SceneObject* Instantiate(const Template* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return ObjectOps::InstantiateInto(Checked(original), parent, true, &position, &rotation, nullptr);
}

Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays) {
    if (!original) throw ArgumentError("The object to instantiate is null");
    detail::EngineScope scope;
    RefMap map;
    SceneObject* copy = ObjectOps::InstantiateInto(*original->GetSceneObject(), parent, worldPositionStays,
                                                   nullptr, nullptr, &map);
    if (!copy) return nullptr;
    auto* component = static_cast<Component*>(map.Find(original));
    return component && !component->IsDestroyed() ? component : nullptr;
}

DataAsset* InstantiateAsset(const DataAsset* original) {
    if (!original) throw ArgumentError("The object to instantiate is null");
    std::unique_ptr<DataAsset> copy = original->Clone();
    copy->SetName(original->Name() + "(Clone)");
    return AssetStore::Instance().Adopt(std::move(copy));
}

}  // namespace platform

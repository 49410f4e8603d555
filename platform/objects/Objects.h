#pragma once

#include <type_traits>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"

namespace platform {

class DataAsset;
class Template;
class Transform;

// Destroys a scene object (with its children and components), a component or a data asset. While
// the object's world is playing this happens at the end of the frame (after `delay` seconds of
// scaled time), otherwise at once. Null does nothing.
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once: OnDisable (for enabled, active components), then OnDestroy (for components that
// had their Awake), each object before its children, then OnRelease (for every behaviour);
// afterwards every handle reads absent.
void DestroyImmediate(Object* object);
// Destroys, as Destroy does, every child object the transform has at the call.
void DestroyChildren(Transform& parent);

// Keeps a root object (or a component's root object) across scene loads.
void DontDestroyOnLoad(Object* object);

// Copies a scene object's hierarchy, component by component (Component::Clone), named after the
// original with "(Clone)" appended; then every copied component remaps its references into the copy
// (Component::RemapRefs), and only then do Awake and OnEnable run for the active copies.
// Under `parent`, worldPositionStays keeps the original's world pose, otherwise its local values;
// without a parent the copy is a root of the scene for new objects, at the original's world pose.
// Throws ArgumentError for a null original and NotSupportedError for a component without Clone.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr,
                         bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);
// A template's copy is the copy of its root object.
SceneObject* Instantiate(const Template* original, Transform* parent = nullptr,
                         bool worldPositionStays = false);
SceneObject* Instantiate(const Template* original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);
// Copies the component's whole object and returns the copy's matching component.
Component* InstantiateComponent(const Component* original, Transform* parent = nullptr,
                                bool worldPositionStays = false);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    return static_cast<T*>(InstantiateComponent(original, parent, worldPositionStays));
}
// A data asset's copy (DataAsset::Clone) in the asset store, named with "(Clone)".
DataAsset* InstantiateAsset(const DataAsset* original);
template <class T>
requires std::is_base_of_v<DataAsset, T> T* Instantiate(const T* original) {
    return static_cast<T*>(InstantiateAsset(original));
}

// The first component of type T (a class or an interface) in the current world's scenes, on
// active objects unless includeInactive; nullptr when there is none.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    World* world = World::Current();
    if (!world) return nullptr;
    T* found = nullptr;
    world->Scenes().ForEachObject([&](SceneObject& object) {
        if (!found && (includeInactive || object.ActiveInHierarchy())) found = object.GetComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    World* world = World::Current();
    if (!world) return found;
    world->Scenes().ForEachObject([&](SceneObject& object) {
        if (includeInactive || object.ActiveInHierarchy()) object.GetComponents(found);
    });
    return found;
}

// The engine-side steps behind the functions above.
struct ObjectOps {
    static void DestroySceneObjectNow(SceneObject& object);
    static void DestroyComponentNow(Component& component);
    // Runs OnRelease for every behaviour of the hierarchy that has not had it.
    static void ReleaseHierarchy(SceneObject& object);
    static std::unique_ptr<SceneObject> CopyHierarchy(const SceneObject& original, RefMap& map,
                                                      std::vector<Component*>& copies);
    static SceneObject* InstantiateInto(const SceneObject& original, Transform* parent,
                                        bool worldPositionStays, const Vector3* position,
                                        const Quaternion* rotation, RefMap* mapOut);
};

}  // namespace platform

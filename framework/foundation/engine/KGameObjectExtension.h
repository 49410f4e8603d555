#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/foundation/engine/IReferencePointer.h"
#include "framework/foundation/engine/VTransformExtension.h"
#include "platform/core/InterfaceCast.h"
#include "platform/objects/Component.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnel {

class IMainBehaviour;

// Find, add, cast and destroy components and scene objects; list an object's hierarchy.
namespace KGameObjectExtension {

constexpr const char* kEditorModeError = "Cannot use in editor mode!";
constexpr const char* kMustBePrefabError = "Must be prefab!";
constexpr const char* kNoSuchLayerError = "No layer is named ";

template <class T>
T* AddOrGetComponent(platform::SceneObject& object) {
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

template <class T>
T* Get(const platform::SceneObject& object) {
    return object.GetComponent<T>();
}

template <class T, class Action>
void TryGetAndDo(const platform::SceneObject& object, Action&& action) {
    if (T* found = object.GetComponent<T>()) action(*found);
}
template <class T, class Action>
void TryGetAndDo(const platform::Component& component, Action&& action) {
    TryGetAndDo<T>(*component.GetSceneObject(), std::forward<Action>(action));
}

// Every T of the object; the action, when given, is called on each in order.
template <class T>
std::vector<T*> GetAllAndInvoke(const platform::SceneObject& object,
                                const std::function<void(T&)>& action = {}) {
    std::vector<T*> all = object.GetComponents<T>();
    if (action)
        for (T* item : all) action(*item);
    return all;
}

// The first ancestor's T, never the object's own. As with the engine's lookup, only active
// ancestors count unless `includeInactive` (a template's objects are never active).
template <class T>
T* GetComponentInParentExcludeSelf(const platform::SceneObject& object, bool includeInactive = false) {
    platform::Transform* parent = object.GetTransform().Parent();
    return parent ? parent->GetSceneObject()->GetComponentInParent<T>(includeInactive) : nullptr;
}

// The scene object a transform pointer on the object finally points at, else the object itself.
platform::SceneObject* GetPointedRootGameObject(platform::SceneObject& object);

template <class T>
T* GetComponentInPointedRoot(platform::SceneObject& object) {
    platform::SceneObject* root = GetPointedRootGameObject(object);
    return root ? root->GetComponent<T>() : nullptr;
}

template <class T, class U>
T* As(U* object) {
    return platform::InterfaceCast<T>(object);
}

template <class T, class U>
T* InterfaceAs(U* object) {
    return platform::InterfaceCast<T>(object);
}

// The object itself when it is a T, else the T on its scene object. The object is the caller's and
// not yet freed: an engine object destroyed during a callback keeps its memory until the outermost
// engine call returns, and every handle (Ref, InterfaceRef) reads absent from the destruction on.
template <class T, class U>
T* ComponentInterfaceAs(U* object) {
    if (!object) return nullptr;
    if (T* self = platform::InterfaceCast<T>(object)) return self;
    platform::Component* component = platform::InterfaceCast<platform::Component>(object);
    return component ? component->GetComponent<T>() : nullptr;
}

// True for a template's object rather than an instance in a loaded scene.
inline bool IsPrefab(const platform::SceneObject& object) { return object.IsTemplate(); }

// The initialised main of the template's one shared instance; none (with an error) outside play
// or for an object that is not a template.
IMainBehaviour* GetPrefabInstanceMain(platform::SceneObject* prefab);

// Any active descendant, never the object itself.
bool HasChild(const platform::SceneObject& object, const platform::SceneObject& child);

// The object and its active descendants in hierarchy order, the object itself first.
std::vector<platform::SceneObject*> GetChildGameObjects(const platform::SceneObject& object,
                                                        bool dontIncludeParent = false);
std::vector<platform::SceneObject*> GetChildGameObjects(const platform::Component& component);

// At the end of the frame while playing, otherwise at once.
inline void Destroy(platform::Object* object) { platform::Destroy(object); }
inline void DestroyImmediate(platform::Object* object) { platform::DestroyImmediate(object); }

template <class T>
void DestroyAll(std::vector<T*>& list) {
    const bool playing = platform::Time::IsPlaying();
    for (T* item : list) {
        if (playing) {
            platform::Destroy(item);
        } else {
            platform::DestroyImmediate(item);
        }
    }
    list.clear();
}
inline void DestroyAllGameObjects(std::vector<platform::SceneObject*>& list) { DestroyAll(list); }

void SetActiveAll(const std::vector<platform::SceneObject*>& list, bool active);
// A name that names no layer is logged and changes nothing.
void SetLayer(const std::vector<platform::SceneObject*>& list, std::string_view layerName);

}  // namespace KGameObjectExtension

}  // namespace varnel

#include "framework/foundation/engine/KGameObjectExtension.h"

#include <algorithm>
#include <string>

#include "framework/foundation/pools/InstancePrefabRegistry.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/math/LayerMask.h"

namespace varnel::KGameObjectExtension {

platform::SceneObject* GetPointedRootGameObject(platform::SceneObject& object) {
    auto* pointer = object.GetComponent<IReferencePointer<platform::Transform>>();
    if (!pointer) return &object;
    platform::Transform* final = pointer->GetFinal();
    return final ? final->GetSceneObject() : nullptr;
}

bool HasChild(const platform::SceneObject& object, const platform::SceneObject& child) {
    auto transforms =
        VTransformExtension::GetComponentsInChildrenIgnoreSelf<platform::Transform>(object.GetTransform());
    return std::find(transforms.begin(), transforms.end(), &child.GetTransform()) != transforms.end();
}

std::vector<platform::SceneObject*> GetChildGameObjects(const platform::SceneObject& object,
                                                        bool dontIncludeParent) {
    std::vector<platform::SceneObject*> objects;
    for (platform::Transform* transform : object.GetComponentsInChildren<platform::Transform>())
        objects.push_back(transform->GetSceneObject());
    if (dontIncludeParent) std::erase(objects, &object);
    return objects;
}

std::vector<platform::SceneObject*> GetChildGameObjects(const platform::Component& component) {
    return GetChildGameObjects(*component.GetSceneObject());
}

IMainBehaviour* GetPrefabInstanceMain(platform::SceneObject* prefab) {
    if (!platform::Time::IsPlaying()) {
        platform::Log::Error(kEditorModeError);
        return nullptr;
    }
    if (!prefab || !IsPrefab(*prefab)) {
        platform::Log::Error(kMustBePrefabError);
        return nullptr;
    }
    platform::SceneObject* instance = InstancePrefabRegistry::GetOrAddIfNotExist(prefab);
    auto* main = instance ? instance->GetComponent<IMainBehaviour>() : nullptr;
    if (!main) throw platform::NullReferenceError("The template " + prefab->Name() + " carries no main");
    main->InitializeIfNot();
    return main;
}

void SetActiveAll(const std::vector<platform::SceneObject*>& list, bool active) {
    for (platform::SceneObject* object : list) object->SetActive(active);
}

void SetLayer(const std::vector<platform::SceneObject*>& list, std::string_view layerName) {
    const int layer = platform::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        platform::Log::Error(std::string(kNoSuchLayerError) + std::string(layerName));
        return;
    }
    for (platform::SceneObject* object : list) object->SetLayer(layer);
}

}  // namespace varnel::KGameObjectExtension

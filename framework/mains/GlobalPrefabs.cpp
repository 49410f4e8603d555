/*
 * Turns a template into a live object on first request and hands the same object to later
 * requests. The map is keyed by the template's instance ID and refers to the GlobalPrefabInstance
 * component added to the object. That component's destroyed event leads back to
 * OnInstanceDestroyed, which drops the entry.
 */
#include "framework/mains/GlobalPrefabs.h"

#include <cstdint>
#include <unordered_map>

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"

namespace varnel {

namespace {
using DestroyedDelegate = platform::Delegate<void(GlobalPrefabInstance&)>;

// Template -> its shared instance, by the template's instance ID.
std::unordered_map<int64_t, platform::Ref<GlobalPrefabInstance>>& Instances() {
    static std::unordered_map<int64_t, platform::Ref<GlobalPrefabInstance>> instances;
    static platform::StaticReset::Registration reset([] { instances.clear(); });
    return instances;
}
}  // namespace

platform::SceneObject* GlobalPrefabs::CheckAndGetIfStaticPrefabInstance(
    platform::SceneObject* possiblePrefab) {
    // Null and scene objects leave here, so a caller can tell that a template was swapped by
    // comparing the result with its argument.
    if (!possiblePrefab || !KGameObjectExtension::IsPrefab(*possiblePrefab)) return possiblePrefab;
    auto& instances = Instances();
    const int64_t id = possiblePrefab->GetInstanceID();
    if (auto found = instances.find(id); found != instances.end()) {
        if (GlobalPrefabInstance* live = found->second.Get()) return live->GetSceneObject();
        // A reference that no longer resolves has to be erased, since the emplace below would
        // leave an existing entry for the same ID untouched.
        instances.erase(found);
    }
    platform::SceneObject* object = platform::Instantiate(possiblePrefab);
    auto* instance = object->AddComponent<GlobalPrefabInstance>();
    instance->Prefab = possiblePrefab;
    instance->onDestroyed().Add(DestroyedDelegate::Bind<&GlobalPrefabs::OnInstanceDestroyed>());
    instances.emplace(id, instance);
    return object;
}

void GlobalPrefabs::OnInstanceDestroyed(GlobalPrefabInstance& instance) {
    instance.onDestroyed().Remove(DestroyedDelegate::Bind<&GlobalPrefabs::OnInstanceDestroyed>());
    // Found by the instance itself: the template may be gone already.
    const void* identity = platform::Ref<GlobalPrefabInstance>(&instance).Identity();
    // The map is keyed by template, so finding an entry by its instance means scanning all of
    // them.
    std::erase_if(Instances(), [&](const auto& entry) { return entry.second.Identity() == identity; });
}

}  // namespace varnel

/*
 * Looks a template up by instance ID in a process-wide table and instantiates it only on a miss,
 * so repeated requests share one object.
 */
#include "framework/foundation/pools/InstancePrefabRegistry.h"

#include <cstdint>
#include <unordered_map>

#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {
std::unordered_map<int64_t, platform::Ref<platform::SceneObject>>& Instances() {
    static std::unordered_map<int64_t, platform::Ref<platform::SceneObject>> instances;
    // Registered once, on the first call, and empties the table on a static reset; the next
    // request for a template then makes a new instance.
    static platform::StaticReset::Registration reset([] { instances.clear(); });
    return instances;
}
}  // namespace

platform::SceneObject* InstancePrefabRegistry::GetOrAddIfNotExist(platform::SceneObject* prefab) {
    if (!prefab) throw platform::ArgumentError("No template to make an instance of");
    auto& instances = Instances();
    auto it = instances.find(prefab->GetInstanceID());
    if (it == instances.end()) {
        it = instances.emplace(prefab->GetInstanceID(), platform::Instantiate(prefab)).first;
    }
    return it->second.Get();
}

}  // namespace varnel

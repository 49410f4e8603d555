/*
 * Helpers shared by the placers: one picks a template, the other empties a parent.
 */
#include "companion/tools/ObjectPlacement.h"

#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace tavik::detail {

const platform::Template* PlacerTemplates::ChooseTemplate() const {
    if (!useMultiplePrefabs) return objectPrefab.Get();
    // An empty list has no index to draw, so this case returns null before the random call.
    if (objectPrefabs.empty()) return nullptr;
    const int32_t index = platform::Random::Range(0, static_cast<int32_t>(objectPrefabs.size()));
    return objectPrefabs[static_cast<size_t>(index)].Get();
}

void DestroyChildren(platform::Transform& parent) {
    // Where destruction is immediate, children leave the parent at once and the indices shift, so
    // destroying inside the index loop would skip some.
    std::vector<platform::SceneObject*> objects;
    for (int i = 0; i < parent.ChildCount(); ++i) objects.push_back(parent.GetChild(i)->GetSceneObject());
    for (platform::SceneObject* object : objects) platform::Destroy(object);
}

}  // namespace tavik::detail

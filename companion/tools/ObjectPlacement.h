#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

namespace tavik::detail {

// The templates a placer instantiates, authored on each placer.
struct PlacerTemplates {
    bool useMultiplePrefabs = false;
    platform::Ref<platform::Template> objectPrefab;
    std::vector<platform::Ref<platform::Template>> objectPrefabs;

    // The template of the next instance: a uniformly drawn entry of objectPrefabs when
    // useMultiplePrefabs, else objectPrefab.
    const platform::Template* ChooseTemplate() const;
};

// Destroys the object of every child, all of them gathered first.
void DestroyChildren(platform::Transform& parent);

}  // namespace tavik::detail

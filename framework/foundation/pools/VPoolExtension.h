#pragma once

#include <optional>

#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace varnel {

// Placing helpers over a keeper's Retrieve. When the keeper hands out nothing they return nothing.
namespace VPoolExtension {
// The copy at a world position and rotation.
platform::SceneObject* Retrieve(IGameObjectPoolKeeper& keeper, platform::SceneObject* prefab,
                                platform::Vector3 position, platform::Quaternion rotation);
// The copy at the parent's pose, then under the parent.
platform::SceneObject* Retrieve(IGameObjectPoolKeeper& keeper, platform::SceneObject* prefab,
                                platform::Transform* parent);
}  // namespace VPoolExtension

namespace VPoolHelpers {
// The copy under the parent (world pose kept), then each given local value set; an absent one
// keeps the value it has at that moment.
platform::SceneObject* CreateObject(IGameObjectPoolKeeper& poolKeeper, platform::SceneObject* prefab,
                                    platform::Transform* parent,
                                    std::optional<platform::Vector3> localPos = std::nullopt,
                                    std::optional<platform::Quaternion> localRot = std::nullopt,
                                    std::optional<platform::Vector3> localScale = std::nullopt);
}  // namespace VPoolHelpers

}  // namespace varnel

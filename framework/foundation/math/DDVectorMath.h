#pragma once

#include <span>
#include <type_traits>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

// Normalising with the length as a by-product, and mid points.
namespace DDVectorMath {

// The unit vector, or zero when the length is not above 1e-5; the length is given out either way.
platform::Vector3 Normalize(platform::Vector3 v, float& length);
platform::Vector2 Normalize(platform::Vector2 v, float& length);

platform::Vector3 GetMidPoint(platform::Vector3 a, platform::Vector3 b);
// The average; an empty list has no mid point and gives not-a-number components.
platform::Vector3 GetMidPoint(std::span<const platform::Vector3> vectors);

// The sum of the positions of the components that are present, divided by the length of the whole
// list: absent (null or destroyed) entries still count in the divisor.
template <class T>
requires std::is_base_of_v<platform::Component, T> platform::Vector3 GetMidPoint(
    const std::vector<platform::Ref<T>>& components) {
    platform::Vector3 sum;
    for (const platform::Ref<T>& component : components) {
        if (component) sum += component->GetTransform()->Position();
    }
    return sum / static_cast<float>(components.size());
}

// The average position; every object must be present (NullReferenceError otherwise).
platform::Vector3 GetMidPoint(const std::vector<platform::Ref<platform::SceneObject>>& objects);

}  // namespace DDVectorMath
}  // namespace varnel

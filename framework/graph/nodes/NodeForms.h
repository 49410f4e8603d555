#pragma once

#include <cstdint>

#include "platform/core/DateTime.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics2D.h"

namespace varnel::detail {

template <class... T, class F>
void ForEachValueForm(F& visit) {
    (visit.template operator()<T>(platform::NodeForm(platform::TypeOf<T>())), ...);
}

// Calls `visit.template operator()<T>(form)` for the twenty forms in which a single-parameter
// generic node is saved: one shared by every class and interface type, one for the enumerations
// (held as their 32-bit value), and one for each of the eighteen other value types of the graph.
template <class F>
void ForEachNodeForm(F&& visit) {
    visit.template operator()<platform::Ref<platform::Object>>(platform::TypeOf<platform::ObjectForm>());
    visit.template operator()<int32_t>(platform::TypeOf<platform::EnumForm>());
    ForEachValueForm<bool, int32_t, float, platform::DateTime, platform::Vector2, platform::Vector3,
                     platform::Vector4, platform::Quaternion, platform::Color, platform::Rect,
                     platform::Bounds, platform::Ray, platform::LayerMask, platform::Keyframe,
                     platform::RaycastHit, platform::RaycastHit2D, platform::ContactPoint,
                     platform::ContactPoint2D>(visit);
}

}  // namespace varnel::detail

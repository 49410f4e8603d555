#pragma once

#include <cstdint>

#include "framework/graph/nodes/CustomVariableNodes.h"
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

namespace varnel {

namespace detail {
// The value node in the twenty value forms of the graph.
template <class... T>
void RegisterValueForms(const char* className) {
    (platform::NodeRegistry::Register<GetIVariableValue<T>>(className,
                                                            platform::NodeForm(platform::TypeOf<T>())),
     ...);
}

inline const bool kValueNodeFormsRegistered = [] {
    using platform::NodeRegistry;
    NodeRegistry::Register<GetIVariableValue<platform::Ref<platform::Object>>>(
        "GetIVariableValue", platform::TypeOf<platform::ObjectForm>());
    NodeRegistry::Register<GetIVariableValue<int32_t>>("GetIVariableValue",
                                                       platform::TypeOf<platform::EnumForm>());
    RegisterValueForms<bool, int32_t, float, platform::DateTime, platform::Vector2, platform::Vector3,
                       platform::Vector4, platform::Quaternion, platform::Color, platform::Rect,
                       platform::Bounds, platform::Ray, platform::LayerMask, platform::Keyframe,
                       platform::RaycastHit, platform::RaycastHit2D, platform::ContactPoint,
                       platform::ContactPoint2D>("GetIVariableValue");
    return true;
}();
}  // namespace detail

}  // namespace varnel

/*
 * Compares one input value with a row of case inputs and passes the flow to the outputs whose case
 * is equal. RegisterPorts builds the ports and keeps pointers to them in two parallel lists, so
 * one index names both a case's input and its output. Switch runs for a flow at "In" and works
 * through those pointers, so the ports must be registered before a flow arrives. Equality comes
 * from the SameValue overloads, picked at compile time by T; a type that none of them accepts
 * cannot form the node.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Type.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphPorts.h"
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

// A value's own equality as the switch uses it: exact, member by member, a NaN equal to a NaN (the
// vectors' == allows a small distance and a plain float == refuses NaN, so neither serves here).
// Handles compare by identity, texts by their characters, enumerations by their value.
inline bool SameValue(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
// The overloads build on each other, so a member's overload has to be declared above the type that
// uses it, and all of them above SwitchObject, whose qualified call finds just what is already
// declared.
inline bool SameValue(platform::Vector2 a, platform::Vector2 b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y);
}
inline bool SameValue(platform::Vector3 a, platform::Vector3 b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.z, b.z);
}
inline bool SameValue(platform::Vector4 a, platform::Vector4 b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.z, b.z) && SameValue(a.w, b.w);
}
inline bool SameValue(platform::Quaternion a, platform::Quaternion b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.z, b.z) && SameValue(a.w, b.w);
}
inline bool SameValue(platform::Color a, platform::Color b) {
    return SameValue(a.r, b.r) && SameValue(a.g, b.g) && SameValue(a.b, b.b) && SameValue(a.a, b.a);
}
inline bool SameValue(const platform::Rect& a, const platform::Rect& b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.width, b.width) &&
           SameValue(a.height, b.height);
}
// Center and extents go through the Vector3 overload, so bounds that differ by the smallest float
// step count as different.
inline bool SameValue(const platform::Bounds& a, const platform::Bounds& b) {
    return SameValue(a.center, b.center) && SameValue(a.extents, b.extents);
}
inline bool SameValue(const platform::Ray& a, const platform::Ray& b) {
    return SameValue(a.Origin(), b.Origin()) && SameValue(a.Direction(), b.Direction());
}
inline bool SameValue(const platform::Keyframe& a, const platform::Keyframe& b) {
    return SameValue(a.time, b.time) && SameValue(a.value, b.value) && SameValue(a.inTangent, b.inTangent) &&
           SameValue(a.outTangent, b.outTangent);
}
inline bool SameValue(platform::LayerMask a, platform::LayerMask b) { return a.Value() == b.Value(); }
// The numbers are compared by value, the collider by identity: equal hits on two different
// colliders do not match.
inline bool SameValue(const platform::RaycastHit& a, const platform::RaycastHit& b) {
    return SameValue(a.point, b.point) && SameValue(a.normal, b.normal) &&
           SameValue(a.distance, b.distance) && a.collider == b.collider;
}
inline bool SameValue(const platform::RaycastHit2D& a, const platform::RaycastHit2D& b) {
    return SameValue(a.point, b.point) && SameValue(a.normal, b.normal) &&
           SameValue(a.distance, b.distance) && SameValue(a.fraction, b.fraction) && a.collider == b.collider;
}
inline bool SameValue(const platform::ContactPoint& a, const platform::ContactPoint& b) {
    return SameValue(a.point, b.point) && SameValue(a.normal, b.normal) &&
           SameValue(a.separation, b.separation);
}
inline bool SameValue(const platform::ContactPoint2D& a, const platform::ContactPoint2D& b) {
    return SameValue(a.point, b.point) && SameValue(a.normal, b.normal) &&
           SameValue(a.separation, b.separation) && a.collider == b.collider &&
           a.otherCollider == b.otherCollider;
}
// The fallback for types without an overload of their own. An exact template match beats a
// conversion to float, so ints stay exact: 16777217 and 16777216 differ here, though as floats
// they would be equal.
template <class T>
requires std::equality_comparable<T>
bool SameValue(const T& a, const T& b) { return a == b; }

// Handles and pointers can be empty; values cannot.
template <class T>
constexpr bool kIsHandle =
    std::is_pointer_v<T> || !std::is_same_v<typename platform::detail::StripHandle<T>::type, T>;

}  // namespace detail

// Branches the flow on a value: every case equal to "Value" fires its own output, in case order,
// and "Default" fires when none does. The ports follow `caseCount` as it was at the last port
// registration.
template <class T>
requires requires(const T& a, const T& b) { detail::SameValue(a, b); }
class SwitchObject : public platform::FlowControlNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Flow Controllers/Switchers",
        .name = "Switch Object",
        .description =
            "Branch the Flow based on an object value. The Default output is called if there is "
            "no other matching output same as the input value",
        .genericDefinition = true};

    std::string Title() const override { return kMetadata.name; }

    // The case inputs, in case order ("Cases" in the editor).
    const std::vector<platform::ValueInput<T>*>& comparisonOutputs() const { return _comparisonOutputs; }

    // Authored; a count below zero counts as none.
    int caseCount = 0;

  protected:
    void RegisterPorts() override {
        // Registration may run again after caseCount changed; pointers left from the previous run
        // would shift the new cases to wrong indices.
        _comparisonOutputs.clear();
        _caseOutputs.clear();
        _value = &AddValueInput<T>("Value");
        // A caseCount of 2 gives the inputs "Case 0" and "Case 1" with the outputs "0" and "1"; a
        // negative count never enters the loop.
        for (int i = 0; i < caseCount; ++i) {
            _comparisonOutputs.push_back(&AddValueInput<T>("Case " + std::to_string(i)));
            _caseOutputs.push_back(&AddFlowOutput(std::to_string(i)));
        }
        _default = &AddFlowOutput("Default");
        AddFlowInput("In", [this](platform::Flow flow) { Switch(flow); });
    }

  private:
    void Switch(platform::Flow flow) {
        // Read once and copied, so all cases are compared with the same value even if a called
        // branch changes its source.
        const T value = _value->Value();
        bool matched = false;
        // An empty handle goes straight to "Default" and no case input is read, so an empty case
        // never matches it. Plain values skip this test: an int 0 is compared like any other
        // number and can match a case holding 0.
        if constexpr (detail::kIsHandle<T>) {
            if (!value) {
                _default->Call(flow);
                return;
            }
        }
        // There is no break after a match: with the value 5 and the cases 5, 3, 5 the outputs "0"
        // and "2" are called, in that order. Each case input is read at its turn, after the
        // earlier matching branches were called.
        for (size_t i = 0; i < _comparisonOutputs.size(); ++i) {
            if (!detail::SameValue(value, _comparisonOutputs[i]->Value())) continue;
            matched = true;
            _caseOutputs[i]->Call(flow);
        }
        if (!matched) _default->Call(flow);
    }

    // Filled together in RegisterPorts and always of equal length; Switch relies on that when it
    // indexes both with the same i.
    std::vector<platform::ValueInput<T>*> _comparisonOutputs;
    std::vector<platform::FlowOutput*> _caseOutputs;
    platform::ValueInput<T>* _value = nullptr;
    platform::FlowOutput* _default = nullptr;
};

}  // namespace varnel

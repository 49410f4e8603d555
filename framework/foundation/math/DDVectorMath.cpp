/*
 * Implements unit vectors that also report their length, and mid points as plain averages.
 */
#include "framework/foundation/math/DDVectorMath.h"

namespace varnel::DDVectorMath {

using platform::Vector2;
using platform::Vector3;

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
}

Vector3 Normalize(Vector3 v, float& length) {
    length = v.Magnitude();
    // Dividing only above the threshold keeps a near-zero length from producing huge or
    // not-a-number components.
    return length > kNormalizeEpsilon ? v / length : Vector3::zero;
}

Vector2 Normalize(Vector2 v, float& length) {
    length = v.Magnitude();
    return length > kNormalizeEpsilon ? v / length : Vector2::zero;
}

// Half the difference is added to a, so x values 2 and 6 give 4.
Vector3 GetMidPoint(Vector3 a, Vector3 b) { return a + (b - a) * 0.5f; }

Vector3 GetMidPoint(std::span<const Vector3> vectors) {
    Vector3 sum;
    for (const Vector3& v : vectors) sum += v;
    return sum / static_cast<float>(vectors.size());
}

Vector3 GetMidPoint(const std::vector<platform::Ref<platform::SceneObject>>& objects) {
    Vector3 sum;
    for (const platform::Ref<platform::SceneObject>& object : objects) {
        // One missing entry fails the whole call, whereas the component overload in the header
        // skips it.
        if (!object) throw platform::NullReferenceError("A scene object of the mid point list is missing");
        sum += object->GetTransform().Position();
    }
    return sum / static_cast<float>(objects.size());
}

}  // namespace varnel::DDVectorMath

/*
 * Groups types by membership in fixed sets and compares boxed values under a type that the caller
 * names. Each equality function is a chain of type tests: the matching branch unboxes both values
 * as that type and decides, and no match gives false. A false can therefore mean either different
 * values or a type the function does not handle, which IsSingleCalculationType and IsVectorType
 * tell apart beforehand.
 */
#include "framework/foundation/serialization/TypeUtility.h"

#include <cstdint>
#include <unordered_set>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace varnel::TypeUtility {

namespace {

using platform::TypeOf;

// Built once: the tests run on every value set of every typed variable.
const std::unordered_set<platform::Type>& NumericTypes() {
    static const std::unordered_set<platform::Type> types{
        TypeOf<uint8_t>(), TypeOf<int8_t>(), TypeOf<int16_t>(), TypeOf<uint16_t>(),
        TypeOf<int32_t>(), TypeOf<float>(),  TypeOf<double>(),  TypeOf<bool>()};
    return types;
}

// Must stay in step with the branches of EvaluateNumberEqualityKnownType. The wider numeric set
// does not match them: two uint8_t values of 5 pass IsNumericType, yet that function returns false
// for them.
const std::unordered_set<platform::Type>& SingleCalculationTypes() {
    static const std::unordered_set<platform::Type> types{TypeOf<int32_t>(), TypeOf<float>(),
                                                          TypeOf<double>(), TypeOf<bool>()};
    return types;
}

const std::unordered_set<platform::Type>& VectorTypes() {
    static const std::unordered_set<platform::Type> types{
        TypeOf<platform::Vector2>(), TypeOf<platform::Vector3>(), TypeOf<platform::Vector4>(),
        TypeOf<platform::Quaternion>()};
    return types;
}

// Compared with the squared distance, which saves a square root; the limit is a distance of about
// 0.00001. Points 0.000005 apart give 2.5e-11 and are equal, points 0.00002 apart give 4e-10 and
// are not.
constexpr float kSquaredDistanceBelow = 9.99999944e-11f;
// For unit quaternions the dot product is the cosine of half the angle between the rotations, so
// this allows about 0.16 degrees.
constexpr float kQuaternionDotAbove = 0.999998987f;

template <class T>
bool Exactly(const platform::Boxed& a, const platform::Boxed& b) {
    // Plain == with no tolerance: 0.0 equals -0.0, and a NaN differs even from itself.
    return a.Unbox<T>() == b.Unbox<T>();
}

}  // namespace

bool IsNumericType(platform::Type type) { return NumericTypes().contains(type); }
bool IsSingleCalculationType(platform::Type type) { return SingleCalculationTypes().contains(type); }
bool IsVectorType(platform::Type type) { return VectorTypes().contains(type); }

bool EvaluateNumberEqualityKnownType(const platform::Boxed& value1, const platform::Boxed& value2,
                                     platform::Type type) {
    if (type == TypeOf<int32_t>()) return Exactly<int32_t>(value1, value2);
    if (type == TypeOf<float>()) return Exactly<float>(value1, value2);
    if (type == TypeOf<double>()) return Exactly<double>(value1, value2);
    if (type == TypeOf<bool>()) return Exactly<bool>(value1, value2);
    return false;
}

bool EvaluateVectorEqualityKnownType(const platform::Boxed& value1, const platform::Boxed& value2,
                                     platform::Type type) {
    if (type == TypeOf<platform::Vector3>()) {
        auto a = value1.Unbox<platform::Vector3>();
        auto b = value2.Unbox<platform::Vector3>();
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kSquaredDistanceBelow;
    }
    if (type == TypeOf<platform::Vector2>()) {
        auto a = value1.Unbox<platform::Vector2>();
        auto b = value2.Unbox<platform::Vector2>();
        float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy < kSquaredDistanceBelow;
    }
    if (type == TypeOf<platform::Vector4>()) {
        auto a = value1.Unbox<platform::Vector4>();
        auto b = value2.Unbox<platform::Vector4>();
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
        return dx * dx + dy * dy + dz * dz + dw * dw < kSquaredDistanceBelow;
    }
    if (type == TypeOf<platform::Quaternion>()) {
        auto a = value1.Unbox<platform::Quaternion>();
        auto b = value2.Unbox<platform::Quaternion>();
        // The sign counts: a unit quaternion against its negation gives -1 and is reported as
        // different.
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w > kQuaternionDotAbove;
    }
    return false;
}

std::vector<platform::Type> GetAllTypesFromBaseType(platform::Type base) {
    std::vector<platform::Type> types;
    // Walks the whole registry and builds a new list on each call, so a caller that needs it often
    // should keep the result.
    for (platform::Type type : platform::Types::All()) {
        if (base.IsAssignableFrom(type)) types.push_back(type);
    }
    return types;
}

}  // namespace varnel::TypeUtility

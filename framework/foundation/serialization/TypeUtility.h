#pragma once

#include <vector>

#include "platform/core/Boxed.h"
#include "platform/core/Type.h"

namespace varnel {

// Classifies value types and compares two boxed values of a known type, as the typed variables
// decide whether a new value is a change.
namespace TypeUtility {

// 8- and 16-bit integers, 32-bit integer, float, double and bool (64-bit and unsigned 32-bit
// integers are not).
bool IsNumericType(platform::Type type);
// 32-bit integer, float, double and bool.
bool IsSingleCalculationType(platform::Type type);
// 2-, 3- and 4-vectors and quaternion.
bool IsVectorType(platform::Type type);

// Exact equality for 32-bit integer, float, double and bool; false for any other type. A value of
// another type is a type-mismatch error, a missing one a null-reference error.
bool EvaluateNumberEqualityKnownType(const platform::Boxed& value1, const platform::Boxed& value2,
                                     platform::Type type);
// Vectors equal within a squared distance below 9.99999944e-11, quaternions with a dot product
// above 0.999998987; false for any other type.
bool EvaluateVectorEqualityKnownType(const platform::Boxed& value1, const platform::Boxed& value2,
                                     platform::Type type);

// Every registered type to which `base` is assignable (the type itself, its subclasses and its
// implementers, abstract ones included), in order of registration. Only registered types are known
// at run time: classes declared with PLATFORM_TYPE / PLATFORM_INTERFACE and those registered by hand.
std::vector<platform::Type> GetAllTypesFromBaseType(platform::Type base);
template <class T>
std::vector<platform::Type> GetAllTypesFromBaseType() {
    return GetAllTypesFromBaseType(platform::TypeOf<T>());
}

}  // namespace TypeUtility

}  // namespace varnel

#pragma once

#include <optional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Transform;
}

namespace tavik {

// Which components an operation reads or writes; stored by number in authored content.
enum class V3AxisCombination { XY = 0, XZ = 1, YZ = 2, XYZ = 3 };
enum class MinMaxValueType { Min = 0, Max = 1 };
// Declared for authored content; no operation reads it.
enum class V3Axis { x = 0, y = 1, z = 2 };

// Vector helpers the library's components and the game share; random draws come from the engine's
// shared generator.
namespace Vector3Extensions {

using OptionalFloat = std::optional<float>;
using OptionalVector = std::optional<platform::Vector3>;

platform::Vector2 ToVector2(platform::Vector3 v3);
// Always moves exactly maxDistance toward the target, passing it when the distance is shorter.
platform::Vector3 TowardsTarget(platform::Vector3 v3, platform::Vector3 target, float maxDistance);
platform::Vector3 WithValues(platform::Vector3 original, OptionalFloat x = {}, OptionalFloat y = {},
                             OptionalFloat z = {});
// A copy with each selected component multiplied by its own uniform draw in [minValue, maxValue]:
// all three when xyz is given (true or false alike), else each component whose flag is given.
// With no flag the vector comes back unchanged and nothing is drawn.
platform::Vector3 WithRandom(platform::Vector3 original, float minValue, float maxValue,
                             std::optional<bool> xyz = std::nullopt, std::optional<bool> x = std::nullopt,
                             std::optional<bool> y = std::nullopt, std::optional<bool> z = std::nullopt);
// Max: the largest component; any other value: the smallest.
float GetMinOrMaxValue(platform::Vector3 value, MinMaxValueType getValueType);
// Each component with a limit L given is clamped to [-L, L].
platform::Vector3 GetClamped(platform::Vector3 original, OptionalFloat x = {}, OptionalFloat y = {},
                             OptionalFloat z = {});
// Each component c becomes sign(c) * |c|^power, with 0 counted as positive (0^0 is 1).
platform::Vector3 GetSignedPower(platform::Vector3 original, float power);
platform::Vector3 GetSignedPower(platform::Vector3 original, float xPower, float yPower, float zPower);
// Random components on the chosen axes, drawn x, then y, then z; the zero vector for any other value.
platform::Vector3 CreateRandomVector(V3AxisCombination axes, float minValue, float maxValue);
// The original with the chosen components taken from newValue; the original for any other value.
platform::Vector3 Set(platform::Vector3 original, platform::Vector3 newValue, V3AxisCombination axes);
float ToDistance(platform::Vector3 original, platform::Vector3 other,
                 V3AxisCombination axes = V3AxisCombination::XYZ);
float ToDistanceSqr(platform::Vector3 original, platform::Vector3 other,
                    V3AxisCombination axes = V3AxisCombination::XYZ);
platform::Vector3 NearestPointOnLine(platform::Vector3 linePnt, platform::Vector3 lineDir,
                                     platform::Vector3 pnt);
// The angle in degrees from the transform's forward (or its rotation of a custom forward) to
// desiredForward, positive when it turns about up (world up unless a custom one is given).
float CalculateSignedAngleTowards(const platform::Transform& transform, platform::Vector3 desiredForward,
                                  OptionalVector customForwardVector = {},
                                  OptionalVector customUpVector = {});
// The up axis scaled by that angle in degrees; up is not normalised.
platform::Vector3 CalculateAngularVectorToward(const platform::Transform& transform,
                                               platform::Vector3 desiredForward,
                                               OptionalVector customForwardVector = {},
                                               OptionalVector customUpVector = {});

}  // namespace Vector3Extensions

namespace Vector2Extensions {
platform::Vector3 ToVector3(platform::Vector2 v2, float z = 0.0f);
// The main camera's world point under a screen point in pixels, at depth 0; v2 as it is without a
// main camera.
platform::Vector3 ToWorldPos(platform::Vector2 v2);
platform::Vector2 TowardsTarget(platform::Vector2 v2, platform::Vector2 target, float maxDistance);
float GetMinOrMaxValue(platform::Vector2 value, MinMaxValueType getValueType);
}  // namespace Vector2Extensions

}  // namespace tavik

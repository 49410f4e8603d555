#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {
class Transform;
}

namespace varnel {

// Building and taking apart translation-rotation-scale matrices; arguments are never changed.
namespace KMatrixExtensions {

platform::Matrix4x4 GetTransformMatrix(const platform::Transform& transform);
platform::Vector3 ExtractPosition(const platform::Matrix4x4& matrix);
// Column lengths over all four rows.
platform::Vector3 ExtractScale(const platform::Matrix4x4& matrix);
platform::Quaternion ExtractRotation(const platform::Matrix4x4& matrix);
platform::Matrix4x4 SetPositionGet(platform::Matrix4x4 matrix, platform::Vector3 pos);
platform::Matrix4x4 SetQuaternionGet(const platform::Matrix4x4& matrix, platform::Quaternion quaternion);
platform::Matrix4x4 SetEulerGet(const platform::Matrix4x4& matrix, platform::Vector3 euler);

}  // namespace KMatrixExtensions
}  // namespace varnel

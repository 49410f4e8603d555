/*
 * Builds transform matrices and reads position, rotation and scale back from their columns; the
 * setters patch a copy or rebuild the matrix from those parts.
 */
#include "framework/foundation/math/KMatrixExtensions.h"

#include "platform/math/Vector4.h"
#include "platform/objects/Transform.h"

namespace varnel::KMatrixExtensions {

using platform::Matrix4x4;
using platform::Quaternion;
using platform::Vector3;
using platform::Vector4;

Matrix4x4 GetTransformMatrix(const platform::Transform& transform) {
    return Matrix4x4::TRS(transform.Position(), transform.Rotation(), transform.LossyScale());
}

Vector3 ExtractPosition(const Matrix4x4& matrix) {
    const Vector4 column = matrix.GetColumn(3);
    return {column.x, column.y, column.z};
}

Vector3 ExtractScale(const Matrix4x4& matrix) {
    // A length has no sign, so an axis mirrored with scale -2 comes back as 2.
    return {matrix.GetColumn(0).Magnitude(), matrix.GetColumn(1).Magnitude(),
            matrix.GetColumn(2).Magnitude()};
}

Quaternion ExtractRotation(const Matrix4x4& matrix) {
    // The x column is not read; forward and up settle the rotation.
    const Vector4 forward = matrix.GetColumn(2);
    const Vector4 up = matrix.GetColumn(1);
    return Quaternion::LookRotation(Vector3{forward.x, forward.y, forward.z}, Vector3{up.x, up.y, up.z});
}

Matrix4x4 SetPositionGet(Matrix4x4 matrix, Vector3 pos) {
    // The old w is carried over, so only the translation changes.
    const float w = matrix.GetColumn(3).w;
    matrix.SetColumn(3, Vector4{pos.x, pos.y, pos.z, w});
    return matrix;
}

Matrix4x4 SetQuaternionGet(const Matrix4x4& matrix, Quaternion quaternion) {
    // Only position, column lengths and the new rotation enter the result, so shear or a negative
    // scale in the input is lost.
    return Matrix4x4::TRS(ExtractPosition(matrix), quaternion, ExtractScale(matrix));
}

Matrix4x4 SetEulerGet(const Matrix4x4& matrix, Vector3 euler) {
    return SetQuaternionGet(matrix, Quaternion::Euler(euler));
}

}  // namespace varnel::KMatrixExtensions

/*
 * Defines the matrix type that moves points and directions between spaces, along with its cell
 * access, products, comparison and hash. Index and row/column access meet in one bounds-checked
 * lookup through a table of member pointers, which the whole-row, whole-column and product code
 * builds on. Factories such as Translate and Scale fill the cells directly in declaration order,
 * so that order and the table must agree.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "platform/core/Errors.h"
#include "platform/math/HashCombine.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

// A 4x4 float matrix stored column by column; mRC is row R, column C, and column 3 holds the
// translation. Vectors are columns: M * v.
struct Matrix4x4 {
    // Brace initialisers follow this order, down each column in turn; reordering the fields would
    // scramble every such list below.
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    // Only declared here, since the type is incomplete until the struct closes; the definitions
    // follow it.
    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    // Element by column-major index 0..15.
    constexpr float& operator[](int index) {
        if (index < 0 || index >= 16) throw ArgumentOutOfRangeError("Invalid matrix index!");
        // A member pointer reaches the cell without stepping a pointer from one field to the next,
        // which the language does not define for separate members.
        return this->*kElements[index];
    }
    // The cast only reuses the checked lookup. The cell is read and never written, which keeps
    // this valid for const matrices.
    constexpr float operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }
    constexpr float& operator()(int row, int column) {
        // Row and column are checked separately because a bad pair can form a good index: row 4,
        // column 0 gives 4, which is m01.
        if (row < 0 || row >= 4 || column < 0 || column >= 4)
            throw ArgumentOutOfRangeError("Invalid matrix index!");
        return (*this)[row + column * 4];
    }
    constexpr float operator()(int row, int column) const {
        return const_cast<Matrix4x4&>(*this)(row, column);
    }

    // A bad index throws from the cell access.
    constexpr Vector4 GetColumn(int index) const {
        return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
    }
    constexpr Vector4 GetRow(int index) const {
        return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
    }
    // A bad index throws on the first cell, before anything has been written.
    constexpr void SetColumn(int index, Vector4 c) {
        (*this)(0, index) = c.x;
        (*this)(1, index) = c.y;
        (*this)(2, index) = c.z;
        (*this)(3, index) = c.w;
    }
    constexpr void SetRow(int index, Vector4 r) {
        (*this)(index, 0) = r.x;
        (*this)(index, 1) = r.y;
        (*this)(index, 2) = r.z;
        (*this)(index, 3) = r.w;
    }
    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }

    // Scale first, then rotation, then translation.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        *this = TRS(position, rotation, scale);
    }
    // The last four values are column 3, the translation.
    static constexpr Matrix4x4 Translate(Vector3 v) {
        return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, v.x, v.y, v.z, 1};
    }
    // TRS does not normalise, so q must have unit length.
    static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero, q, Vector3::one); }
    static constexpr Matrix4x4 Scale(Vector3 v) {
        return {v.x, 0, 0, 0, 0, v.y, 0, 0, 0, 0, v.z, 0, 0, 0, 0, 1};
    }

    float Determinant() const;
    static float Determinant(const Matrix4x4& m) { return m.Determinant(); }
    // The zero matrix when this one has no inverse.
    Matrix4x4 Inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.Inverse(); }
    // Lists the cells row by row into an initialiser that fills column by column, so m01 lands in
    // the place of m10.
    constexpr Matrix4x4 Transpose() const {
        return {m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33};
    }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& m) { return m.Transpose(); }
    // Uses the tolerant comparison, so small rounding errors still pass.
    bool IsIdentity() const { return *this == identity; }

    // The rotation of a TRS matrix (its scale taken out), and the lengths of its first three columns,
    // x negative when the matrix mirrors.
    Quaternion Rotation() const;
    Vector3 LossyScale() const;

    // Transforms a point, dividing by the resulting w (for projections).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Transforms a point by the affine part only.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        // Takes the point's w as 1, so column 3 is added whole; the bottom row is ignored.
        return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                m20 * p.x + m21 * p.y + m22 * p.z + m23};
    }
    // Transforms a direction: no translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        // Scale still applies, so a unit direction can come out with another length.
        return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }

    // Compares without tolerance: -0 equals +0, and a matrix holding NaN is not equal even to
    // itself.
    constexpr bool ExactlyEquals(const Matrix4x4& o) const {
        for (int i = 0; i < 16; ++i) {
            if ((*this)[i] != o[i]) return false;
        }
        return true;
    }
    // Four tab-separated rows of five decimals, each ending in a newline.
    std::string ToString() const;

    // The product applies b first, then a. It is built in a separate matrix, so assigning it back
    // to an operand does not disturb the cells still being read.
    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                r(row, column) = a(row, 0) * b(0, column) + a(row, 1) * b(1, column) +
                                 a(row, 2) * b(2, column) + a(row, 3) * b(3, column);
            }
        }
        return r;
    }
    // Keeps the resulting w undivided. An input w of 1 takes the full translation, a w of 0 none.
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
        return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
                m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
                m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
                m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
    }
    // Column by column with the vector tolerance.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 4; ++i) {
            if (!(a.GetColumn(i) == b.GetColumn(i))) return false;
        }
        return true;
    }
    friend std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

  private:
    // Entry row + column * 4 is that cell: row 2, column 1 is entry 6, m21.
    static constexpr float Matrix4x4::*kElements[16] = {
        &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
        &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
        &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace platform

// Goes with ExactlyEquals: equal cells give equal hashes, while matrices that are == only within
// the tolerance may hash differently.
template <>
struct std::hash<platform::Matrix4x4> {
    std::size_t operator()(const platform::Matrix4x4& m) const {
        std::size_t seed = 0;
        for (int i = 0; i < 16; ++i) platform::detail::HashCombine(seed, platform::detail::HashFloat(m[i]));
        return seed;
    }
};

/*
 * Builds transform matrices from position, rotation and scale, reads those parts back, inverts and
 * prints. Determinant and Inverse share one set of 2x2 minors worked out in double and narrow to
 * float only at the end. Rotation and LossyScale work from the same basis columns that TRS fills.
 */
#include "platform/math/Matrix4x4.h"

#include <ostream>

#include "platform/math/MathText.h"

namespace platform {

// Each of the first three columns is a rotated axis times its scale. The quaternion is not
// normalised here, so it must have unit length to give a pure rotation. With unit scale, the half
// turn (0, 1, 0, 0) has yy = 2, so m00 and m22 become -1 and m11 stays 1.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    const float xx = x * x * 2.0f, yy = y * y * 2.0f, zz = z * z * 2.0f;
    const float xy = x * y * 2.0f, xz = x * z * 2.0f, yz = y * z * 2.0f;
    const float wx = w * x * 2.0f, wy = w * y * 2.0f, wz = w * z * 2.0f;
    Matrix4x4 m;
    m.m00 = (1.0f - (yy + zz)) * scale.x;
    m.m10 = (xy + wz) * scale.x;
    m.m20 = (xz - wy) * scale.x;
    m.m01 = (xy - wz) * scale.y;
    m.m11 = (1.0f - (xx + zz)) * scale.y;
    m.m21 = (yz + wx) * scale.y;
    m.m02 = (xz + wy) * scale.z;
    m.m12 = (yz - wx) * scale.z;
    m.m22 = (1.0f - (xx + yy)) * scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    // The other bottom cells keep their zero defaults, which makes the matrix affine.
    m.m33 = 1.0f;
    return m;
}

namespace {

// Laplace expansion by 2x2 minors of the top two and bottom two rows, in double precision.
struct Minors {
    // The s values come from rows 0 and 1, the c values from rows 2 and 3. Indices 0 to 5 stand
    // for the column pairs 01, 02, 03, 12, 13, 23, so s[i] and c[5 - i] cover complementary
    // columns.
    double s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;

    explicit Minors(const Matrix4x4& m) {
        const auto a = [&m](int r, int c) { return static_cast<double>(m(r, c)); };
        s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
        s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
        s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
        s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
        s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
        s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
        c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
        c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
        c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
        c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
        c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
        c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    }

    // Pairs each top minor with the bottom minor of the other two columns; for the identity only
    // s0 * c5 = 1 is left.
    double Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

}  // namespace

float Matrix4x4::Determinant() const { return static_cast<float>(Minors(*this).Determinant()); }

Matrix4x4 Matrix4x4::Inverse() const {
    const Minors k(*this);
    const double det = k.Determinant();
    // Only an exact zero or a non-finite value counts as having no inverse; a tiny determinant
    // still goes on to the division.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    const double inv = 1.0 / det;
    const auto a = [this](int r, int c) { return static_cast<double>((*this)(r, c)); };
    // The adjugate, with cofactors already transposed, so scaling by inv gives the inverse cell
    // for cell.
    const double cells[4][4] = {
        {a(1, 1) * k.c5 - a(1, 2) * k.c4 + a(1, 3) * k.c3, -a(0, 1) * k.c5 + a(0, 2) * k.c4 - a(0, 3) * k.c3,
         a(3, 1) * k.s5 - a(3, 2) * k.s4 + a(3, 3) * k.s3, -a(2, 1) * k.s5 + a(2, 2) * k.s4 - a(2, 3) * k.s3},
        {-a(1, 0) * k.c5 + a(1, 2) * k.c2 - a(1, 3) * k.c1, a(0, 0) * k.c5 - a(0, 2) * k.c2 + a(0, 3) * k.c1,
         -a(3, 0) * k.s5 + a(3, 2) * k.s2 - a(3, 3) * k.s1, a(2, 0) * k.s5 - a(2, 2) * k.s2 + a(2, 3) * k.s1},
        {a(1, 0) * k.c4 - a(1, 1) * k.c2 + a(1, 3) * k.c0, -a(0, 0) * k.c4 + a(0, 1) * k.c2 - a(0, 3) * k.c0,
         a(3, 0) * k.s4 - a(3, 1) * k.s2 + a(3, 3) * k.s0, -a(2, 0) * k.s4 + a(2, 1) * k.s2 - a(2, 3) * k.s0},
        {-a(1, 0) * k.c3 + a(1, 1) * k.c1 - a(1, 2) * k.c0, a(0, 0) * k.c3 - a(0, 1) * k.c1 + a(0, 2) * k.c0,
         -a(3, 0) * k.s3 + a(3, 1) * k.s1 - a(3, 2) * k.s0, a(2, 0) * k.s3 - a(2, 1) * k.s1 + a(2, 2) * k.s0},
    };
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) result(r, c) = static_cast<float>(cells[r][c] * inv);
    }
    return result;
}

Quaternion Matrix4x4::Rotation() const {
    // LookRotation works with directions, so the column lengths drop out. The x column is not
    // read, so mirroring along x leaves the rotation unchanged.
    const Vector3 forward{m02, m12, m22};
    const Vector3 up{m01, m11, m21};
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::LossyScale() const {
    const float sx = Vector3{m00, m10, m20}.Magnitude();
    const float sy = Vector3{m01, m11, m21}.Magnitude();
    const float sz = Vector3{m02, m12, m22}.Magnitude();
    // Negative when an odd number of axes is flipped. Lengths cannot tell which one, so x takes
    // the sign: a scale of (1, -2, 3) reads back as (-1, 2, 3).
    const float det3 =
        m00 * (m11 * m22 - m21 * m12) - m01 * (m10 * m22 - m20 * m12) + m02 * (m10 * m21 - m20 * m11);
    return {det3 < 0.0f ? -sx : sx, sy, sz};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector3 affine = MultiplyPoint3x4(p);
    const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // No finite point exists for w = 0, so the undivided result is returned.
    if (w == 0.0f) return affine;
    return affine / w;
}

std::string Matrix4x4::ToString() const {
    std::string text;
    for (int r = 0; r < 4; ++r) {
        const Vector4 row = GetRow(r);
        text += detail::FormatFloats("%.5f\t%.5f\t%.5f\t%.5f\n", row.x, row.y, row.z, row.w);
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) { return out << m.ToString(); }

}  // namespace platform

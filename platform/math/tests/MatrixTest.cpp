/*
 * Checks matrix storage, composition, inversion and decomposition against the same results
 * computed with vectors and quaternions. The main test builds a matrix from position, rotation and
 * scale, then takes it apart and rebuilds it.
 */
#include <gtest/gtest.h>

#include "platform/math/Matrix4x4.h"

namespace platform {
namespace {

TEST(Matrix4x4, StoresColumnsWithTranslationInColumnThree) {
    const Matrix4x4 m = Matrix4x4::Translate({4, 5, 6});
    // Flat indices run down the columns, so 12 is column 3, row 0. The call form takes row, then
    // column.
    EXPECT_EQ(m[12], 4.0f);
    EXPECT_EQ(m(1, 3), 5.0f);
    EXPECT_EQ(m.GetColumn(3), (Vector4{4, 5, 6, 1}));
    EXPECT_EQ(m.GetRow(2), (Vector4{0, 0, 1, 6}));
    EXPECT_THROW(m[16], ArgumentOutOfRangeError);
}

TEST(Matrix4x4, TrsTransformsAndInverseRoundTrips) {
    const struct {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, -2, 3}, {0, 90, 0}, {1, 1, 1}},
        {{10, 0, -5}, {30, 45, 60}, {2, 3, 0.5f}},
        {{-3, 7, 1}, {-80, 10, 170}, {-1, 2, 2}},  // mirrored
    };
    const Vector3 p{0.5f, -1.5f, 2.0f};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << c.euler << c.scale);
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        // Scale applies first, then rotation, then translation; MultiplyVector below leaves the
        // translation out.
        const Vector3 expected = c.position + q * Vector3::Scale(p, c.scale);
        EXPECT_EQ(m.MultiplyPoint3x4(p), expected);
        EXPECT_EQ(m.MultiplyPoint(p), expected);
        EXPECT_EQ(m.MultiplyVector(p), q * Vector3::Scale(p, c.scale));
        EXPECT_EQ(m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale));
        // A rotation has determinant 1, so the product of the scales remains: 2 * 3 * 0.5 = 3, and
        // -4 for the mirrored row.
        EXPECT_NEAR(m.Determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);

        const Matrix4x4 inverse = m.Inverse();
        EXPECT_EQ(inverse * m, Matrix4x4::identity);
        EXPECT_EQ(inverse.MultiplyPoint(m.MultiplyPoint(p)), p);
        EXPECT_EQ(m.Transpose().Transpose(), m);

        const Vector3 scale = m.LossyScale();
        EXPECT_EQ(Matrix4x4::TRS(m.GetPosition(), m.Rotation(), scale), m);
        // A mirrored matrix can be split into rotation and scale in several ways, so that row is
        // checked just by rebuilding the matrix.
        if (c.scale.x > 0) {
            EXPECT_EQ(m.Rotation(), q);
        }
    }
}

TEST(Matrix4x4, SingularInverseIsZeroAndProjectionDividesByW) {
    // A zero scale makes the determinant 0, and the inverse is then the exact zero matrix.
    EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).Inverse().ExactlyEquals(Matrix4x4::zero));
    Matrix4x4 projective = Matrix4x4::identity;
    // The transformed w becomes 2, so MultiplyPoint halves the result while MultiplyPoint3x4 skips
    // the division.
    projective.m33 = 2.0f;
    EXPECT_EQ(projective.MultiplyPoint({2, 4, 6}), (Vector3{1, 2, 3}));
    EXPECT_EQ(projective.MultiplyPoint3x4({2, 4, 6}), (Vector3{2, 4, 6}));
    EXPECT_TRUE(Matrix4x4::identity.IsIdentity());
}

}  // namespace
}  // namespace platform

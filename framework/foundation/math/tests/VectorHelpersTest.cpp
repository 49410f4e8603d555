/*
 * Pins down the small value helpers for rounding, vectors, matrices, colours and position deltas.
 * ExpectExactly is used where components are only moved or combined without rounding; ExpectEqual
 * allows the engine's threshold where rotations and lengths bring rounding in. Only the transform
 * matrix case builds a world, because it needs a parent and a child object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/foundation/math/ColorUtil.h"
#include "framework/foundation/math/KColorExtensions.h"
#include "framework/foundation/math/KMathExtension.h"
#include "framework/foundation/math/KMatrixExtensions.h"
#include "framework/foundation/math/Vector3Delta.h"
#include "framework/foundation/math/VectorExtensions.h"
#include "platform/math/Random.h"
#include "platform/math/Vector4.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"

namespace {

using platform::Color;
using platform::Matrix4x4;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector2Int;
using platform::Vector3;
using platform::Vector4;
namespace VE = varnel::VectorExtensions;
namespace KM = varnel::KMathExtension;
namespace KX = varnel::KMatrixExtensions;

// Allows no tolerance, so a helper that drifts by a single rounding step fails. The overload for
// Vector2 further down applies the same rule to two components.
void ExpectExactly(Vector3 expected, Vector3 actual) {
    EXPECT_TRUE(expected.ExactlyEquals(actual)) << expected << " vs " << actual;
}
// Equal by the engine's threshold.
void ExpectEqual(Vector3 expected, Vector3 actual) {
    EXPECT_TRUE(expected == actual) << expected << " vs " << actual;
}
void ExpectExactly(Vector2 expected, Vector2 actual) {
    EXPECT_TRUE(expected.x == actual.x && expected.y == actual.y) << expected << " vs " << actual;
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and −2.5 gives −2. Floor goes
// towards minus infinity, so −2.1 gives −3.
TEST(KMathExtension, RoundingAndMapping) {
    EXPECT_EQ(2, KM::RoundToInt(2.5f));
    EXPECT_EQ(4, KM::RoundToInt(3.5f));
    EXPECT_EQ(-2, KM::RoundToInt(-2.5f));
    EXPECT_EQ(3, KM::CeilToInt(2.1f));
    EXPECT_EQ(-3, KM::FloorToInt(-2.1f));
    EXPECT_EQ(2.5f, KM::Abs(-2.5f));
    EXPECT_EQ(1.0f, KM::Clamp01(3.0f));
    EXPECT_EQ(-1.0f, KM::Clamp(-4.0f, -1.0f, 1.0f));
    // An empty source range gives the lower target bound, 7. With the range 0 to 10, 5 lies
    // halfway between 7 and 9, and 50 is held at the upper bound.
    EXPECT_EQ(7.0f, KM::Map(5, 0, 0, 7, 9));
    EXPECT_FLOAT_EQ(8.0f, KM::Map(5, 0, 10, 7, 9));
    EXPECT_FLOAT_EQ(9.0f, KM::Map(50, 0, 10, 7, 9));
    EXPECT_TRUE(KM::ToAxisRotation(90, Vector3::up) == Quaternion::Euler(0, 90, 0));
}

// Angles above 180 lose a full turn, 270 − 360 = −90, while 180 itself and negative angles stay.
// The integer range includes its lower end and excludes its upper one; the float range excludes
// both.
TEST(VectorExtensions, SignedAnglesAndRanges) {
    ExpectExactly({-90, 180, -30}, VE::ConvertSignedAngles({270, 180, -30}));
    EXPECT_TRUE(VE::ContainsInBetween(Vector2Int{2, 5}, 2));
    EXPECT_FALSE(VE::ContainsInBetween(Vector2Int{2, 5}, 5));
    EXPECT_FALSE(VE::ContainsInBetween(Vector2{2, 5}, 2));
    EXPECT_TRUE(VE::ContainsInBetween(Vector2{2, 5}, 3));
    EXPECT_FALSE(VE::ContainsInBetween(Vector2{2, 5}, 5));
}

TEST(VectorExtensions, Swizzles) {
    // Three different components, so any mixed-up order shows in the result.
    const Vector3 v{1, 2, 3};
    ExpectExactly({1, 3}, VE::ToVector2ByXZ(v));
    ExpectExactly({1, 2}, VE::ToVector2ByXY(v));
    ExpectExactly({2, 1}, VE::ToVector2ByYX(v));
    ExpectExactly({2, 3}, VE::ToVector2ByYZ(v));
    ExpectExactly({3, 1}, VE::ToVector2ByZX(v));
    ExpectExactly({3, 2}, VE::ToVector2ByZY(v));

    // The letters name the axes that receive x and y, in that order. OnZX puts x = 4 on z and y =
    // 5 on x, giving (5, 0, 4); the axis not named gets 0.
    const Vector2 p{4, 5};
    ExpectExactly({4, 5, 0}, VE::ToVector3OnXY(p));
    ExpectExactly({4, 0, 5}, VE::ToVector3OnXZ(p));
    ExpectExactly({5, 4, 0}, VE::ToVector3OnYX(p));
    ExpectExactly({0, 4, 5}, VE::ToVector3OnYZ(p));
    ExpectExactly({5, 0, 4}, VE::ToVector3OnZX(p));
    ExpectExactly({0, 5, 4}, VE::ToVector3OnZY(p));

    ExpectExactly({1, 3, 2}, VE::SwapYZ(v));
    ExpectExactly({3, 2, 1}, VE::SwapXZ(v));
}

TEST(VectorExtensions, ReplacementsAndScaling) {
    const Vector3 v{1, 2, 3};
    // An empty optional keeps the component, so only y changes here. Trailing arguments that are
    // left out do the same, as the WithMultiplied call without factors shows.
    ExpectExactly({1, 3, 3}, VE::With(v, std::nullopt, 3.0f));
    ExpectExactly(v, VE::WithMultiplied(v));
    ExpectExactly({2, 2, -3}, VE::WithMultiplied(v, 2.0f, std::nullopt, -1.0f));
    ExpectExactly({1.5f, 2, 3}, VE::WithAdded(v, 0.5f));
    ExpectExactly({9, 2, 3}, VE::WithX(v, 9));
    ExpectExactly({1, 9, 3}, VE::WithY(v, 9));
    ExpectExactly({1, 2, 9}, VE::WithZ(v, 9));
    ExpectExactly({4, 9}, VE::WithY(Vector2{4, 5}, 9));
    ExpectExactly({2, 2, 3}, VE::AddX(v, 1));
    ExpectExactly({1, 4, 3}, VE::AddY(v, 2));
    ExpectExactly({1, 4, 3}, VE::WithYAdded(v, 2));
    ExpectExactly({1, 2, 6}, VE::AddZ(v, 3));
    // The scaled Vector2 is compared as a Vector3 whose z is 0. ScaleWith on a Vector2 instead
    // stays at two components and leaves the z factor of 4 unused.
    ExpectExactly({2, 4, 0}, VE::MultipliedBy(Vector2{1, 2}, 2));
    ExpectExactly({2, 4, 6}, VE::MultipliedBy(v, 2));
    ExpectExactly({2, 6, 12}, VE::ScaleWith(v, {2, 3, 4}));
    ExpectExactly({2, 6}, VE::ScaleWith(Vector2{1, 2}, {2, 3, 4}));
    EXPECT_TRUE(VE::ToQuaternion({0, 90, 0}) == Quaternion::Euler(0, 90, 0));
}

// The zero test is exact: −0.0 equals 0, but 1e-30 already counts as not zero. ValidAndNotZero
// rejects a vector when a single component is not a number, and accepts one as short as 1e-20.
TEST(VectorExtensions, ZeroAndValidityTests) {
    EXPECT_TRUE(VE::IsZero({0, 0, -0.0f}));
    EXPECT_FALSE(VE::IsZero({0, 1e-30f, 0}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(VE::ValidAndNotZero({1, nan, 0}));
    EXPECT_FALSE(VE::ValidAndNotZero(Vector3::zero));
    EXPECT_TRUE(VE::ValidAndNotZero({0, 0, 1e-20f}));
}

TEST(VectorExtensions, RandomFloatIncludesItsEnds) {
    platform::Random::InitState(3);
    // Equal ends must give that very value, not merely something near it.
    EXPECT_EQ(2.0f, VE::GetRandomFloat({2, 2}));
    for (int i = 0; i < 100; ++i) {
        const float f = VE::GetRandomFloat({-1, 1});
        EXPECT_TRUE(f >= -1 && f <= 1) << f;
    }
}

TEST(KMatrixExtensions, TakesApartATranslationRotationScaleMatrix) {
    // Two turned axes and three different scales make a swapped column or axis visible.
    const Quaternion rotation = Quaternion::Euler(10, 40, 0);
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, rotation, {2, 3, 4});
    ExpectEqual(Vector3{1, 2, 3}, KX::ExtractPosition(m));
    ExpectEqual(Vector3{2, 3, 4}, KX::ExtractScale(m));
    EXPECT_TRUE(KX::ExtractRotation(m) == rotation);

    const Matrix4x4 moved = KX::SetPositionGet(m, {7, 8, 9});
    ExpectEqual(Vector3{7, 8, 9}, KX::ExtractPosition(moved));
    // The last column must keep w = 1, or the matrix would no longer act as a plain translation on
    // points.
    EXPECT_EQ(1.0f, moved.GetColumn(3).w);
    ExpectEqual(Vector3{1, 2, 3}, KX::ExtractPosition(m));  // the argument is a copy

    // Replacing the rotation must leave the scale, which shares the first three columns with it,
    // and the position as they were.
    const Matrix4x4 turned = KX::SetEulerGet(m, {0, 90, 0});
    EXPECT_TRUE(KX::ExtractRotation(turned) == Quaternion::Euler(0, 90, 0));
    ExpectEqual(Vector3{2, 3, 4}, KX::ExtractScale(turned));
    ExpectEqual(Vector3{1, 2, 3}, KX::ExtractPosition(turned));
}

// The parent's scale reaches the child's offset: (1, 0, 0) + 2 × (0, 1, 0) = (1, 2, 0). The child
// sets no scale of its own, so the 2 in the result is the parent's.
TEST(KMatrixExtensions, TransformMatrixUsesTheWorldPose) {
    platform::World world;
    platform::SceneObject* parent = platform::SceneObject::Create("Parent");
    parent->GetTransform().SetLocalScale({2, 2, 2});
    parent->GetTransform().SetPosition({1, 0, 0});
    platform::SceneObject* child = platform::SceneObject::Create("Child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({0, 1, 0});
    child->GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    const Matrix4x4 m = KX::GetTransformMatrix(child->GetTransform());
    ExpectEqual(Vector3{1, 2, 0}, KX::ExtractPosition(m));
    ExpectEqual(Vector3{2, 2, 2}, KX::ExtractScale(m));
    EXPECT_TRUE(KX::ExtractRotation(m) == Quaternion::Euler(0, 90, 0));
}

// The scale is the length of the whole four-part column: √(3² + 4²) = 5, where the upper three
// parts alone would give 3.
TEST(KMatrixExtensions, ScaleCountsTheBottomRow) {
    Matrix4x4 m = Matrix4x4::identity;
    m.SetColumn(0, Vector4{3, 0, 0, 4});
    EXPECT_FLOAT_EQ(5.0f, KX::ExtractScale(m).x);
}

TEST(Colors, NamedColoursAndReplacement) {
    // The extra parentheses are needed because the commas inside the braces would otherwise split
    // the macro's argument.
    EXPECT_TRUE((varnel::ColorUtil::DarkRed == Color{0.6f, 0, 0, 1}));
    EXPECT_TRUE((varnel::ColorUtil::DarkGreen == Color{0, 0.5f, 0, 1}));
    EXPECT_TRUE((varnel::ColorUtil::DarkBlue == Color{0, 0, 0.6f, 1}));
    const Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_TRUE((varnel::KColorExtensions::WithAlpha(c, 1) == Color{0.1f, 0.2f, 0.3f, 1}));
    // Channels passed as empty or left out keep their value, so only green changes and alpha stays
    // 0.4.
    EXPECT_TRUE((varnel::KColorExtensions::With(c, std::nullopt, 0.9f) == Color{0.1f, 0.9f, 0.3f, 0.4f}));
}

// The difference is current minus past: (3, 1, 0) − (1, 1, 1) = (2, 0, −1). UpdatePast then makes
// the current value the new past, so the difference falls to zero until the next SetCurrent.
TEST(Vector3Delta, DifferenceSinceTheLastSync) {
    varnel::Vector3Delta delta;
    delta.Reset({1, 1, 1});
    delta.SetCurrent({3, 1, 0});
    ExpectExactly({2, 0, -1}, delta.Difference());
    delta.UpdatePast();
    ExpectExactly(Vector3::zero, delta.Difference());
    ExpectExactly({3, 1, 0}, delta.Past());
}

}  // namespace

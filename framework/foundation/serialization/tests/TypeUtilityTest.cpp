/*
 * Checks that TypeUtility lists the registered types assignable to a base, the base itself
 * included, in the order of their registration. The small class tree below supplies the types, and
 * Ring is added during the test to show that a static reset removes it again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/foundation/serialization/TypeUtility.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Type.h"

namespace varnel {
namespace {

class IShape {
  public:
    PLATFORM_INTERFACE(IShape);
    virtual ~IShape() = default;
    virtual float Area() const = 0;
};
class Shape : public IShape {
  public:
    PLATFORM_TYPE(Shape, IShape);
};
class Circle : public Shape {
  public:
    PLATFORM_TYPE(Circle, Shape);
    float Area() const override { return 3.0f; }
};
// Stands between Circle and Square, so its absence from the shape lists shows that types are
// filtered by base.
class Unrelated {
  public:
    PLATFORM_TYPE(Unrelated);
    virtual ~Unrelated() = default;
};
class Square : public Shape {
  public:
    PLATFORM_TYPE(Square, Shape);
    float Area() const override { return 1.0f; }
};
// Registered by a test, not at program start.
class Ring : public Circle {};

}  // namespace
}  // namespace varnel

// Ring has no PLATFORM_TYPE line, so its base is named here, at namespace scope and before
// Register<Ring> is used.
template <>
struct platform::TypeBases<varnel::Ring> {
    using type = TypeList<varnel::Circle>;
};

namespace varnel {
namespace {

using platform::Type;
using platform::TypeOf;

TEST(TypeUtilityTest, AllTypesFromABaseTypeListItsRegisteredAssignablesInOrder) {
    EXPECT_EQ(TypeUtility::GetAllTypesFromBaseType<IShape>(),
              (std::vector<Type>{TypeOf<IShape>(), TypeOf<Shape>(), TypeOf<Circle>(), TypeOf<Square>()}));
    EXPECT_EQ(TypeUtility::GetAllTypesFromBaseType<Circle>(), std::vector<Type>{TypeOf<Circle>()});

    // Ring derives from Circle yet is listed after Square: registration order counts, not depth in
    // the tree.
    platform::Types::Register<Ring>();
    EXPECT_EQ(TypeUtility::GetAllTypesFromBaseType<Shape>(),
              (std::vector<Type>{TypeOf<Shape>(), TypeOf<Circle>(), TypeOf<Square>(), TypeOf<Ring>()}));

    // A registration made during a test is forgotten by the next reset; those of the program stay.
    platform::StaticReset::ResetAll();
    EXPECT_EQ(TypeUtility::GetAllTypesFromBaseType<Circle>(), std::vector<Type>{TypeOf<Circle>()});
    EXPECT_EQ(TypeUtility::GetAllTypesFromBaseType<Unrelated>(), std::vector<Type>{TypeOf<Unrelated>()});
}

}  // namespace
}  // namespace varnel

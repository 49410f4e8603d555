/*
 * Exercises the small helpers behind saving and loading: type classification and equality, string
 * shaping, guarded callbacks, pass-through conversion, the save file and list filtering. The
 * equality helpers take boxed values plus a type that says how to read them, so results depend on
 * that type as much as on the values. The save test is the stateful one: it points the data folder
 * at a fresh temporary directory first, and its later loads rely on what earlier calls stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "framework/foundation/devtools/VValidateUtil.h"
#include "framework/foundation/engine/KEngineActionExtension.h"
#include "framework/foundation/serialization/KSaveFileExtensions.h"
#include "framework/foundation/serialization/KStringExtension.h"
#include "framework/foundation/serialization/PrimitiveValueConverter.h"
#include "framework/foundation/serialization/TypeUtility.h"
#include "platform/io/DataFolder.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace varnel {
namespace {

using platform::Boxed;
using platform::TypeOf;

TEST(TypeUtilityTest, ClassifiesTypes) {
    EXPECT_TRUE(TypeUtility::IsNumericType(TypeOf<bool>()));
    // Numeric is narrower here than arithmetic in C++: bool and int16_t count, while int64_t and
    // uint32_t do not.
    EXPECT_TRUE(TypeUtility::IsNumericType(TypeOf<int16_t>()));
    EXPECT_FALSE(TypeUtility::IsNumericType(TypeOf<int64_t>()));
    EXPECT_FALSE(TypeUtility::IsNumericType(TypeOf<uint32_t>()));
    EXPECT_TRUE(TypeUtility::IsSingleCalculationType(TypeOf<double>()));
    EXPECT_FALSE(TypeUtility::IsSingleCalculationType(TypeOf<int16_t>()));
    EXPECT_TRUE(TypeUtility::IsVectorType(TypeOf<platform::Quaternion>()));
    EXPECT_FALSE(TypeUtility::IsVectorType(TypeOf<float>()));
}

TEST(TypeUtilityTest, NumberEqualityIsExactForSupportedTypesOnly) {
    EXPECT_TRUE(TypeUtility::EvaluateNumberEqualityKnownType(Boxed(2), Boxed(2), TypeOf<int>()));
    // NaN compares unequal to itself, so an exact comparison gives false even for two identical
    // boxes.
    EXPECT_FALSE(TypeUtility::EvaluateNumberEqualityKnownType(Boxed(NAN), Boxed(NAN), TypeOf<float>()));
    // An unsupported type gives false even for equal values, so false alone does not prove that
    // the values differ.
    EXPECT_FALSE(TypeUtility::EvaluateNumberEqualityKnownType(Boxed(int64_t{2}), Boxed(int64_t{2}),
                                                              TypeOf<int64_t>()));
    // The box must hold exactly the named type: 2.0f is not converted to int, it throws.
    EXPECT_THROW(TypeUtility::EvaluateNumberEqualityKnownType(Boxed(2), Boxed(2.0f), TypeOf<int>()),
                 platform::TypeMismatchError);
    EXPECT_THROW(TypeUtility::EvaluateNumberEqualityKnownType(Boxed(), Boxed(2), TypeOf<int>()),
                 platform::NullReferenceError);
}

TEST(TypeUtilityTest, VectorEqualityUsesTheThresholds) {
    using platform::Quaternion;
    using platform::Vector3;
    auto equal3 = [](Vector3 a, Vector3 b) {
        return TypeUtility::EvaluateVectorEqualityKnownType(Boxed(a), Boxed(b), TypeOf<Vector3>());
    };
    // The threshold lies between these two cases: a gap of about 0.000001 in one component passes,
    // one of about 0.0001 does not.
    EXPECT_TRUE(equal3({1, 2, 3}, {1, 2, 3.000001f}));
    EXPECT_FALSE(equal3({1, 2, 3}, {1, 2, 3.0001f}));
    auto equalQ = [](Quaternion a, Quaternion b) {
        return TypeUtility::EvaluateVectorEqualityKnownType(Boxed(a), Boxed(b), TypeOf<Quaternion>());
    };
    EXPECT_TRUE(equalQ({0, 0, 0, 1}, {0, 0, 0, 1}));
    // A quaternion and its negation describe the same rotation, yet they compare as different
    // here.
    EXPECT_FALSE(equalQ({0, 0, 0, 1}, {0, 0, 0, -1}));
    EXPECT_FALSE(TypeUtility::EvaluateVectorEqualityKnownType(Boxed(1), Boxed(1), TypeOf<int>()));
}

TEST(KStringExtensionTest, FriendlyWordAndCombine) {
    EXPECT_EQ(KStringExtension::GetFriendlyWord("hELLo"), "Hello");
    EXPECT_EQ(KStringExtension::GetFriendlyWord("a"), "A");
    try {
        KStringExtension::GetFriendlyWord("");
        // FAIL returns from the test instead of throwing, so a missing exception cannot slip into
        // the catch below.
        FAIL();
    } catch (const platform::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "input cannot be empty");
    }
    EXPECT_EQ(KStringExtension::CombineWithSeparator({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(KStringExtension::CombineWithSeparator({"a"}, ", "), "a");
    EXPECT_EQ(KStringExtension::CombineWithSeparator({}, ", "), "");
}

TEST(KEngineActionExtensionTest, SafeInvokeSkipsAnEmptyCallback) {
    int sum = 0;
    std::function<void(int, int)> add = [&](int a, int b) { sum += a + b; };
    KEngineActionExtension::SafeInvoke(add, 2, 3);
    // Calling an empty std::function directly throws std::bad_function_call; here the call must do
    // nothing, so the sum stays at 2 + 3 = 5.
    KEngineActionExtension::SafeInvoke(std::function<void(int, int)>(), 2, 3);
    EXPECT_EQ(sum, 5);
}

TEST(PrimitiveValueConverterTest, HandsValuesThrough) {
    PrimitiveValueConverter converter;
    EXPECT_EQ(converter.FromValue(1.5f), 1.5f);
    EXPECT_EQ(converter.FromValue(3), 3);
    EXPECT_TRUE(converter.FromValue(true));
}

TEST(KSaveFileExtensionsTest, LoadStoresTheGeneratedValueOnce) {
    // mkdtemp overwrites the XXXXXX in place, which needs a writable string and leaves the real
    // directory path in pattern.
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-foundation-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    platform::DataFolder::SetPath(pattern);
    int made = 0;
    // A first call gives 10 and a second would give 20, so reading 10 twice shows that the second
    // load came from the stored value.
    auto generator = [&] { return ++made * 10; };
    EXPECT_EQ(KSaveFileExtensions::Load<int>(*this, "score", "Scores.save", generator), 10);
    EXPECT_EQ(KSaveFileExtensions::Load<int>(*this, "score", "Scores.save", generator), 10);
    EXPECT_EQ(made, 1);
    KSaveFileExtensions::Save(7, "score", "Scores.save");
    EXPECT_EQ(KSaveFileExtensions::Load<int>(*this, "score", "Scores.save", generator), 7);
    // Nothing is stored under "other", so the load needs its generator, and an empty one throws.
    EXPECT_THROW(KSaveFileExtensions::Load<int>(*this, "other", "Scores.save", std::function<int()>()),
                 platform::NullReferenceError);
    std::filesystem::remove_all(pattern);
}

class ValueMarker : public platform::Object {};

TEST(VValidateUtilTest, KeepsOnlyPresentObjectsOfTheType) {
    ValueMarker a, b;
    platform::Object plain;
    std::vector<platform::Ref<platform::Object>> list{&a, &plain, nullptr, &b};
    VValidateUtil::ValidateObjectListForType<ValueMarker>(list);
    // Stops the test on a wrong size, which keeps the two index reads below in range. Survivors
    // keep their order: a, then b.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Get(), &a);
    EXPECT_EQ(list[1].Get(), &b);
}

}  // namespace
}  // namespace varnel

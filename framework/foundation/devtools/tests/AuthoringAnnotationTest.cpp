/*
 * Checks what annotation attributes make of their constructor arguments, and how the attribute
 * table builds the annotations of a field. The first tests construct attributes directly and read
 * them back. The table tests register factories for fields of Annotated, which shows when a
 * factory runs and where its error surfaces. The closing test reads the same type again, so it
 * depends on those registrations having been cleared in between.
 */
#include <gtest/gtest.h>

#include "framework/foundation/devtools/AutoFindAttribute.h"
#include "framework/foundation/devtools/CombinablePropertyAttribute.h"
#include "framework/foundation/devtools/DescriptionNote.h"
#include "framework/foundation/devtools/DisableIfBase.h"
#include "platform/metadata/Attribute.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

enum class Mode { Off, On };

TEST(DisableIfTest, OneNameEqualToFormDisablesOnEquality) {
    DisableIf attribute("_flag", true, {});
    EXPECT_TRUE(attribute.testValue().Unbox<bool>());
    // disableResult is the outcome of the comparison that disables: true for the equalTo form
    // here, false for the notEqualTo form in the next test.
    EXPECT_TRUE(attribute.disableResult());
    EXPECT_TRUE(attribute.isAndOperation());
    EXPECT_EQ(attribute.propertyNames(), std::vector<std::string>{"_flag"});
}

TEST(DisableIfTest, AnyWithNotEqualToEnumIsOrCombination) {
    DisableIfAny attribute("_a", "_b", {}, Mode::On);
    EXPECT_FALSE(attribute.disableResult());
    EXPECT_FALSE(attribute.isAndOperation());
    EXPECT_EQ(attribute.testValue().Unbox<Mode>(), Mode::On);
    EXPECT_EQ(attribute.propertyNames().size(), 2u);

    // A boxed false is a given value, unlike the empty braces, so exactly one comparison value is
    // present.
    DisableIfAll all("_a", "_b", "_c", "_d", false, {});
    EXPECT_TRUE(all.isAndOperation());
    EXPECT_EQ(all.propertyNames().size(), 4u);
}

TEST(DisableIfTest, RefusesBadComparisonValues) {
    struct Case {
        platform::Boxed equalTo;
        platform::Boxed notEqualTo;
        const char* message;
    };
    // The first two rows give no value and two values; the last two give one value of a refused
    // kind, an int and a string.
    const Case cases[] = {
        {{}, {}, DisableIfBase::kExactlyOneError},
        {true, false, DisableIfBase::kExactlyOneError},
        {3, {}, DisableIfBase::kValueKindError},
        {{}, std::string("x"), DisableIfBase::kValueKindError},
    };
    for (const Case& c : cases) {
        try {
            DisableIf attribute("_p", c.equalTo, c.notEqualTo);
            // Reached only if the constructor accepts the row; it records the failure and lets the
            // remaining rows run.
            ADD_FAILURE() << "accepted " << c.message;
        } catch (const platform::ArgumentError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(InspectorAttributeTest, ConstructionRules) {
    MinMax ints(1, 5);
    EXPECT_EQ(ints.min(), 1.0f);
    EXPECT_EQ(ints.max(), 5.0f);
    EXPECT_TRUE(ints.isInt());
    EXPECT_FALSE(MinMax(0.5f, 2.0f).isInt());

    EXPECT_EQ(UnitCurveAttribute().bounds(), (platform::Rect{0, 0, 1, 1}));
    EXPECT_EQ(CurveBoundsAttribute(2, 3).bounds(), (platform::Rect{0, 0, 2, 3}));

    CreatableAsset asset("Varnel/Keys", "NewKey");
    asset.SetMenuName("Varnel/Other");
    asset.SetFileName("Renamed");
    EXPECT_EQ(asset.AssetPath(), "Varnel/Other");
    EXPECT_EQ(asset.Name(), "Renamed");

    EXPECT_EQ(AutoFindLocations::Object | AutoFindLocations::Scene, static_cast<AutoFindLocations>(9));
}

TEST(InspectorAttributeTest, UnboundAttributeLogsOnEveryRead) {
    platform::testing::LogCapture log;
    Label label;
    // SetFieldInfo stores the field but does not count as Init: the two reads below still return
    // their values and log one error apiece, hence two copies of the message.
    label.SetFieldInfo({platform::TypeOf<int>(), "_x", platform::TypeOf<int>()});
    EXPECT_EQ(label.fieldInfo().name, "_x");
    EXPECT_TRUE(label.targets().empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>(2, CombinablePropertyAttribute::kNotInitializedError)));

    log.Clear();
    label.Init({platform::TypeOf<int>(), "_y", platform::TypeOf<int>()}, {});
    EXPECT_EQ(label.fieldInfo().name, "_y");
    EXPECT_TRUE(log.Entries().empty());
}

TEST(InspectorAttributeTest, DescriptionNoteDefaultsToHalfWhite) {
    DescriptionNote note("why");
    EXPECT_EQ(note.GetNoteColor(), platform::Color(1, 1, 1, 0.5f));
    note.SetNoteColor(platform::Color::red);
    EXPECT_EQ(note.GetNoteColor(), platform::Color::red);
}

struct Annotated {};

TEST(AttributeTableTest, FieldAnnotationsAreMadeWhenRead) {
    platform::Type owner = platform::TypeOf<Annotated>();
    int made = 0;
    // The factory counts its runs through a reference to made: 0 after registration, 1 after the
    // first read and still 1 after the second, so the built attribute is reused.
    platform::Attributes::AddToField({owner, "_speed", platform::TypeOf<float>()}, [&made] {
        ++made;
        return std::make_unique<UnitsAttribute>("m/s");
    });
    // The int 1 is of a refused kind, so this constructor throws, yet registering succeeds because
    // the factory runs only on a read.
    platform::Attributes::AddToField({owner, "_flag", platform::TypeOf<bool>()}, [] {
        return std::make_unique<DisableIf>("_speed", 1, platform::Boxed());
    });
    EXPECT_EQ(made, 0);

    auto* units = platform::Attributes::GetOfField<UnitsAttribute>(owner, "_speed");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->unitsName(), "m/s");
    platform::Attributes::GetOfField<UnitsAttribute>(owner, "_speed");
    EXPECT_EQ(made, 1);

    // A refused annotation fails whoever reads it.
    EXPECT_THROW(platform::Attributes::OfField(owner, "_flag"), platform::ArgumentError);
    EXPECT_EQ(platform::Attributes::Fields(owner).size(), 2u);
    EXPECT_TRUE(platform::Attributes::OfClass(owner).empty());
}

TEST(AttributeTableTest, TestRegistrationsEndWithTheReset) {
    EXPECT_TRUE(platform::Attributes::Fields(platform::TypeOf<Annotated>()).empty());
}

}  // namespace
}  // namespace varnel

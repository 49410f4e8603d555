#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "framework/foundation/serialization/StringRead.h"
#include "framework/foundation/serialization/tests/CommaDecimalLocale.h"

namespace varnel {
namespace {

TEST(StringReadTest, ConstructsEntries) {
    EXPECT_EQ(StringRead::ConstructFloat("speed", 1.5f), "f*speed=1.5");
    EXPECT_EQ(StringRead::ConstructBool("on", true), "b*on=True");
    EXPECT_EQ(StringRead::ConstructBool("on", false), "b*on=False");
    EXPECT_EQ(StringRead::ConstructInt("n", -3), "i*n=-3");
    EXPECT_EQ(StringRead::ConstructString("a", "x"), "s*a=x");
}

TEST(StringReadTest, NumbersStayInvariantUnderAnotherLocale) {
    // A decimal-comma locale must not change what is written or read.
    testing::CommaDecimalLocale comma;
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{1.5f, "1.5"}, {-0.25f, "-0.25"}, {1234567.0f, "1234567"}};
    for (const Case& c : cases) {
        EXPECT_EQ(StringRead::ConstructFloat("speed", c.value), std::string("f*speed=") + c.text);
        float value = 0;
        EXPECT_TRUE(StringRead::GetFloat(std::string("f*speed=") + c.text, "f*speed", value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(StringRead::ConstructInt("n", 1234567), "i*n=1234567");
    EXPECT_THROW(StringRead::ParseFloat("1,5"), FormatError);
    if (!comma.HasCLocale())
        GTEST_SKIP() << "no decimal-comma C locale installed; only the C++ one was tried";
}

TEST(StringReadTest, GetFloatComparesTheWholeKey) {
    float value = 0;
    EXPECT_TRUE(StringRead::GetFloat("f*speed=1.5", "f*speed", value));
    EXPECT_EQ(value, 1.5f);
    EXPECT_FALSE(StringRead::GetFloat("f*speed=1.5", "speed", value));
}

TEST(StringReadTest, FloatTextRoundTrips) {
    for (float v : {0.1f, -3.25e-7f, 123456.78f, 3.4028235e38f}) {
        EXPECT_EQ(StringRead::ParseFloat(StringRead::FloatText(v)), v) << v;
    }
    EXPECT_TRUE(std::isnan(StringRead::ParseFloat(StringRead::FloatText(NAN))));
    EXPECT_EQ(StringRead::ParseFloat(" +2 "), 2.0f);
    EXPECT_TRUE(std::isinf(StringRead::ParseFloat("1e60")));
    EXPECT_THROW(StringRead::ParseFloat("1,5"), FormatError);
    EXPECT_THROW(StringRead::ParseFloat(""), FormatError);
}

TEST(StringReadTest, GetStringLastMatchWinsAndStopsAtSecondEquals) {
    std::string value;
    EXPECT_TRUE(StringRead::GetString("s*a=x|s*a=y", "s*a", value));
    EXPECT_EQ(value, "y");
    EXPECT_TRUE(StringRead::GetString("s*a=x=y", "s*a", value));
    EXPECT_EQ(value, "x");
    EXPECT_FALSE(StringRead::GetString("s*b=x", "s*a", value));
    EXPECT_EQ(value, "");
}

TEST(StringReadTest, GetIntAndBoolIgnoreOtherTypes) {
    int32_t n = 0;
    bool on = false;
    EXPECT_TRUE(StringRead::GetInt("i*n=3|b*on=True|flag*ready", "i*n", n));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(StringRead::GetBool("i*n=3|b*on= true |flag*ready", "b*on", on));
    EXPECT_TRUE(on);
    EXPECT_THROW(StringRead::GetInt("i*n=x", "i*n", n), FormatError);
    EXPECT_THROW(StringRead::GetInt("i*n=99999999999", "i*n", n), FormatError);
    EXPECT_THROW(StringRead::GetBool("b*on=yes", "b*on", on), FormatError);
    EXPECT_THROW(StringRead::GetInt("i*n", "i*n", n), platform::ArgumentOutOfRangeError);
}

TEST(StringReadTest, FlagsAreTheTextAfterTheFirstStar) {
    EXPECT_EQ(StringRead::GetFlags("flag*a|i*n=3|flag*b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(StringRead::GetFlags("xflag*c*d"), (std::vector<std::string>{"c"}));
    EXPECT_TRUE(StringRead::ContainsFlag("flag*a|i*n=3|flag*b", "b"));
    EXPECT_FALSE(StringRead::ContainsFlag("flag*a|i*n=3|flag*b", "flag*b"));
}

TEST(StringReadTest, GetAllReadsEveryEntryOfTheType) {
    std::vector<std::string> names;
    std::vector<int32_t> values;
    StringRead::GetAllInts("i*n=3|s*x=q|i*m=4", names, values);
    EXPECT_EQ(names, (std::vector<std::string>{"n", "m"}));
    EXPECT_EQ(values, (std::vector<int32_t>{3, 4}));
    auto ints = StringRead::GetAllInts("i*n=3|i*m=4");
    EXPECT_EQ(ints.Get("m"), 4);
    EXPECT_THROW(StringRead::GetAllInts("i*n=3|i*n=4"), platform::DuplicateKeyError);

    std::vector<std::string> keys;
    std::vector<std::string> texts;
    StringRead::GetAllTyped("i*n=3|i*m=4", keys, texts);
    EXPECT_EQ(keys, (std::vector<std::string>{"i*n", "i*m"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "4"}));
    EXPECT_THROW(StringRead::GetAllTyped("", keys, texts), platform::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace varnel

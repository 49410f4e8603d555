/*
 * Pins the text format that StringRead writes and reads: entries joined by "|", each a type
 * prefix, a star, a name, "=" and a value, as in "i*n=3|b*on=True", plus flags such as "flag*a"
 * that carry no value. The Construct calls build one entry, the Get calls look one up by its
 * prefixed key or gather those of one type, and the Parse calls turn a value's text into a number.
 * A single lookup returns false for a missing key and throws for a value it cannot read.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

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
    // All three values are exact in a float, so they can be compared with EXPECT_EQ. 1234567 also
    // shows that no thousands separator is written.
    const Case cases[] = {{1.5f, "1.5"}, {-0.25f, "-0.25"}, {1234567.0f, "1234567"}};
    for (const Case& c : cases) {
        EXPECT_EQ(StringRead::ConstructFloat("speed", c.value), std::string("f*speed=") + c.text);
        float value = 0;
        EXPECT_TRUE(StringRead::GetFloat(std::string("f*speed=") + c.text, "f*speed", value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(StringRead::ConstructInt("n", 1234567), "i*n=1234567");
    EXPECT_THROW(StringRead::ParseFloat("1,5"), FormatError);
    // The skip comes last so that the checks above have already run; it only reports that the C
    // locale part was not exercised.
    if (!comma.HasCLocale())
        GTEST_SKIP() << "no decimal-comma C locale installed; only the C++ one was tried";
}

TEST(StringReadTest, GetFloatComparesTheWholeKey) {
    float value = 0;
    EXPECT_TRUE(StringRead::GetFloat("f*speed=1.5", "f*speed", value));
    EXPECT_EQ(value, 1.5f);
    // "speed" is the tail of the key "f*speed", so a lookup that searched for the name inside the
    // text would wrongly succeed here.
    EXPECT_FALSE(StringRead::GetFloat("f*speed=1.5", "speed", value));
}

TEST(StringReadTest, FloatTextRoundTrips) {
    // 0.1 has no exact float form and 3.4028235e38 is the largest finite float, so FloatText must
    // write enough digits to recover the same bits, without rounding up into infinity.
    for (float v : {0.1f, -3.25e-7f, 123456.78f, 3.4028235e38f}) {
        EXPECT_EQ(StringRead::ParseFloat(StringRead::FloatText(v)), v) << v;
    }
    EXPECT_TRUE(std::isnan(StringRead::ParseFloat(StringRead::FloatText(NAN))));
    EXPECT_EQ(StringRead::ParseFloat(" +2 "), 2.0f);
    // A float too large for its type becomes infinity, whereas an int32 out of range throws.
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
    // A failed lookup also clears the output: value still held "x" from the read before.
    EXPECT_FALSE(StringRead::GetString("s*b=x", "s*a", value));
    EXPECT_EQ(value, "");
}

TEST(StringReadTest, GetIntAndBoolIgnoreOtherTypes) {
    int32_t n = 0;
    bool on = false;
    EXPECT_TRUE(StringRead::GetInt("i*n=3|b*on=True|flag*ready", "i*n", n));
    EXPECT_EQ(n, 3);
    // The blanks around the value and its lower case are both accepted, although ConstructBool
    // writes "True".
    EXPECT_TRUE(StringRead::GetBool("i*n=3|b*on= true |flag*ready", "b*on", on));
    EXPECT_TRUE(on);
    EXPECT_THROW(StringRead::GetInt("i*n=x", "i*n", n), FormatError);
    EXPECT_THROW(StringRead::GetInt("i*n=99999999999", "i*n", n), FormatError);
    EXPECT_THROW(StringRead::GetBool("b*on=yes", "b*on", on), FormatError);
    // The key matches but the entry has no "=", which gives a different error from a malformed
    // value. In the first read above, "flag*ready" has no "=" either and does no harm, because it
    // is not the key asked for.
    EXPECT_THROW(StringRead::GetInt("i*n", "i*n", n), platform::ArgumentOutOfRangeError);
}

TEST(StringReadTest, FlagsAreTheTextAfterTheFirstStar) {
    EXPECT_EQ(StringRead::GetFlags("flag*a|i*n=3|flag*b"), (std::vector<std::string>{"a", "b"}));
    // The flag ends at the second star, so "d" is dropped, and the "x" in front of "flag" does not
    // stop the entry from counting.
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
    // The overload that returns a dictionary refuses a repeated name, while GetString lets the
    // last one win.
    EXPECT_THROW(StringRead::GetAllInts("i*n=3|i*n=4"), platform::DuplicateKeyError);

    std::vector<std::string> keys;
    std::vector<std::string> texts;
    StringRead::GetAllTyped("i*n=3|i*m=4", keys, texts);
    // Unlike GetAllInts, GetAllTyped keeps the type prefix in the key and the value as text.
    EXPECT_EQ(keys, (std::vector<std::string>{"i*n", "i*m"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "4"}));
    EXPECT_THROW(StringRead::GetAllTyped("", keys, texts), platform::ArgumentOutOfRangeError);
}

TEST(StringReadTest, NumbersTakeOneSignAtMost) {
    // Taking off one sign and passing the rest to a parser that accepts signs itself would read
    // "+-01" as -1. Exponents and hexadecimal are refused for integers.
    const char* refusedInts[] = {"+-01", "-+1", "--1", "++1", "+", "-", "1e3", "0x10"};
    for (const char* text : refusedInts) EXPECT_THROW(StringRead::ParseInt(text), FormatError) << text;
    EXPECT_EQ(StringRead::ParseInt(" +5 "), 5);
    EXPECT_EQ(StringRead::ParseInt("-07"), -7);

    // The C library's strtof would take "inf", "nan", "infinity" and "0x1p3"; ParseFloat wants the
    // exact spelling "Infinity" and decimal digits.
    const char* refusedFloats[] = {"+-Infinity", "-+1.5", "+-1", "inf", "nan",
                                   "infinity",   "0x1p3", ".",   "1e",  "1e+"};
    for (const char* text : refusedFloats) EXPECT_THROW(StringRead::ParseFloat(text), FormatError) << text;
    EXPECT_EQ(StringRead::ParseFloat("+Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(StringRead::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(StringRead::ParseFloat(".5"), 0.5f);
    EXPECT_EQ(StringRead::ParseFloat("5."), 5.0f);
}

TEST(StringReadTest, FloatsOutsideTheRangeGoTheWayTheirMagnitudeSays) {
    // The exponent's sign alone does not decide between zero and infinity; the position of the
    // first nonzero digit counts too. "1", sixty zeros and "e-1" make 1e59, which is infinity,
    // while "0.", sixty zeros and "1e100" make 1e39, just past the float maximum of about 3.4e38.
    const std::string zeros(60, '0');
    struct Case {
        std::string text;
        float value;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"0." + zeros + "17", 0.0f},     // 1.7e-61 written out
        {"-0." + zeros + "17", -0.0f},   //
        {"1" + zeros + "e-1", inf},      // 1e59 with a small negative exponent
        {"-1" + zeros + ".5e-2", -inf},  //
        {"0.0001e-60", 0.0f},            //
        {"1e60", inf},                   //
        {"0." + zeros + "1e100", inf},   // 1e39
        {"1e-60", 0.0f},                 //
    };
    for (const Case& c : cases) {
        float value = StringRead::ParseFloat(c.text);
        EXPECT_EQ(value, c.value) << c.text;
        // -0.0f equals 0.0f, so only signbit shows that the sign survived the underflow.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
    }
}

TEST(StringReadTest, EntriesThatWouldNotReadBackAreRefused) {
    // "|" would split the entry, "=" would end the key early, and a type prefix such as "f*"
    // inside the name is refused too.
    const char* names[] = {"a|b", "a=b", "b*f*i*f", "f*x"};
    for (const char* name : names) {
        EXPECT_THROW(StringRead::ConstructString(name, "x"), platform::ArgumentError) << name;
        EXPECT_THROW(StringRead::ConstructInt(name, 1), platform::ArgumentError) << name;
        EXPECT_THROW(StringRead::ConstructFloat(name, 1), platform::ArgumentError) << name;
        EXPECT_THROW(StringRead::ConstructBool(name, true), platform::ArgumentError) << name;
    }
    const char* texts[] = {"a=b|c", "b*f*i*f=", "|"};
    for (const char* text : texts)
        EXPECT_THROW(StringRead::ConstructString("a", text), platform::ArgumentError) << text;

    // What is accepted reads back as written.
    std::string value;
    // Type prefixes are allowed in a value, where "|" and "=" are not.
    EXPECT_TRUE(StringRead::GetString(StringRead::ConstructString("a", "b*f*i*f"), "s*a", value));
    EXPECT_EQ(value, "b*f*i*f");
}

TEST(StringReadTest, ATypePrefixInAValueDoesNotMakeAnEntryOfThatType) {
    std::string text;
    EXPECT_FALSE(StringRead::GetString("i*n=s*x", "i*n", text));
    EXPECT_TRUE(StringRead::GetAllFloats("s*a=f*x|i*n=3").IsEmpty());
    EXPECT_EQ(StringRead::GetAllStrings("s*a=f*x|i*n=3").Get("a"), "f*x");
    int32_t n = 0;
    // "i*x" sits in the value of a string entry; taken for an int entry, it would have no readable
    // number.
    EXPECT_TRUE(StringRead::GetInt("s*a=i*x|i*n=3", "i*n", n));
    EXPECT_EQ(StringRead::GetAllInts("s*a=i*x|i*n=3").Count(), 1u);
}

}  // namespace
}  // namespace varnel

/*
 * Checks that CultureText formats numbers with the decimal separator of the global C++ locale and
 * without digit grouping. The tests install a locale built on the Comma facet, format again and
 * restore the previous one, because the global locale is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "platform/core/CultureText.h"

namespace platform {
namespace {

// The grouping string "\3" asks for groups of three digits, so a formatter that honoured it would
// print 1234.5 as 1.234,5 and not the expected 1234,5.
struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(CultureTextTest, AFloatShowsAtMostSevenSignificantDigitsWithTheCulturesSeparator) {
    struct Case {
        float value;
        const char* point;
        const char* comma;
    };
    const Case cases[] = {{2.5f, "2.5", "2,5"},
                          {1234.5f, "1234.5", "1234,5"},
                          {1.0f / 3.0f, "0.3333333", "0,3333333"},
                          {-7.0f, "-7", "-7"},
                          {12345678.0f, "1.234568E+07", "1,234568E+07"},
                          {0.00001f, "1E-05", "1E-05"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CultureText::Float(c.value), c.point);
        // The new locale owns the facet and deletes it with its last user, so the bare new needs
        // no matching delete.
        std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
        EXPECT_EQ(CultureText::Float(c.value), c.comma) << "no digit grouping";
        std::locale::global(previous);
    }
}

TEST(CultureTextTest, DecimalsKeepTheMinimumAndDropTrailingZerosUpToTheMaximum) {
    struct Case {
        double value;
        int min, max;
        const char* text;
    };
    // With a maximum of one decimal, 1.005 rounds to 1.0, and the minimum of zero then lets the
    // trailing zero go, leaving "1".
    const Case cases[] = {{8.88f, 2, 2, "8.88"}, {0.0, 2, 2, "0.00"},     {30.0, 0, 2, "30"},
                          {2.5, 0, 2, "2.5"},    {17.76f, 0, 2, "17.76"}, {1.005, 0, 1, "1"},
                          {0.129, 0, 2, "0.13"}};
    for (const Case& c : cases) EXPECT_EQ(CultureText::Decimals(c.value, c.min, c.max), c.text) << c.value;
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    EXPECT_EQ(CultureText::Decimals(8.88f, 2, 2), "8,88");
    std::locale::global(previous);
}

}  // namespace
}  // namespace platform

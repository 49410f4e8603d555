/*
 * Checks DateTime and DateText by converting between ticks, calendar fields, Unix seconds and
 * several text forms, in both directions where both exist. Ticks count from the start of year 1 at
 * 10,000,000 per second. Constructing a date that does not exist throws, whereas the parsers
 * return false and leave their output argument as it was.
 */
#include <gtest/gtest.h>

#include "platform/core/DateText.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"

namespace platform {
namespace {

TEST(DateTime, CivilFieldsRoundTripThroughTicks) {
    struct Case {
        int year, month, day, hour, minute, second;
        int dayOfWeek;
        const char* text;
    };
    // The weekday counts from Sunday as 0: 1 January 1970 was a Thursday and gives 4, and 27
    // December 2026 is a Sunday and gives 0.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 1, "0001-01-01 00:00:00"},
        {1970, 1, 1, 0, 0, 0, 4, "1970-01-01 00:00:00"},
        {2000, 2, 29, 23, 59, 59, 2, "2000-02-29 23:59:59"},
        {2026, 12, 27, 11, 45, 3, 0, "2026-12-27 11:45:03"},
        {9999, 12, 31, 12, 0, 0, 5, "9999-12-31 12:00:00"},
    };
    for (const Case& c : cases) {
        const DateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(date.Year(), c.year) << c.text;
        EXPECT_EQ(date.Month(), c.month) << c.text;
        EXPECT_EQ(date.Day(), c.day) << c.text;
        EXPECT_EQ(date.Hour(), c.hour) << c.text;
        EXPECT_EQ(date.Minute(), c.minute) << c.text;
        EXPECT_EQ(date.Second(), c.second) << c.text;
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek) << c.text;
        EXPECT_EQ(date.ToString(), c.text);
        EXPECT_EQ(DateTime(date.Ticks()), date);
    }
}

TEST(DateTime, UnixSecondsDaysAndDates) {
    const DateTime epoch = DateTime::FromUnixSeconds(0);
    EXPECT_EQ(epoch, DateTime(1970, 1, 1));
    // The date lies 20,814 days after the epoch: 20,814 * 86,400 + 8 * 3,600 = 1,798,358,400.
    EXPECT_EQ(DateTime(2026, 12, 27, 8, 0, 0).ToUnixSeconds(), 1'798'358'400);
    const DateTime evening(2026, 2, 28, 22, 30, 0);
    EXPECT_EQ(evening.AddDays(1).Date(), DateTime(2026, 3, 1));
    // 5,400 seconds are 90 minutes, which carry 22:30 exactly to midnight and past the end of a
    // 28-day February.
    EXPECT_EQ(evening.AddSeconds(5400).ToString(), "2026-03-01 00:00:00");
    EXPECT_DOUBLE_EQ(evening.AddDays(2).SecondsSince(evening), 172'800.0);
    EXPECT_LT(epoch, evening);
}

TEST(DateTime, DatesThatDoNotExistAreRefused) {
    EXPECT_THROW(DateTime(2026, 2, 29), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2026, 13, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeError);
}

TEST(DateTime, DatesAndTimesOfDayAreReadBackFromTheirTexts) {
    struct Case {
        const char* text;
        bool read;
        DateTime expected;
    };
    // Either separator works if both are the same, but fields need their full width and a seconds
    // fraction needs digits after the dot. The fraction .120 is 0.12 seconds, or 1,200,000 ticks.
    const Case cases[] = {
        {"0001-01-01", true, DateTime(1, 1, 1)},
        {"2024-03-05", true, DateTime(2024, 3, 5)},
        {"2024/03/05 21:07", true, DateTime(2024, 3, 5, 21, 7, 0)},
        {"2024-03-05 21:07:09.120", true, DateTime(DateTime(2024, 3, 5, 21, 7, 9).Ticks() + 1'200'000)},
        {"2024-03-05T21:07:09", true, DateTime(2024, 3, 5, 21, 7, 9)},
        {"2023-02-29", false, {}},
        {"2024-3-5", false, {}},
        {"2024-03/05", false, {}},
        {"2024-03-05 24:00", false, {}},
        {"2024-03-05 21:07:09.", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // The seed of 42 ticks makes a write by a failed parse visible, because the value is
        // expected to be unchanged afterwards.
        DateTime read(42);
        EXPECT_EQ(DateText::TryParse(c.text, read), c.read) << c.text;
        EXPECT_EQ(read, c.read ? c.expected : DateTime(42)) << c.text;
    }
    EXPECT_EQ(DateText::DateOnly(DateTime(2024, 3, 5, 21, 7, 9)), "2024-03-05");
}

TEST(DateTime, TheDetailedFormKeepsMillisecondsAndReadsBack) {
    // 1,209,999 ticks are 120.9999 milliseconds. The text shows .120, so the rest is cut off and
    // not rounded up, and reading it back yields 1,200,000 ticks.
    const DateTime time(DateTime(2024, 3, 5, 21, 7, 9).Ticks() + 1'209'999);
    EXPECT_EQ(DateText::Detailed(time), "2024-03-05 21:07:09.120");
    DateTime read;
    ASSERT_TRUE(DateText::TryParse(DateText::Detailed(time), read));
    EXPECT_EQ(read, DateTime(DateTime(2024, 3, 5, 21, 7, 9).Ticks() + 1'200'000));
    EXPECT_EQ(DateText::Detailed(DateTime()), "0001-01-01 00:00:00.000");
}

TEST(DateTime, HttpDatesAreReadInTheirOneExactForm) {
    struct Case {
        const char* text;
        bool read;
        DateTime expected;
    };
    // The whole text has to fit: letter case, two-digit day, the GMT suffix, nothing after it, and
    // a weekday that agrees with the date.
    const Case cases[] = {
        {"Tue, 05 Mar 2024 16:30:00 GMT", true, DateTime(2024, 3, 5, 16, 30, 0)},
        {"Sun, 31 Dec 2023 23:59:59 GMT", true, DateTime(2023, 12, 31, 23, 59, 59)},
        {"Wed, 05 Mar 2024 16:30:00 GMT", false, {}},  // 5 March 2024 was a Tuesday
        {"Tue, 5 Mar 2024 16:30:00 GMT", false, {}},
        {"Tue, 05 Mar 2024 16:30:00 UTC", false, {}},
        {"Tue, 05 Mar 2024 16:30:00 GMT ", false, {}},
        {"Thu, 30 Feb 2024 16:30:00 GMT", false, {}},
        {"tue, 05 mar 2024 16:30:00 GMT", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        DateTime read(42);
        EXPECT_EQ(DateText::TryParseRfc1123(c.text, read), c.read) << c.text;
        EXPECT_EQ(read, c.read ? c.expected : DateTime(42)) << c.text;
    }
    EXPECT_EQ(DateText::Rfc1123(DateTime(2024, 3, 5, 16, 30, 0)), "Tue, 05 Mar 2024 16:30:00 GMT");
}

TEST(DateTime, NowIsAfterTheWritingOfThisTest) {
    // Relies on the machine's clock; one set before 2026 makes this test fail.
    EXPECT_GT(DateTime::UtcNow(), DateTime(2026, 1, 1));
    EXPECT_GT(DateTime::Now(), DateTime(2026, 1, 1));
}

}  // namespace
}  // namespace platform

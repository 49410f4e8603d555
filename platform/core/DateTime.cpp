/*
 * Keeps a time as a count of 100-nanosecond ticks from 0001-01-01 and computes calendar fields
 * from it on demand. The constructor turns a checked civil date into days and then ticks; the
 * getters convert back. No time zone is stored, so callers must keep UTC and local values apart.
 * Now prefers a process-wide device clock when one is set, which UtcNow ignores.
 */
#include "platform/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"

namespace platform {

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719'162;

// Civil date <-> days since 1970-01-01 (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month offsets free of it.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Months run from March as 0, and the integer formula yields the days before each: April gives
    // (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t z) {
    z += 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t doe = z - era * 146'097;
    // Takes out the leap days so that dividing by 365 gives the year within the 400-year cycle. On
    // its last day, 146,096, the sum is 146,096 - 100 + 4 - 1 = 145,999, which gives 399; without
    // the final term it would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / DateTime::TicksPerDay - kUnixEpochDays); }

int64_t SecondOfDay(int64_t ticks) { return (ticks % DateTime::TicksPerDay) / DateTime::TicksPerSecond; }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth runs, which indexes its table by month - 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeError("The date and time do not exist");
    }
    const int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
    _ticks = days * TicksPerDay + (int64_t{hour} * 3600 + minute * 60 + second) * TicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return DateTime((kUnixEpochDays * 86'400 + seconds) * TicksPerSecond);
}

DateTime DateTime::UtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(kUnixEpochDays * TicksPerDay + ticks);
}

namespace {
struct DeviceClock {
    bool set = false;
    DateTime now;
};
DeviceClock& TheDeviceClock() {
    static DeviceClock clock;
    static StaticReset::Registration reset([] { clock = DeviceClock{}; });
    return clock;
}
}  // namespace

void DateTime::SetDeviceClock(const DateTime& localNow) {
    TheDeviceClock().set = true;
    TheDeviceClock().now = localNow;
}

void DateTime::ResetDeviceClock() { TheDeviceClock() = DeviceClock{}; }

DateTime DateTime::Now() {
    // A set device clock stands still: the same value comes back until it is set again or reset.
    if (TheDeviceClock().set) return TheDeviceClock().now;
    const DateTime utc = UtcNow();
    const std::time_t seconds = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return utc;
    // Shifting the ticks by the UTC offset keeps the fraction of a second, which std::tm does not
    // carry.
    return DateTime(utc.Ticks() + int64_t{local.tm_gmtoff} * TicksPerSecond);
}

int64_t DateTime::ToUnixSeconds() const {
    // Divides while ticks still count from 0001, so a fraction rounds down before 1970 as well:
    // half a second before it gives -1, not 0.
    const int64_t seconds = _ticks / TicksPerSecond;
    return seconds - kUnixEpochDays * 86'400;
}

int DateTime::Year() const { return static_cast<int>(CivilOf(_ticks).year); }
int DateTime::Month() const { return CivilOf(_ticks).month; }
int DateTime::Day() const { return CivilOf(_ticks).day; }
int DateTime::Hour() const { return static_cast<int>(SecondOfDay(_ticks) / 3600); }
int DateTime::Minute() const { return static_cast<int>(SecondOfDay(_ticks) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(SecondOfDay(_ticks) % 60); }

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((_ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick, where a cast alone would cut; a negative argument moves the time
    // back.
    return DateTime(_ticks + static_cast<int64_t>(std::llround(seconds * TicksPerSecond)));
}

double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>(_ticks - other._ticks) / TicksPerSecond;
}

std::string DateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return text;
}

}  // namespace platform

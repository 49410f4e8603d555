#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A calendar date and time of day, counted in ticks of 100 ns from 0001-01-01 00:00:00.
// Equality is tick-exact. Times are civil times without a zone; UtcNow and Now tell which.
class DateTime {
  public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : _ticks(ticks) {}
    // Throws ArgumentOutOfRangeError for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UtcNow();
    // The device's local time: the machine's clock, or the time set with SetDeviceClock.
    static DateTime Now();
    // Sets the device's local clock to `localNow` (it stands still there until set again); a test
    // or the runner moves it like a player changing the phone's clock.
    static void SetDeviceClock(const DateTime& localNow);
    // Back to the machine's clock.
    static void ResetDeviceClock();
    static DateTime FromUnixSeconds(int64_t seconds);

    constexpr int64_t Ticks() const { return _ticks; }
    int64_t ToUnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Sunday 0 ... Saturday 6.
    int DayOfWeek() const;
    // Midnight of the same day.
    DateTime Date() const { return DateTime(_ticks - _ticks % TicksPerDay); }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }
    // Seconds from `other` to this (negative when this is earlier).
    double SecondsSince(const DateTime& other) const;

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    constexpr auto operator<=>(const DateTime&) const = default;

  private:
    int64_t _ticks = 0;
};

}  // namespace platform

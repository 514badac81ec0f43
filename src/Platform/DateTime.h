#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

// A calendar date and time of the device's clock, to 100 nanoseconds (a "tick"), counted from
// 0001-01-01T00:00:00 in the proleptic Gregorian calendar. A local time carries its offset from
// UTC; the zero date-time (year 1, 1 January, midnight) carries none. Saves hold these as ISO 8601
// text, so the text form round-trips exactly.
class DateTime {
public:
    enum class Kind { NoOffset, Utc, Local };

    static constexpr int64_t TicksPerSecond = 10'000'000;

    DateTime() = default;  // the zero date-time

    // The device's local date and time now (the clock can be replaced for tests).
    static DateTime Now();
    // Replaces the clock behind Now; an empty function puts the device clock back, unmoved.
    static void SetClockForTesting(std::function<DateTime()> clock);
    // Moves the clock behind Now forward by `seconds` (not below zero), so a script can let an
    // hour pass in a frame.
    static void MoveClockForward(double seconds);

    // False (and `out` untouched) for a date or time that does not exist.
    static bool FromParts(int year, int month, int day, int hour, int minute, int second, int fractionTicks, Kind kind,
                          int offsetMinutes, DateTime& out);
    // "YYYY-MM-DDTHH:MM:SS", then optionally "." and 1 to 7 fraction digits, then nothing
    // (no offset), "Z" (UTC) or "+HH:MM" / "-HH:MM" (local). False for anything else.
    static bool TryParse(const std::string& text, DateTime& out);

    // The ISO 8601 form: fraction digits only as many as needed (none for whole seconds), then the
    // offset as TryParse reads it. The zero date-time is "0001-01-01T00:00:00".
    std::string ToString() const;

    int64_t Ticks() const { return ticks; }  // of the clock-face time, before the offset
    Kind GetKind() const { return kind; }
    int OffsetMinutes() const { return offsetMinutes; }  // 0 unless local
    bool IsZero() const { return ticks == 0 && kind == Kind::NoOffset; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int FractionTicks() const { return static_cast<int>(ticks % TicksPerSecond); }

    // The same kind and offset, moved by the given span.
    DateTime AddTicks(int64_t delta) const;
    DateTime AddSeconds(double seconds) const;

    // The instant on the UTC time line; a time without offset is taken as UTC.
    int64_t UtcTicks() const { return ticks - static_cast<int64_t>(offsetMinutes) * 60 * TicksPerSecond; }
    // Seconds from `earlier` to this instant (negative when this one is earlier).
    double SecondsSince(const DateTime& earlier) const;

    // Equality is of the written form (same clock-face time, kind and offset); ordering is by instant.
    bool operator==(const DateTime&) const = default;
    bool IsBefore(const DateTime& other) const { return UtcTicks() < other.UtcTicks(); }
    bool IsAfter(const DateTime& other) const { return UtcTicks() > other.UtcTicks(); }

private:
    int64_t ticks = 0;
    Kind kind = Kind::NoOffset;
    int offsetMinutes = 0;
};

}  // namespace Platform

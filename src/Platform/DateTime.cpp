/*
 * Converts between calendar fields, ISO 8601 text and a single count of ticks. The calendar work
 * goes through whole days relative to 1970, while hours, minutes and seconds are remainders of the
 * tick count. `ticks` holds the clock-face time, so the offset is added in Now and taken off again
 * only in UtcTicks, which comparisons of instants use. TryParse only reads the text and leaves the
 * range checks to FromParts. The test clock and the forward shift are globals that affect each
 * later call of Now.
 */
#include "Platform/DateTime.h"

#include <algorithm>

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace Platform {

namespace {

constexpr int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr int64_t TicksPerDay = 24 * 60 * TicksPerMinute;
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01T00:00:00
constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31T23:59:59.9999999
constexpr int MaxOffsetMinutes = 14 * 60;

// Empty means that the system clock is read.
std::function<DateTime()> testClock;
double clockShiftSeconds = 0.0;  // how far the clock behind Now has been moved forward

// Days from 1970-01-01 (H. Hinnant's civil calendar algorithms, exact over the whole range).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day at the end, so January and February
    // belong to the year before.
    y -= m <= 2;
    // Division truncates towards zero, so the 399 makes negative years round down. An era is 400
    // years, or 146097 days.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969, era 4, year of era 369, day of year 306 and day of era
    // 135080; 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil. Day 0 becomes 719468, which is era 4 and day 135080 of it, then
// year 369, day 306 and March-based month 10, which is January; the year is raised by one again to
// give 1970.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 does not run ahead into the
    // next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// The days from 0001-01-01 to 1970-01-01, 719162; it moves day counts between the two starting
// points.
const int64_t DaysBeforeYearOne = -DaysFromCivil(1, 1, 1);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, since it indexes the table.
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TicksPerDay - DaysBeforeYearOne); }

// Reads exactly `count` decimal digits at `pos`.
bool Digits(const std::string& s, size_t& pos, size_t count, int& out) {
    // `pos` and `out` are written only after all the digits have been read, so a failure leaves
    // both as they were. Signs and spaces are not digits and fail.
    if (pos + count > s.size()) return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

bool Expect(const std::string& s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime DateTime::Now() {
    // The shift applies to the test clock as well, and the result keeps the kind and offset that
    // clock returned.
    if (testClock) return testClock().AddSeconds(clockShiftSeconds);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t utc = UnixEpochTicks +
                        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100 +
                        static_cast<int64_t>(std::llround(clockShiftSeconds * static_cast<double>(TicksPerSecond)));
    // The offset is looked up for the shifted time, so moving the clock across a daylight saving
    // change gives the offset in force then.
    const std::time_t seconds = static_cast<std::time_t>((utc - UnixEpochTicks) / TicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime now;
    now.kind = Kind::Local;
    now.offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
    // Turns the UTC count into clock-face time: 12:00 UTC with an offset of 120 minutes is stored
    // as 14:00.
    now.ticks = utc + static_cast<int64_t>(now.offsetMinutes) * TicksPerMinute;
    return now;
}

void DateTime::SetClockForTesting(std::function<DateTime()> clock) {
    testClock = std::move(clock);
    // A shift made under the previous clock must not carry over to the new one.
    clockShiftSeconds = 0.0;
}

void DateTime::MoveClockForward(double seconds) {
    // At most a century in all: far past any chest timer, and well inside the calendar.
    constexpr double MaxShiftSeconds = 100.0 * 366.0 * 86400.0;
    // Zero, negative and not-a-number values fail the test and change nothing. The cap is on the
    // running total, so repeated calls cannot pass it either.
    if (seconds > 0.0) clockShiftSeconds = std::min(clockShiftSeconds + seconds, MaxShiftSeconds);
}

bool DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int fractionTicks, Kind kind,
                         int offsetMinutes, DateTime& out) {
    // The month is checked before DaysInMonth is called, because that call indexes a table with
    // it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    if (fractionTicks < 0 || fractionTicks >= TicksPerSecond) return false;
    // Dropped before the range check, so an offset given with another kind is ignored rather than
    // refused.
    if (kind != Kind::Local) offsetMinutes = 0;
    if (offsetMinutes < -MaxOffsetMinutes || offsetMinutes > MaxOffsetMinutes) return false;
    const int64_t days = DaysFromCivil(year, month, day) + DaysBeforeYearOne;
    out.ticks = days * TicksPerDay + (static_cast<int64_t>(hour) * 60 + minute) * TicksPerMinute +
                static_cast<int64_t>(second) * TicksPerSecond + fractionTicks;
    out.kind = kind;
    out.offsetMinutes = offsetMinutes;
    return true;
}

bool DateTime::TryParse(const std::string& s, DateTime& out) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Field widths are fixed, so "2024-1-05" fails where the second month digit should be. The
    // chain stops at the first mismatch.
    if (!Digits(s, pos, 4, year) || !Expect(s, pos, '-') || !Digits(s, pos, 2, month) || !Expect(s, pos, '-') ||
        !Digits(s, pos, 2, day) || !Expect(s, pos, 'T') || !Digits(s, pos, 2, hour) || !Expect(s, pos, ':') ||
        !Digits(s, pos, 2, minute) || !Expect(s, pos, ':') || !Digits(s, pos, 2, second))
        return false;
    int fraction = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        size_t count = 0;
        while (pos + count < s.size() && s[pos + count] >= '0' && s[pos + count] <= '9') ++count;
        // An eighth fraction digit is refused rather than rounded, since a tick is the seventh
        // decimal place.
        if (count < 1 || count > 7 || !Digits(s, pos, count, fraction)) return false;
        // Scales the digits up to ticks: ".5" reads as 5 and is multiplied by ten six times,
        // giving 5000000, half a second.
        for (size_t i = count; i < 7; ++i) fraction *= 10;
    }
    Kind kind = Kind::NoOffset;
    int offset = 0;
    if (pos < s.size()) {
        if (s[pos] == 'Z') {
            kind = Kind::Utc;
            ++pos;
        } else if (s[pos] == '+' || s[pos] == '-') {
            const int sign = s[pos] == '-' ? -1 : 1;
            ++pos;
            int h = 0, m = 0;
            if (!Digits(s, pos, 2, h) || !Expect(s, pos, ':') || !Digits(s, pos, 2, m) || m > 59) return false;
            kind = Kind::Local;
            // The sign covers the minutes too: "-05:30" gives -(5 * 60 + 30) = -330. FromParts
            // checks the limit on the whole offset.
            offset = sign * (h * 60 + m);
        } else {
            return false;
        }
    }
    // Text left over after a valid date-time makes the whole parse fail.
    if (pos != s.size()) return false;
    return FromParts(year, month, day, hour, minute, second, fraction, kind, offset, out);
}

std::string DateTime::ToString() const {
    const Civil c = CivilOf(ticks);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(), Second());
    if (const int fraction = FractionTicks(); fraction != 0) {
        // Padding to seven digits keeps the leading zeros, and only trailing ones are cut: 500000
        // ticks become "0500000" and then "05".
        std::string digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    if (kind == Kind::Utc) {
        text += 'Z';
    } else if (kind == Kind::Local) {
        // Split without the sign, so that -330 prints as "-05:30" and not with a minus in both
        // parts. A local time with offset 0 prints "+00:00", which reads back as local rather than
        // UTC.
        const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    return text;
}

int DateTime::Year() const { return CivilOf(ticks).year; }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }
int DateTime::Hour() const { return static_cast<int>(ticks % TicksPerDay / (60 * TicksPerMinute)); }
int DateTime::Minute() const { return static_cast<int>(ticks % (60 * TicksPerMinute) / TicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks % TicksPerMinute / TicksPerSecond); }

// The tests compare with the room left before either end, so a sum outside the calendar is never
// formed.
DateTime DateTime::AddTicks(int64_t delta) const {
    DateTime moved = *this;
    // Past either end of the calendar the time stays at that end rather than wrapping around.
    if (delta > 0 && ticks > MaxTicks - delta)
        moved.ticks = MaxTicks;
    else if (delta < 0 && ticks < -delta)
        moved.ticks = 0;
    else
        moved.ticks = ticks + delta;
    return moved;
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double delta = std::round(seconds * static_cast<double>(TicksPerSecond));
    if (!(delta == delta)) return *this;  // not a number
    // Converting a double beyond the 64-bit range is undefined, so large and infinite spans are
    // cut first. A span of MaxTicks already reaches the end of the calendar from any time within
    // it.
    if (delta >= static_cast<double>(MaxTicks)) return AddTicks(MaxTicks);
    if (delta <= -static_cast<double>(MaxTicks)) return AddTicks(-MaxTicks);
    return AddTicks(static_cast<int64_t>(delta));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    // Subtracts as integers before converting, which keeps small differences exact to the tick.
    // 14:00 at +02:00 and 12:00 UTC are 0 seconds apart.
    return static_cast<double>(UtcTicks() - earlier.UtcTicks()) / static_cast<double>(TicksPerSecond);
}

}  // namespace Platform

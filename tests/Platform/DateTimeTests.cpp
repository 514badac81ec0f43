/*
 * Checks that DateTime keeps a calendar time together with its kind and offset, and that text,
 * parts and arithmetic agree on it. Parsed values are compared field by field, written back, and
 * rebuilt through FromParts. Ordering goes by the instant, whereas equality also takes in how the
 * time is written. The clock behind Now is shared by the process, so the test that replaces it
 * also puts it back.
 */
#include <gtest/gtest.h>

#include "Platform/DateTime.h"

using Platform::DateTime;

TEST(DateTime, TextFormRoundTrips) {
    struct Case {
        const char* text;
        // The fraction counts units of 100 nanoseconds, seven digits to the second: ".5" is
        // 5,000,000 and ".0000001" is 1.
        int year, month, day, hour, minute, second, fraction;
        DateTime::Kind kind;
        // Minutes east of UTC, with the sign covering hours and minutes alike: "-05:30" is -(5 *
        // 60 + 30) = -330.
        int offset;
    };
    const Case cases[] = {
        {"0001-01-01T00:00:00", 1, 1, 1, 0, 0, 0, 0, DateTime::Kind::NoOffset, 0},
        {"2024-03-05T10:00:00+02:00", 2024, 3, 5, 10, 0, 0, 0, DateTime::Kind::Local, 120},
        {"2024-03-05T10:00:00.5+02:00", 2024, 3, 5, 10, 0, 0, 5'000'000, DateTime::Kind::Local, 120},
        {"2024-02-29T23:59:59.1234567-05:30", 2024, 2, 29, 23, 59, 59, 1'234'567, DateTime::Kind::Local, -330},
        {"1999-12-31T00:00:01.0000001Z", 1999, 12, 31, 0, 0, 1, 1, DateTime::Kind::Utc, 0},
        {"9999-12-31T23:59:59.9999999+00:00", 9999, 12, 31, 23, 59, 59, 9'999'999, DateTime::Kind::Local, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(c.text, parsed));
        EXPECT_EQ(parsed.ToString(), c.text);
        EXPECT_EQ(parsed.Year(), c.year);
        EXPECT_EQ(parsed.Month(), c.month);
        EXPECT_EQ(parsed.Day(), c.day);
        EXPECT_EQ(parsed.Hour(), c.hour);
        EXPECT_EQ(parsed.Minute(), c.minute);
        EXPECT_EQ(parsed.Second(), c.second);
        EXPECT_EQ(parsed.FractionTicks(), c.fraction);
        // "+00:00" parses as Local with offset 0 and "Z" as Utc, so the kind has to be kept for
        // the text to come back unchanged.
        EXPECT_EQ(parsed.GetKind(), c.kind);
        EXPECT_EQ(parsed.OffsetMinutes(), c.offset);
        DateTime built;
        ASSERT_TRUE(DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.fraction, c.kind,
                                        c.offset, built));
        EXPECT_EQ(built, parsed);
    }
    EXPECT_TRUE(DateTime().IsZero());
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    // Fewer fraction digits are read as tenths, hundredths, …; the written form trims trailing zeros.
    DateTime t;
    ASSERT_TRUE(DateTime::TryParse("2024-01-01T00:00:00.250+01:00", t));
    // ".250" has three digits, so it is scaled by 10,000: 250 becomes 2,500,000.
    EXPECT_EQ(t.FractionTicks(), 2'500'000);
    EXPECT_EQ(t.ToString(), "2024-01-01T00:00:00.25+01:00");
}

TEST(DateTime, RejectsTextThatIsNoDateTime) {
    // Near misses of the accepted form: 2023 has no 29 February, hour 24 is out of range, a
    // fraction takes one to seven digits, an offset hour needs two digits, and nothing may follow
    // the zone.
    for (const char* text :
         {"", "yesterday", "2024-13-01T00:00:00", "2023-02-29T00:00:00", "2024-01-01 00:00:00", "2024-01-01T24:00:00",
          "2024-01-01T00:00:00.", "2024-01-01T00:00:00.12345678", "2024-01-01T00:00:00+2:00",
          "2024-01-01T00:00:00+15:00", "2024-01-01T00:00:00Zjunk", "0000-01-01T00:00:00", "2024-1-01T00:00:00"}) {
        SCOPED_TRACE(text);
        DateTime out;
        EXPECT_FALSE(DateTime::TryParse(text, out));
        // A failed parse leaves no half-read fields behind in the result.
        EXPECT_TRUE(out.IsZero());
    }
}

TEST(DateTime, ArithmeticAndOrderAreByInstant) {
    DateTime start;
    ASSERT_TRUE(DateTime::TryParse("2024-12-31T23:30:00+02:00", start));
    const DateTime later = start.AddSeconds(3600);
    // The hour crosses midnight, month and year together, and the offset stays +02:00.
    EXPECT_EQ(later.ToString(), "2025-01-01T00:30:00+02:00");
    EXPECT_DOUBLE_EQ(later.SecondsSince(start), 3600.0);
    EXPECT_DOUBLE_EQ(start.SecondsSince(later), -3600.0);
    EXPECT_EQ(start.AddSeconds(0.5).ToString(), "2024-12-31T23:30:00.5+02:00");

    // The same instant seen from two zones.
    DateTime elsewhere;
    // 23:30 at +02:00 is 21:30 UTC, so neither time is before or after the other.
    ASSERT_TRUE(DateTime::TryParse("2024-12-31T21:30:00Z", elsewhere));
    EXPECT_FALSE(elsewhere.IsBefore(start));
    EXPECT_FALSE(elsewhere.IsAfter(start));
    EXPECT_NE(elsewhere, start);  // written differently
    EXPECT_TRUE(DateTime().IsBefore(start));
    EXPECT_EQ(DateTime().AddSeconds(-10), DateTime());  // the calendar's start is a floor
}

TEST(DateTime, NowIsLocalAndReplaceableForTests) {
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.GetKind(), DateTime::Kind::Local);
    EXPECT_GE(now.Year(), 2024);
    DateTime fixed;
    ASSERT_TRUE(DateTime::TryParse("2030-06-01T12:00:00+03:00", fixed));
    DateTime::SetClockForTesting([fixed] { return fixed; });
    EXPECT_EQ(DateTime::Now(), fixed);
    // An empty function brings the real clock back. Without this the fixed time would leak into
    // later tests in the same process.
    DateTime::SetClockForTesting({});
    EXPECT_NE(DateTime::Now(), fixed);
}

/*
 * Pins down how numbers, time spans, moments and GUIDs are written as text and read back. Parsers
 * answer unreadable text with an empty optional, whereas a malformed format or a result outside
 * the range throws. Values are often sent through both directions, so writer and reader have to
 * change together. The local time test sets the wall clock and its zone, as its results depend on
 * them.
 */
#include "host/core/Exception.h"
#include "host/values/Guid.h"
#include "host/values/WallClock.h"
#include "support/HostTest.h"

namespace Quorvane {
namespace {

using ValueTextTest = HostTest;

TEST_F(ValueTextTest, PlaceholdersTakeNumberAndTimeFormats)
{
    EXPECT_EQ(Format("{0:00} {1:D3} {2:X2} {3:x} {4:0.0}", 7, -7, 10, 255, 12), "07 -007 0A ff 12.0");
    // Rounding goes by the decimal digits: 1.005f is stored slightly below 1.005 and still gives
    // 1.01. A value that rounds to zero loses its minus sign.
    EXPECT_EQ(Format("{0:0.00} {1:0.00} {2:0.00} {3:0.##}", 1.005f, 9.999, -0.001, 2.5), "1.01 10.00 0.00 2.5");
    // Halves round away from zero, so .25 becomes .3 with one decimal and 0.5 becomes 1 with none.
    EXPECT_EQ(Format("{0:n1} {1:P} {2:F0} {3:N}", -1234567.25, 0.12345f, 0.5, NAN), "-1,234,567.3 12.35 % 1 NaN");
    // Doubled braces give single ones. The span is cut and not rounded, 89.9 seconds being 01:29,
    // and a number format leaves the text "x" as it is.
    EXPECT_EQ(
        Format("{{{0:mm\\:ss}}} {1:00}{2:00}", TimeSpan::FromSeconds(89.9), std::optional(3), "x"), "{01:29} 03x");
    for (const char* malformed : {"{1}", "{", "}", "{a}", "{-1}", "{0:Q}"})
        EXPECT_THROW(Format(malformed, 1), FormatException) << malformed;
}

TEST_F(ValueTextTest, ShortestTextReadsBackToTheSameValue)
{
    // A third needs eight digits, since fewer would read back as another float.
    const std::pair<float, const char*> cases[] = {{0, "0"}, {2, "2"}, {-0.1f, "-0.1"}, {1.f / 3, "0.33333334"},
        {1e-4f, "0.0001"}, {1e-5f, "1E-05"}, {100000, "100000"}, {16777216, "16777216"}, {1.5e10f, "1.5E+10"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ShortestText(value), text);
        EXPECT_EQ(ParseFloat(QString(text)), value);
    }
    EXPECT_EQ(ShortestText(0.1 + 0.2), "0.30000000000000004");
    // ToText stops at seven digits here, which would read back as a neighbouring float.
    EXPECT_EQ(ToText(1.f / 3), "0.3333333");
}

TEST_F(ValueTextTest, NumbersAreReadStrictly)
{
    EXPECT_EQ(ParseInteger(u" +12\t"), 12);
    EXPECT_EQ(ParseInteger(u"-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(ParseDouble(u"-.5e1"), -5);
    EXPECT_EQ(ParseFloat(u"-Infinity"), -INFINITY);
    // 2147483648 is one more than an int can hold, and digits of other scripts do not count.
    for (const QString text : {"", "2147483648", "1.0", "1 2", "0x10", "+-1", "١"})
        EXPECT_EQ(ParseInteger(text), std::nullopt) << text.toStdString();
    // 1e39 exceeds the largest float, about 3.4e38, and is refused instead of turning into
    // infinity.
    for (const QString text : {"", ".", "1,5", "1e", "inf", "1e39"})
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text.toStdString();
}

TEST_F(ValueTextTest, TimeSpansKeepEveryTick)
{
    // A tick is 100 nanoseconds, so -15,000,000 ticks are -1.5 seconds. 49 hours are written as
    // two days and one hour.
    const std::pair<qint64, QString> cases[] = {{0, "00:00:00"}, {1, "00:00:00.0000001"},
        {-15'000'000, "-00:00:01.5000000"}, {TimeSpan(49, 2, 3).Ticks(), "2.01:02:03"}};
    for (const auto& [ticks, text] : cases) {
        EXPECT_EQ(TimeSpan::FromTicks(ticks).ToString(), text);
        EXPECT_EQ(TimeSpan::TryParse(text), TimeSpan::FromTicks(ticks));
    }
    EXPECT_EQ(TimeSpan::TryParse(u" 8:30 "), TimeSpan(8, 30, 0));
    // A number alone means days, while two parts are hours and minutes.
    EXPECT_EQ(TimeSpan::TryParse(u"3"), TimeSpan::FromDays(3));
    EXPECT_EQ(TimeSpan::TryParse(u"00:00:02.5").value().ToDuration(), std::chrono::milliseconds(2500));
    EXPECT_EQ(TimeSpan::FromSeconds(90).ToString(uR"(d\.hh\:mm\:ss)"), "0.00:01:30");
    // Hours end at 23 and minutes at 59 once there are several parts, and 99999999 days would
    // overflow the 64-bit ticks.
    for (const QString text : {"", "-", "1.", "1.5", "24:00:00", "00:60:00", "99999999.00:00:00", "1:2:3:4"})
        EXPECT_EQ(TimeSpan::TryParse(text), std::nullopt) << text.toStdString();
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), ArgumentOutOfRangeException);
}

TEST_F(ValueTextTest, MomentsKeepTheirOffsetInEveryForm)
{
    const DateTimeOffset whole(DateTime(2024, 12, 31, 13, 5, 10), -TimeSpan(3, 30, 0));
    // These ticks are 0.12345 seconds. The ISO form drops the closing zeros, while "o" writes all
    // seven digits.
    const DateTimeOffset moment = whole + TimeSpan::FromTicks(1'234'500);
    EXPECT_EQ(whole.ToIso8601(), "2024-12-31T13:05:10-03:30");
    EXPECT_EQ(moment.ToIso8601(), "2024-12-31T13:05:10.12345-03:30");
    EXPECT_EQ(moment.ToString(u"o"), "2024-12-31T13:05:10.1234500-03:30");
    EXPECT_EQ(moment.ToString(), "12/31/2024 13:05:10 -03:30");
    EXPECT_EQ(moment.ToString(u"d MMM 'at' hh:mm:ss.fff tt zzz"), "31 Dec at 01:05:10.123 PM -03:30");
    EXPECT_EQ(DateTimeOffset().ToIso8601(), "0001-01-01T00:00:00+00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(u"o"), "9999-12-31T23:59:59.9999999");

    EXPECT_EQ(DateTimeOffset::TryParse(moment.ToIso8601()).value().ToString(u"o"), moment.ToString(u"o"));
    // The default form has no fraction, so only the whole second comes back.
    EXPECT_EQ(DateTimeOffset::TryParse(moment.ToString()), whole);
    // 13:05:10 at -03:30 is 16:35:10 in UTC, and moments are equal when the instant is, whatever
    // their offsets. Digits after the seventh are cut; rounding would make this one tick more.
    EXPECT_EQ(DateTimeOffset::TryParse(u"2024-12-31T16:35:10.123450099Z"), moment);
    EXPECT_EQ(DateTimeOffset::FromQDateTime(whole.ToQDateTime()).ToString(), whole.ToString());
    for (const QString text : {"", "2023-02-29", "0000-01-01", "2024-01-01T24:00:00Z", "2024-01-01T10:00+14:01"})
        EXPECT_EQ(DateTimeOffset::TryParse(text), std::nullopt) << text.toStdString();
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan::FromTicks(1), ArgumentOutOfRangeException);
}

TEST_F(ValueTextTest, LocalTimeFollowsTheWallClockAndItsZone)
{
    EXPECT_NEAR(DateTimeOffset::Now().ToQDateTime().secsTo(QDateTime::currentDateTime()), 0, 600);

    WallClock::SetZone(QTimeZone("Europe/Berlin"));
    // One second before summer time begins in Berlin. 00:59:59 UTC is 01:59:59 there, and a second
    // later the local clock jumps to 03:00:00.
    WallClock::Set({DateTime(2024, 3, 31, 0, 59, 59), {}});
    EXPECT_EQ(DateTimeOffset::Now().ToIso8601(), "2024-03-31T01:59:59+01:00");
    clock->Advance(1);
    EXPECT_EQ(DateTimeOffset::Now().ToIso8601(), "2024-03-31T03:00:00+02:00");
    EXPECT_EQ(DateTime::TryParse(u"2024-03-31T01:00:00Z"), DateTime::Now());
    // Text without an offset gets the one the zone has on that date, two hours in July.
    EXPECT_EQ(DateTimeOffset::TryParse(u"2024-07-01T12:00:00").value().Offset(), TimeSpan(2, 0, 0));
    // This local time is skipped by the jump that day, yet a DateTime takes it as written.
    EXPECT_EQ(DateTime::TryParse(u"03/31/2024 02:30:00"), DateTime(2024, 3, 31, 2, 30));
}

TEST_F(ValueTextTest, GuidsAreWrittenInLowerCaseGroups)
{
    const QString text = "0f8fad5b-d9cb-469f-a165-70867728950e";
    for (const QString& form : {text, QString("{" + text.toUpper() + "}"), QString(text).remove(u'-')})
        EXPECT_EQ(ToText(Guid::TryParse(form)), text);
    EXPECT_EQ(Guid::TryParse(Guid().ToString()), Guid());
    EXPECT_EQ(Guid::TryParse(text.chopped(1)), std::nullopt);
    // A closing brace without its opening one is refused.
    EXPECT_EQ(Guid::TryParse(text + u'}'), std::nullopt);
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

}
}

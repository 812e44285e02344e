/*
 * Writes numbers as text and reads them back, independent of locale. Formatted output first turns
 * the number into a Decimal, then rounds and lays out its digits as a Picture describes, so no
 * binary arithmetic happens after the first conversion. Reading checks a grammar before it hands
 * the text to std::from_chars.
 */
#include "host/values/NumberText.h"

#include "host/core/Exception.h"

#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>

namespace Quorvane {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

QString General(double value, int digits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 and so loses its sign.
    return QString::number(value == 0 ? 0 : value, 'G', digits);
}

/// A number as decimal digits, so that rounding sees the digits that a reader would.
struct Decimal {
    bool isNegative;
    QString digits;
    /// How many of the digits stand before the point. It may lie outside them.
    qsizetype point;

    // "-1.25e+03" gives the digits "125" with the point at 4: one digit stands before the point,
    // and the exponent moves it three further.
    static Decimal FromScientific(const QString& text)
    {
        return {text.startsWith(u'-'), text.section(u'e', 0, 0).remove(u'-').remove(u'.'),
            text.section(u'e', 1).toInt() + 1};
    }

    /// The magnitude times ten to the `decimals`, as a whole number without leading zeros.
    QString Scaled(qsizetype decimals) const
    {
        // How many digits survive. Below zero, even the first digit lies beyond the rounding
        // place, and the empty result stands for zero.
        const qsizetype kept = point + decimals;
        if (kept < 0)
            return {};
        // The extra zero in front takes a carry: 9.99 to one decimal starts as "099" and becomes
        // "100", which is 10.0. Halves round away from zero, so 2.675 to two decimals gives "268".
        QString result = u'0' + digits.leftJustified(kept, u'0', true);
        if (kept < digits.size() && digits[kept] >= u'5') {
            auto digit = result.rbegin();
            for (; *digit == u'9'; ++digit)
                *digit = u'0';
            *digit = QChar(digit->unicode() + 1);
        }
        while (result.startsWith(u'0'))
            result.remove(0, 1);
        return result;
    }
};

struct Picture {
    qsizetype wholeDigits = 1;
    qsizetype leastDecimals = 0;
    qsizetype mostDecimals = 0;
    bool isGrouped = false;
};

QString Write(const Decimal& number, const Picture& picture)
{
    const QString scaled = number.Scaled(picture.mostDecimals);
    // Padding guarantees a digit for each decimal place: 0.05 with two decimals has the scaled
    // digits "5", padded to "005" and split into "0" and "05".
    const QString digits = scaled.rightJustified(picture.wholeDigits + picture.mostDecimals, u'0');
    QString text = digits.chopped(picture.mostDecimals);
    for (qsizetype at = text.size() - 3; picture.isGrouped && at > 0; at -= 3)
        text.insert(at, u',');
    QString fraction = digits.last(picture.mostDecimals);
    while (fraction.size() > picture.leastDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    // Empty scaled digits mean that the number rounded to zero, so -0.001 with two decimals gives
    // no minus sign.
    return number.isNegative && !scaled.isEmpty() ? u'-' + text : text;
}

QString Write(Decimal number, QStringView format)
{
    static const QRegularExpression standard(R"(\A([FNPfnp])([0-9]{1,2})?\z)");
    static const QRegularExpression custom(R"(\A#*(0*)(?:\.((0*)#*))?\z)");
    // "0.0#" asks for one whole digit, at least one decimal and at most two. Group 2 encloses
    // group 3, hence the order. "#.##" asks for no whole digit and writes 0.5 as ".5".
    if (const auto match = custom.match(format.toString()); match.hasMatch())
        return Write(number, Picture{match.capturedLength(1), match.capturedLength(3), match.capturedLength(2)});

    const auto match = standard.match(format.toString());
    if (!match.hasMatch())
        throw FormatException("Unknown number format: " + format.toString());
    const QChar letter = format.front().toUpper();
    const int decimals = match.hasCaptured(2) ? match.capturedView(2).toInt() : 2;
    // Moving the point multiplies by 100 without rounding error: 0.125 as "P1" gives "12.5 %".
    if (letter == u'P')
        number.point += 2;
    return Write(number, Picture{1, decimals, decimals, letter != u'F'}) + (letter == u'P' ? " %" : "");
}

QString WriteReal(double value, int digits, QStringView format)
{
    if (format.isEmpty() || !std::isfinite(value))
        return General(value, digits);
    // One digit stands before the point, so this keeps `digits` significant ones and drops the
    // binary noise behind them.
    return Write(Decimal::FromScientific(QString::number(value, 'e', digits - 1)), format);
}

template <class Real>
QString Shortest(Real value, int digits)
{
    if (!std::isfinite(value))
        return General(value, digits);
    std::array<char, 32> buffer{};
    // The last byte is kept back and stays zero, since to_chars writes no terminator and
    // fromLatin1 needs one.
    std::to_chars(buffer.data(), &buffer.back(), value, std::chars_format::scientific);
    const QString scientific = QString::fromLatin1(buffer.data());
    const Decimal number = Decimal::FromScientific(scientific);
    // Very small and very large values stay scientific: 0.0001 is written out, but 0.00001 gives
    // "1E-05", and a float of ten million gives "1E+07".
    if (number.point < -3 || number.point > std::max<qsizetype>(digits, number.digits.size()))
        return scientific.toUpper();
    // Asks for exactly as many decimals as there are digits behind the point, so nothing is
    // rounded.
    return Write(number, Picture{.mostDecimals = std::max<qsizetype>(0, number.digits.size() - number.point)});
}

template <class Number>
std::optional<Number> Read(QStringView text, const QRegularExpression& grammar)
{
    const QString number = text.trimmed().toString();
    if (!grammar.match(number).hasMatch())
        return std::nullopt;
    // std::from_chars does not accept a leading plus.
    const QByteArray bytes = number.sliced(number.startsWith(u'+') ? 1 : 0).toLatin1();
    Number value{};
    // A number that the type cannot hold, such as 1e400 for a double, gives no value.
    const bool fits = std::from_chars(bytes.begin(), bytes.end(), value).ec == std::errc();
    return fits ? std::optional(value) : std::nullopt;
}

const QRegularExpression& RealGrammar()
{
    static const QRegularExpression grammar(
        R"(\A(?:[+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?|NaN|-?Infinity)\z)");
    return grammar;
}

}

QString FloatToText(float value)
{
    return General(value, FloatDigits);
}

QString FloatToText(double value)
{
    return General(value, DoubleDigits);
}

QString ShortestText(float value)
{
    return Shortest(value, FloatDigits);
}

QString ShortestText(double value)
{
    return Shortest(value, DoubleDigits);
}

QString NumberToText(qint64 value, QStringView format)
{
    if (format.isEmpty())
        return QString::number(value);
    // The sign is removed from the text because the lowest qint64 has no positive counterpart.
    const QString digits = QString::number(value).remove(u'-');
    const Decimal number{value < 0, digits, digits.size()};
    // "D5" gives 5, and a bare "D" gives 1. Formats other than D and X don't use it.
    const int width = std::max(1, format.sliced(1).toInt());
    if (format.front().toUpper() == u'D')
        return Write(number, Picture{width});
    if (format.front().toUpper() != u'X')
        return Write(number, format);
    // Negative values appear in two's complement, so -1 gives sixteen f's. The case of the letter
    // decides that of the digits: 255 as "x4" gives "00ff".
    const QString hexadecimal = QString::number(static_cast<quint64>(value), 16).rightJustified(width, u'0');
    return format.front().isUpper() ? hexadecimal.toUpper() : hexadecimal;
}

QString NumberToText(float value, QStringView format)
{
    return WriteReal(value, FloatDigits, format);
}

QString NumberToText(double value, QStringView format)
{
    return WriteReal(value, DoubleDigits, format);
}

std::optional<qint64> ParseInt64(QStringView text)
{
    static const QRegularExpression grammar(R"(\A[+-]?[0-9]+\z)");
    return Read<qint64>(text, grammar);
}

std::optional<double> ParseDouble(QStringView text)
{
    return Read<double>(text, RealGrammar());
}

std::optional<float> ParseFloat(QStringView text)
{
    return Read<float>(text, RealGrammar());
}

}

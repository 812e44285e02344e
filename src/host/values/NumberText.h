#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <utility>

// Numbers to and from text. None of it follows the process's locale.
namespace Quorvane {

/// At most 7 significant digits.
QString FloatToText(float value);
/// At most 15 significant digits.
QString FloatToText(double value);

/// The fewest digits that read back to the same value: "2", "0.1", "1E-05".
QString ShortestText(float value);
QString ShortestText(double value);

/// `format` is a picture such as "00" or "0.0#", or a letter with an optional count of digits: F (fixed),
/// N (fixed and grouped), P (per cent) and, for integers, D and X. Halves are rounded away from zero.
/// Raises FormatException for any other.
QString NumberToText(qint64 value, QStringView format);
QString NumberToText(float value, QStringView format);
QString NumberToText(double value, QStringView format);

/// Decimal digits with an optional sign; white space may stand at both ends. Absent on overflow.
std::optional<qint64> ParseInt64(QStringView text);
/// As above, with an optional point and exponent; also "NaN", "Infinity" and "-Infinity".
std::optional<double> ParseDouble(QStringView text);
std::optional<float> ParseFloat(QStringView text);

template <std::integral T = int>
std::optional<T> ParseInteger(QStringView text)
{
    const auto value = ParseInt64(text);
    return value && std::in_range<T>(*value) ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

}

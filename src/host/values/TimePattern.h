#pragma once

#include <QString>

#include <functional>
#include <optional>

/// What the texts of dates and of time spans have in common.
namespace Quorvane::TimePattern {

/// Gives the text for a run of one letter, or nothing when that letter stands for itself.
using Field = std::function<std::optional<QString>(char16_t letter, int count)>;

/// A backslash takes the next character as it stands, and so do single quotes with what they enclose.
QString Expand(QStringView pattern, const Field& field);

QString Padded(qint64 number, int width);

/// The ticks of the digits after a second's point. Digits finer than a tick are dropped.
qint64 FractionTicks(const QString& digits);

}

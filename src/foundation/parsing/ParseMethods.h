#pragma once

#include "foundation/Namespace.h"

#include <QStringList>

/// The parse functions of the basic value types.
namespace Quorvane::Utilities::ParseMethods {

/// The registry does this at its first use.
void RegisterCommonSystemTypeParseMethods();

/// 1/0, true/false, yes/no, on/off and wahr/falsch, in any letter case and without white space.
bool TryParseBoolean(const QString& input, bool& result);
/// A comma may stand for the decimal point.
bool TryParseSingle(const QString& input, float& result);
bool TryParseDouble(const QString& input, double& result);
QString ParseString(const QString& input);
bool TryParseString(const QString& input, QString& result);

template <class T>
bool DefaultFalse(T& result)
{
    result = T{};
    return false;
}

/// The components of a text such as "Vector2(1, 2)" or "{1; 2}", without the first prefix that it begins with.
QStringList GetMultiComponentData(const QString& text, const QStringList& prefixes);

}

/*
 * Parses the basic value types, splits multi-part text, and registers the functions that the
 * parser starts out with. Each registered type gets two forms: the try form returns false and
 * leaves a default value on bad text, while the parse form raises an error. Strings accept any
 * text in both.
 */
#include "foundation/parsing/ParseMethods.h"

#include "foundation/parsing/Parser.h"
#include "host/core/Exception.h"
#include "host/core/TypeName.h"
#include "host/values/DateTimeOffset.h"
#include "host/values/NumberText.h"

#include <QRegularExpression>

namespace Quorvane::Utilities::ParseMethods {
namespace {

template <class T>
bool Take(const std::optional<T>& parsed, T& result)
{
    // Overwrites result on failure too, so no old value of the caller's survives.
    result = parsed.value_or(T{});
    return parsed.has_value();
}

template <class T>
void RegisterHostParser(std::optional<T> (*parse)(QStringView))
{
    Parser::RegisterTryParseMethod<T>([parse](const QString& text, T& result) { return Take(parse(text), result); });
    Parser::RegisterParseMethod<T>([parse](const QString& text) {
        if (const auto value = parse(text))
            return *value;
        throw FormatException("The text is no valid " + FullTypeName(typeid(T)) + '.');
    });
}

}

void RegisterCommonSystemTypeParseMethods()
{
    RegisterHostParser(&ParseInteger<quint8>);
    RegisterHostParser(&ParseInteger<int>);
    // With true, the parse form is generated from the try form, and raises ArgumentException where
    // the host parsers raise FormatException.
    Parser::RegisterTryParseMethod<float>(&TryParseSingle, true);
    Parser::RegisterTryParseMethod<bool>(&TryParseBoolean, true);
    Parser::RegisterTryParseMethod<QString>(&TryParseString);
    Parser::RegisterParseMethod<QString>(&ParseString);
    RegisterHostParser(&TimeSpan::TryParse);
    RegisterHostParser(&DateTime::TryParse);
    RegisterHostParser(&DateTimeOffset::TryParse);
    RegisterHostParser(&ParseInt64);
}

bool TryParseBoolean(const QString& input, bool& result)
{
    static const QStringList trueWords{"1", "true", "yes", "on", "wahr"};
    static const QStringList falseWords{"0", "false", "no", "off", "falsch"};
    // "off" and an unknown word such as "maybe" both set result to false; only the return value,
    // true for "off", tells them apart.
    result = trueWords.contains(input.toLower());
    return result || falseWords.contains(input.toLower());
}

bool TryParseSingle(const QString& input, float& result)
{
    // Every comma becomes a point, so "1,5" is read as 1.5, and "1,234" as 1.234 and not as a
    // thousand.
    return Take(ParseFloat(QString(input).replace(u',', u'.')), result);
}

bool TryParseDouble(const QString& input, double& result)
{
    return Take(ParseDouble(QString(input).replace(u',', u'.')), result);
}

QString ParseString(const QString& input)
{
    return input;
}

bool TryParseString(const QString& input, QString& result)
{
    result = input;
    return true;
}

QStringList GetMultiComponentData(const QString& text, const QStringList& prefixes)
{
    static const QRegularExpression brackets(R"(\A[({]+|[)}]+\z)");
    static const QRegularExpression separators("[,; \t]");
    // The first prefix in list order wins, so a longer one must stand before its own beginning.
    // Text without a prefix is taken whole.
    const auto prefix = std::ranges::find_if(prefixes, [&text](const QString& each) { return text.startsWith(each); });
    QString components = text.sliced(prefix != prefixes.end() ? prefix->size() : 0);
    // "(1, 2)" loses its outer brackets, then splits into "1", an empty part that is skipped, and
    // "2". As the comma separates parts, it cannot be a decimal point here.
    QStringList parts = components.remove(brackets).split(separators, Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

}

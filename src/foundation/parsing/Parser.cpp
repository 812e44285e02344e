/*
 * Reports to the host log under a "Parser: " prefix, and converts text to enumeration numbers;
 * other types are passed on to the registry.
 */
#include "foundation/parsing/Parser.h"

#include "host/core/HostLog.h"
#include "host/values/NumberText.h"

namespace Quorvane::Utilities::Parser {

void Error(const QString& message)
{
    HostLog::Error("Parser: " + message);
}

void Warn(const QString& message)
{
    HostLog::Warning("Parser: " + message);
}

void Assert(bool condition, const QString& message)
{
    if (!condition)
        Error(message);
}

bool TryParseEnum(const ValueType& type, const QString& text, int& result)
{
    result = type.enumeration ? 0 : -1;
    const QStringList parts =
        type.isFlags ? QString(text).replace(u'|', u',').split(u',', Qt::SkipEmptyParts) : QStringList(text);
    if (!type.enumeration || parts.isEmpty())
        return false;

    int combined = 0;
    for (const QString& part : parts) {
        // Names are tried first, then numbers, and a number need not belong to a member. Flags are
        // joined by or: parts worth 1 and 4 give 5.
        const auto named = type.enumeration->ValueOf(part.trimmed());
        const auto value = named ? named : ParseInteger(part);
        if (!value)
            return false;
        combined |= *value;
    }
    // Stored only now, so that a bad part after good ones leaves 0 and not a partial set.
    result = combined;
    return true;
}

int ParseEnum(const ValueType& type, const QString& text)
{
    int result = 0;
    // The return value is dropped, so bad text gives 0 just as a member numbered 0 does.
    TryParseEnum(type, text, result);
    return result;
}

std::any Parse(const ValueType& type, const QString& text)
{
    return type.enumeration ? std::any(ParseEnum(type, text)) : ParserRegistry::ParseLateBound(type.info, text);
}

}

/*
 * Reads version texts into numbers and compares them, so that 1.10.0 comes after 1.9.3, which a
 * comparison of texts would reverse. App versions need three numbers and terms need two; both
 * share one reader and one comparison, and differ in the grammar passed in.
 */
#include "app/settings/AppInfoSettings.h"

#include "host/core/Exception.h"

#include <QRegularExpression>

namespace Quorvane::Veltaro {
namespace {

using Version = AppInfoSettings::Version;

std::optional<Version> ReadVersion(const QString& input, const QRegularExpression& grammar)
{
    const auto match = grammar.match(input);
    const auto major = ParseInteger(match.capturedView(1));
    const auto minor = ParseInteger(match.capturedView(2));
    // The grammar for terms has no third group, so "1.2" becomes 1, 2, 0. A failed match leaves
    // the first two groups empty, and the result is then empty too.
    const auto revision = match.hasCaptured(3) ? ParseInteger(match.capturedView(3)) : 0;
    return major && minor && revision ? std::optional(Version{*major, *minor, *revision}) : std::nullopt;
}

int Compare(
    const QString& textA, const QString& textB, std::optional<Version> (*parse)(const QString&), const char* kind)
{
    const auto a = parse(textA);
    const auto b = parse(textB);
    if (!a || !b)
        throw ArgumentException(Format("could not parse {0} '{1}' and '{2}'", kind, textA, textB));
    // Gives the sign of the comparison: for 1.10.0 and 1.9.3 it is 1 - 0 = 1, for equal versions 0
    // - 0 = 0.
    return (*a > *b) - (*a < *b);
}

}

AppInfoSettings::AppInfoSettings()
    : SettingsBase("AppInfo", FileLocation::Project)
{
}

std::optional<Version> AppInfoSettings::TryParseVersion(const QString& input)
{
    static const QRegularExpression grammar(R"(^(\d+)\.(\d+)\.(\d+))");
    return ReadVersion(input, grammar);
}

std::optional<Version> AppInfoSettings::TryParseLegalVersion(const QString& input)
{
    static const QRegularExpression grammar(R"(^(\d+)\.(\d+))");
    return ReadVersion(input, grammar);
}

int AppInfoSettings::CompareVersions(const QString& versionA, const QString& versionB)
{
    return Compare(versionA, versionB, &TryParseVersion, "versions");
}

int AppInfoSettings::CompareTermsVersions(
    const std::optional<QString>& versionA, const std::optional<QString>& versionB)
{
    // Two absent versions also give -1, so swapping the arguments does not always flip the sign.
    return versionA && versionB ? Compare(*versionA, *versionB, &TryParseLegalVersion, "legal-versions") : -1;
}

}

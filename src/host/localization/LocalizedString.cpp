#include "host/localization/LocalizedString.h"

#include "host/localization/Localization.h"
#include "host/localization/PluralRules.h"
#include "host/values/NumberText.h"

#include <set>

namespace Quorvane {
namespace {

constexpr QStringView PluralTagOpening = u"[plural_";

QString PluralVariant(const QString& text, PluralCategory category)
{
    const QString tag = PluralTagOpening.toString() + EnumName(category) + u']';
    const qsizetype found = text.indexOf(tag, 0, Qt::CaseInsensitive);
    const qsizetype start = found < 0 ? 0 : found + tag.size();
    const qsizetype end = text.indexOf(PluralTagOpening, found < 0 ? 1 : start, Qt::CaseInsensitive);
    return text.mid(start, end < 0 ? -1 : end - start);
}

}

LocalizedString LocalizedString::Verbatim(QString text)
{
    LocalizedString verbatim(std::move(text));
    verbatim._isVerbatim = true;
    return verbatim;
}

std::optional<QString> LocalizedString::Translation() const
{
    return _isVerbatim ? _term : Localization::Translate(_term);
}

QString LocalizedString::ToString() const
{
    return Translation().value_or(_term);
}

QString LocalizedString::ToString(const Parameters& parameters) const
{
    QString result;
    std::optional<int> count;
    std::set<QString> filledMarkers;

    // One pass over the translation, so that a marker inside a value is never filled.
    const QString text = ToString();
    QStringView rest = text;
    for (qsizetype end; (end = rest.indexOf(u"]}")) >= 0; rest = rest.sliced(end + 2)) {
        const qsizetype start = rest.first(end).lastIndexOf(u"{[");
        const QString name = start < 0 ? QString() : rest.first(end).sliced(start + 2).toString();
        const auto parameter = parameters.find(name.startsWith(u'#') ? name.sliced(1) : name);
        if (start < 0 || parameter == parameters.end()) {
            result += rest.first(end + 2);
            continue;
        }
        const QString value = LocalizedString(parameter->second).ToString();
        result.append(rest.first(start)).append(value);
        if (const auto number = ParseInteger(value); filledMarkers.insert(name).second && number)
            count = number;
    }
    result += rest;
    return count ? PluralVariant(result, PluralCategoryOf(*count, Localization::CurrentLanguageCode())) : result;
}

}

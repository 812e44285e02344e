/*
 * Turns keys into localized strings and searches the key table, while the table and the current
 * language stay with `Localization`. The `Get` overload with a parameter map fills the text at the
 * call, and the one with a single pair goes through it. Both searches run over all terms of the
 * table on each call.
 */
#include "app/localization/Loca.h"

#include <QCollator>

namespace Quorvane::Veltaro::Loca {

LocalizedString Get(const QString& key)
{
    return key;
}

LocalizedString Get(const QString& key, const LocalizedString::Parameters& parameters)
{
    // Without a translation it is no finished text, and a popup hides it rather than show the key.
    const LocalizedString term = Get(key);
    const QString filled = term.ToString(parameters);
    return term.Translation() ? LocalizedString::Verbatim(filled) : LocalizedString(filled);
}

LocalizedString Get(const QString& key, const QString& paramKey, const QString& paramValue)
{
    return Get(key, {{paramKey, paramValue}});
}

LocalizedString GetLanguageName(const QString& languageCode)
{
    return Get("language_select_" + languageCode);
}

Quorvane::Culture Culture()
{
    return Quorvane::Culture(CurrentLanguageCode());
}

QStringList FindTerms(const QString& prefix, const QString& suffix, bool availableInCurrentLanguage)
{
    QStringList keys;
    for (const auto& [key, term] : Localization::Table().Terms()) {
        if (key.startsWith(prefix) && key.endsWith(suffix)
            && (!availableInCurrentLanguage || Localization::Translate(key)))
            keys += key;
    }
    // The English collator is used whatever the current language, so a switch of language does not
    // reorder the keys.
    std::sort(keys.begin(), keys.end(), QCollator(QLocale(QLocale::English)));
    return keys;
}

QStringList FindTerms(
    const QString& prefix, const QString& suffix, int inBetweenCharacters, bool availableInCurrentLanguage)
{
    QStringList keys = FindTerms(prefix, suffix, availableInCurrentLanguage);
    // The exact length also settles overlaps: "abc" begins with "ab" and ends with "bc", but is
    // too short for 0 characters in between.
    keys.removeIf(
        [&](const QString& key) { return key.size() != prefix.size() + inBetweenCharacters + suffix.size(); });
    return keys;
}

bool ImportLocalizationTable(const QString& csv, ImportMode mode)
{
    return Localization::Import(csv, mode);
}

}

#pragma once

#include "host/core/Owner.h"
#include "host/localization/Culture.h"
#include "host/localization/Localization.h"
#include "host/localization/LocalizedString.h"

/// The app's way to its translations. Main thread only.
namespace Quorvane::Veltaro::Loca {

LocalizedString Get(const QString& key);
/// Translated and filled now: the result's term is the finished text, which is verbatim unless the key has no
/// translation.
LocalizedString Get(const QString& key, const LocalizedString::Parameters& parameters);
LocalizedString Get(const QString& key, const QString& paramKey, const QString& paramValue);

LocalizedString GetLanguageName(const QString& languageCode);
using Localization::CurrentLanguageCode;
using Localization::SetCurrentLanguageCode;
Quorvane::Culture Culture();

/// The keys with that beginning and end, sorted as a dictionary would.
QStringList FindTerms(const QString& prefix, const QString& suffix, bool availableInCurrentLanguage);
QStringList FindTerms(
    const QString& prefix, const QString& suffix, int inBetweenCharacters, bool availableInCurrentLanguage);

/// False, with nothing changed, when the text is no table.
bool ImportLocalizationTable(const QString& csv, ImportMode mode = ImportMode::Replace);

using UpdateCallback = std::function<void(qint64 newVersion, const QString& csv)>;

/// Asks the backend for a table newer than `localizationVersion`, without error popups. One of the callbacks follows:
/// `updateCallback` only once a table has been imported. Either may be empty.
void UpdateLocalizationTable(UpdateCallback updateCallback, Action noUpdateCallback, qint64 localizationVersion);

}

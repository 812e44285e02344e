#pragma once

#include "host/core/Enum.h"
#include "host/localization/TranslationTable.h"

namespace Quorvane {

VELTARO_ENUM(ImportMode, Replace, Merge)

/// The translation table in use and the current language. Main thread only.
///
/// It starts with the files of assets/translations/, and starts anew when the scene is cleared.
namespace Localization {

const TranslationTable& Table();
/// False, with nothing changed, when the text is no table.
bool Import(QStringView text, ImportMode mode);

/// The remembered language, or else the device's, or else the table's first.
QString CurrentLanguageCode();
/// Remembered across restarts. A code that the table does not offer is ignored.
void SetCurrentLanguageCode(const QString& code);

/// In the current language, with its parameters unfilled.
std::optional<QString> Translate(const QString& key);

}

}

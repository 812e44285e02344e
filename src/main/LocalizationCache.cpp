/*
 * Keeps the last translations on disk and brings newer ones into use. The routine reads the cached
 * text, passes its version to Loca and waits for one of two callbacks: one stores the new table,
 * the other falls back to the cached text. An IOException on the way is logged and goes no
 * further, so the start-up continues without a cache.
 */
#include "main/LocalizationCache.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "foundation/YieldInstructionDummy.h"
#include "foundation/logging/LogExtensions.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"

#include <QStringDecoder>

namespace Quorvane::Veltaro::LocalizationCache {
namespace {

constexpr auto Facility = "Bootstrap";

QString Path()
{
    return DataFolder::Path("loca.csv");
}

/// Absent unless the file is there and holds a table.
std::optional<QString> Read()
{
    try {
        if (!Files::Exists(Path()))
            return std::nullopt;
        const QByteArray bytes = Files::Read(Path());
        // A byte order mark decides the encoding, and without one the bytes are read as UTF-8.
        const QString text =
            QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8))(bytes);
        // The table serves only as a trial: the text is returned, and imported later if needed.
        if (TranslationTable table; table.Merge(text) && !table.Languages().empty())
            return text;
        LogWarn(Facility, "The cached localization table is damaged.");
    } catch (const IOException& error) {
        LogError(Facility, "The cached localization table cannot be read: " + error.Message());
    }
    return std::nullopt;
}

/// The file comes first, so that a stored version never stands for a table that is not there.
void Store(qint64 version, const QString& csv)
{
    try {
        Files::Write(Path(), csv.toUtf8());
        Settings::Device().SetCurrentLocalizationVersion(version);
    } catch (const IOException& error) {
        LogError(Facility, "The localization table cannot be cached: " + error.Message());
    }
}

}

Routine UpdateLocalizationRoutine(const Action& meanwhile)
{
    const std::optional<QString> cached = Read();
    const auto finished = std::make_shared<YieldInstructionDummy>();
    const auto updated = [finished](qint64 version, const QString& csv) {
        // Comes before the storing, so the waiting routine is released whatever becomes of the
        // file.
        finished->Finish();
        Store(version, csv);
    };
    const auto notUpdated = [finished, cached] {
        finished->Finish();
        if (cached)
            Loca::ImportLocalizationTable(*cached, ImportMode::Replace);
    };
    // Without a usable cached table the version passed is 0, whatever the settings say. With 7
    // stored and a damaged file, 0 is passed.
    Loca::UpdateLocalizationTable(updated, notUpdated, cached ? Settings::Device().CurrentLocalizationVersion() : 0);
    if (meanwhile)
        meanwhile();
    co_await finished;
    co_await NextFrame();
}

}

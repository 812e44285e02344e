/*
 * Keeps unreadable texts as one JSON list in the exercise settings. Each addition loads the whole
 * list, appends to it and writes it back, so `Load` must return an entry even for a list it cannot
 * read, or the next write would lose it.
 */
#include "app/settings/DamagedRecords.h"

#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/Exception.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto Facility = "DamagedRecords";
constexpr auto OwnStore = "damaged-records";

}

bool DamagedRecords::Keep(const QString& store, const QString& text, bool isEncrypted)
{
    std::vector<Api::DamagedRecord> kept = Load();
    kept.emplace_back(store, text, isEncrypted, DateTimeOffset::UtcNow());
    // The log gets the length only, never the text.
    LogErrorFormat(Facility, "Keeping apart what cannot be read of {0}, {1} characters.", store, text.size());
    return TryOnDisk(Facility, "What cannot be read could not be kept apart.", [&] {
        Settings::Exercise().SetDamagedRecordsJson(
            QString::fromUtf8(Api::Json::Write(kept, Api::Json::Style::Indented)));
    });
}

std::vector<Api::DamagedRecord> DamagedRecords::Load()
{
    // This read has to come first: it is what makes the exercise settings set aside a list that
    // does not decrypt, which the next line then takes.
    const QString json = Settings::Exercise().DamagedRecordsJson();
    if (const std::optional<QString> lost = Settings::Exercise().TakeUndecryptableDamagedRecords())
        return {Api::DamagedRecord(OwnStore, *lost, true, DateTimeOffset::UtcNow())};
    if (json.isEmpty())
        return {};
    try {
        return Api::Json::Read<std::vector<Api::DamagedRecord>>(json.toUtf8())
            .value_or(std::vector<Api::DamagedRecord>());
    } catch (const FormatException&) {
        // Kept as it is, so that the next one kept writes nothing over it.
        return {Api::DamagedRecord(OwnStore, json, false, DateTimeOffset::UtcNow())};
    }
}

}

/*
 * Stores settings as key and value rows, with typed values cached beside the table. A write goes
 * to the file first, then to the cache, then to the listeners, so a failed save changes neither of
 * the others and a listener that reads back gets the new value.
 */
#include "foundation/tables/SettingsBase.h"

#include "foundation/events/EventManager.h"
#include "foundation/events/UtilitiesEvents.h"
#include "host/core/Exception.h"

namespace Quorvane::Utilities {
namespace {

CsvSetting SettingsDialect()
{
    CsvSetting dialect = CsvSetting::UniqueHeaders();
    dialect.SetColumnSeparator(u'=');
    // Lets "volume = 5" read as the key "volume" and the value "5".
    dialect.SetTrimCells(true);
    return dialect;
}

}

SettingsBase::SettingsBase(const QString& fileName, FileLocation location)
    : DynamicTableData(fileName, location, {KEY, VALUE}, SettingsDialect())
{
}

bool SettingsBase::Write(const QString& id, const QString& text, std::any value)
{
    const bool isChanged = Store(VALUE, id, text);
    // Also done when the text was unchanged, as the value may not have been cached yet.
    Cache(id, std::move(value));
    if (isChanged)
        DataChanged(VALUE, id, text);
    return isChanged;
}

void SettingsBase::ReplaceAll(const QStringList& ids, const QString& text)
{
    QList<QStringList> rows;
    for (const QString& id : ids)
        rows.append(MakeRow(VALUE, id, text));
    StoreOnly(rows);
    // Cleared before the broadcasts, so that listeners read the new rows. Keys that dropped out
    // are not announced.
    _cache.clear();
    for (const QString& id : ids)
        DataChanged(VALUE, id, text);
}

void SettingsBase::DataChanged(const QString&, const QString& rowId, const QString& text)
{
    Broadcast(this, UtilitiesEvents::SettingsChanged, SettingsArgs(rowId, text));
}

const std::any* SettingsBase::FindCached(const QString& id, const std::type_info& type) const
{
    const auto found = _cache.find(id);
    if (found == _cache.end())
        return nullptr;
    // The types must match exactly. A null here would not do: Get keeps an existing entry and then
    // dereferences what Cached gives.
    if (found->second.type() != type) {
        throw InvalidOperationException(Format(
            "The setting '{0}' is a {1}, not a {2}.", id, FullTypeName(found->second.type()), FullTypeName(type)));
    }
    return &found->second;
}

}

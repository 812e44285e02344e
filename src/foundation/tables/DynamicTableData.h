#pragma once

#include "foundation/tables/DataAccess.h"
#include "host/values/Format.h"

namespace Quorvane::Utilities {

/// A table that is bound to its file, which is rewritten on every change. When that fails, the change is taken back
/// and the error is raised. Main thread only.
class DynamicTableData {
public:
    /// The first of `columns` is the header column.
    DynamicTableData(
        QString fileName, FileLocation location, QStringList columns, CsvSetting dialect = CsvSetting::UniqueHeaders());
    DynamicTableData(const DynamicTableData&) = delete;
    DynamicTableData& operator=(const DynamicTableData&) = delete;
    virtual ~DynamicTableData() = default;

    /// A change made here reaches the file with the next save.
    Utilities::Table& Table() const { return *_table; }
    void SetTable(std::shared_ptr<Utilities::Table> table) { _table = std::move(table); }
    const CsvSetting& CsvSettings() const { return _dialect; }

    /// What is missing or does not parse gives the default, which then is written to a file of the data folder.
    template <class T>
    T Get(const QString& columnId, const QString& rowId, const T& defaultValue)
    {
        if (T value; _table->TryGet(columnId, FindRow(rowId), value))
            return value;
        UseDefault(columnId, rowId, ToText(defaultValue));
        return defaultValue;
    }

    /// Tells whether the file was changed.
    template <class T>
    bool Set(const QString& columnId, const QString& rowId, const T& value)
    {
        return SetText(columnId, rowId, ToText(value));
    }

    void Reload();
    void Save() const;
    /// Into "Resources" in the data folder, from where a developer can copy it to the assets.
    void SaveToResources() const;

protected:
    /// After every write that changed the file.
    virtual void DataChanged(const QString& /*columnId*/, const QString& /*rowId*/, const QString& /*text*/) { }

    /// Set, without the call of DataChanged.
    bool Store(const QString& columnId, const QString& rowId, const QString& text);
    /// Puts these rows in the place of all but the header row, with one save and no call of DataChanged.
    void StoreOnly(const QList<QStringList>& rows);
    /// A row with that header and that one cell, laid out as the loaded table's columns are.
    QStringList MakeRow(const QString& columnId, const QString& rowId, const QString& text) const;

private:
    int FindRow(const QString& rowId) const;
    bool SetText(const QString& columnId, const QString& rowId, const QString& text);
    void UseDefault(const QString& columnId, const QString& rowId, const QString& text);
    void SaveOr(const std::function<void()>& undo) const;

    std::shared_ptr<Utilities::Table> _table;
    FileLocation _location;
    QString _fileName;
    QStringList _columnNames;
    CsvSetting _dialect;
};

}

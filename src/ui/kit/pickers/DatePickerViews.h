#pragma once

#include "ui/kit/pickers/PartDatePickerView.h"

namespace Quorvane::Veltaro {

/// A chunk of years, with some of its neighbours to fill the grid.
class YearPicker : public PartDatePickerView {
    Q_OBJECT
    QML_ELEMENT
    /// A year at which a chunk and a line begin, unless the range has a last year.
    Q_PROPERTY(int referenceYear MEMBER _referenceYear)
    Q_PROPERTY(int chunkCount MEMBER _chunkCount)
    Q_PROPERTY(int numberOfShownYears MEMBER _numberOfShownYears)
    Q_PROPERTY(int yearsPerLine MEMBER _yearsPerLine)

public:
    ScopeDeltas GetScopeDeltas() const override { return {.yearShift = _chunkCount}; }
    QString GetTitle(const DatePicker& picker) const override;

private:
    void InitializeDateItems(const DatePicker& picker) override;
    int ReferenceYear(const DatePicker& picker) const;
    int ChunkStartYear(const DatePicker& picker) const;

    int _referenceYear = 0;
    int _chunkCount = 10;
    int _numberOfShownYears = 16;
    int _yearsPerLine = 4;
};

/// The twelve months.
class MonthPicker : public PartDatePickerView {
    Q_OBJECT
    QML_ELEMENT

public:
    ScopeDeltas GetScopeDeltas() const override { return {.yearShift = 1}; }
    QString GetTitle(const DatePicker& picker) const override;

private:
    void InitializeDateItems(const DatePicker& picker) override;
};

/// The six weeks around a month. The weekdays are named only where the year and the month are known.
class DayPicker : public PartDatePickerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::SceneObject* dayOfWeekParent MEMBER _dayOfWeekParent)
    Q_PROPERTY(QQmlComponent* dayOfWeekPrefab MEMBER _dayOfWeekPrefab)

public:
    ScopeDeltas GetScopeDeltas() const override { return {.monthShift = 1}; }
    QString GetTitle(const DatePicker& picker) const override;

private:
    void SetupInitialData(const DatePicker& picker) override;
    void InitializeDateItems(const DatePicker& picker) override;

    SceneObject* _dayOfWeekParent = nullptr;
    QQmlComponent* _dayOfWeekPrefab = nullptr;
};

}

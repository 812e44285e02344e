#pragma once

#include "host/values/DateTimeOffset.h"
#include "ui/framework/templates/LayoutData.h"

#include <array>

namespace Quorvane::Veltaro {

inline constexpr std::array SymbolNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9};

/// One box of the legend.
struct BoxNumMapping {
    /// The digit of the box's symbol.
    int CorrectNumber = 0;
    ContentDataPtr Box;
    /// 0 for none.
    int AssignedNumber = 0;
    /// The date of the last drop, and the time stamp of its input.
    std::optional<DateTimeOffset> AssignTime;
    Clock::Instant AssignInstant;

    /// 0 empties the box.
    void Assign(int number);
    void SetHighlight(bool hasHighlight) const;
    void SetError(bool showError) const;
};

/// The two rows of boxes that pair digits with symbols.
class SymbolLegend {
public:
    explicit SymbolLegend(const LayoutData& layout);

    /// In retrieval the boxes have no digits, and are shuffled by the running exercise's generator.
    void CreateSymbols(bool isLearning);
    /// In the order shown. They stay where they are until the next CreateSymbols.
    std::vector<BoxNumMapping>& Boxes() { return _boxes; }
    const std::vector<BoxNumMapping>& Boxes() const { return _boxes; }
    bool IsComplete() const;

private:
    ContentDataPtr _firstRow;
    ContentDataPtr _secondRow;
    std::vector<BoxNumMapping> _boxes;
};

}

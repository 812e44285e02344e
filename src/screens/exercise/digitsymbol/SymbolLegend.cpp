/*
 * Builds the legend's boxes and keeps track of the digit placed in each. CreateSymbols fills both
 * rows and records a BoxNumMapping per box; callers then reach these through Boxes() and change
 * them with Assign, SetHighlight and SetError. Each change goes to the box as a value override.
 */
#include "screens/exercise/digitsymbol/SymbolLegend.h"

#include "exercise/model/ExerciseDefinition.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "host/input/EventSystem.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Parts = Globals::Layouts::DigitsSymbol.Content;
constexpr auto& BoxTemplate = Globals::Contents::DigitSymbolBox;
constexpr size_t BoxesInFirstRow = 5;

}

void BoxNumMapping::Assign(int number)
{
    AssignedNumber = number;
    Box->SetValueOverride(BoxTemplate.Value.Number, number == 0 ? QString() : ToText(number));
    // Emptying a box keeps the times of its last drop, so AssignTime alone doesn't tell whether a
    // box is filled.
    if (number != 0) {
        AssignTime = DateTimeOffset::Now();
        AssignInstant = EventSystem::InputTime();
    }
}

void BoxNumMapping::SetHighlight(bool hasHighlight) const
{
    Box->SetValueOverride(BoxTemplate.Value.HasHighlight, hasHighlight);
}

void BoxNumMapping::SetError(bool showError) const
{
    Box->SetValueOverride(BoxTemplate.Value.ShowError, showError);
}

SymbolLegend::SymbolLegend(const LayoutData& layout)
    : _firstRow(layout.GetContent(Parts.FirstRow))
    , _secondRow(layout.GetContent(Parts.SecondRow))
{
}

void SymbolLegend::CreateSymbols(bool isLearning)
{
    _firstRow->Clear();
    _secondRow->Clear();
    _boxes.clear();

    // A copy, since the shuffle works in place on a constant array.
    auto order = SymbolNumbers;
    if (const ExercisePtr exercise = ExerciseDefinition::Current(); exercise && !isLearning)
        RandomizeOrder(order, [&](int min, int max) { return exercise->Randomizer().IntRange(min, max); });

    for (const int number : order) {
        // The size is read before the push, so boxes 0 to 4 go to the first row and 5 to 8 to the
        // second.
        const ContentDataPtr box = (_boxes.size() < BoxesInFirstRow ? _firstRow : _secondRow)->AddContent(BoxTemplate);
        box->SetValueOverride(BoxTemplate.Value.Symbol, number);
        box->SetValueOverride(BoxTemplate.Value.Number, isLearning ? ToText(number) : QString());
        _boxes.push_back({.CorrectNumber = number, .Box = box});
    }
}

bool SymbolLegend::IsComplete() const
{
    // Wrong digits count as well: only a 0 keeps the legend incomplete.
    return std::ranges::count(_boxes, 0, &BoxNumMapping::AssignedNumber) == 0;
}

}

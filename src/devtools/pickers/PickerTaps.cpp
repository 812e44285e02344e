/*
 * Works out one tap at a time and keeps no state: the caller taps the object, lets the picker
 * react and asks again. For a time, the first wheel with a wrong selection is turned. For a date,
 * the way leads up while a larger part is wrong, then to the matching item or another page.
 */
#include "devtools/pickers/PickerTaps.h"

#include "host/core/Exception.h"

namespace Quorvane::Veltaro::PickerTaps {
namespace {

/// The wanted item, or else the one in sight that is nearest to it.
SceneObject* NextOnWheel(const ScrollPicker& wheel, const QString& id)
{
    const auto& items = wheel.Content()->Items();
    const auto wanted = std::ranges::find(items, id, &ScrollPickerItemInfo::Id);
    if (wanted == items.end())
        throw ArgumentException(Format("The wheel has no item '{0}'.", id));

    SceneObject* item = wanted->Item->Object();
    // The walk goes from the wanted item towards the selected one and stops at the first whose
    // centre is in the viewport. With item 2 wanted, 10 selected and 8 to 12 in sight, it returns
    // 8.
    const int step = item->SiblingIndex() < wheel.Selection()->Item->Object()->SiblingIndex() ? 1 : -1;
    const SceneObject* view = wheel.Viewport();
    while (!view->LocalRect().Contains(view->WorldToLocal(item->LocalToWorld(item->LocalRect().Center()))))
        item = item->Parent()->Children().at(item->SiblingIndex() + step);
    return item;
}

int PartOf(QDate date, PickerScope scope)
{
    return scope == PickerScope::Year ? date.year() : scope == PickerScope::Month ? date.month() : date.day();
}

/// Whether the two agree in every part above `end` that the picker asks for.
bool Agree(const DatePicker& picker, QDate first, QDate second, int end)
{
    // The cast relies on the scopes being numbered from 0, larger parts first, so an `end` of 3
    // compares whole dates.
    for (int index = 0; index < end; ++index) {
        const auto scope = static_cast<PickerScope>(index);
        if (picker.InfoOf(scope).CanPick() && PartOf(first, scope) != PartOf(second, scope))
            return false;
    }
    return true;
}

}

bool IsReady(const DatePicker& picker)
{
    return picker.IsActiveAndEnabled() && picker.CurrentPicker() && !picker.CurrentPicker()->Items().empty();
}

SceneObject* Next(const ScrollTimePicker& picker, TimeSpan time)
{
    for (const auto& [wheel, id] : picker.IdsOf(time)) {
        if (wheel->Selection()->Id != id)
            return NextOnWheel(*wheel, id);
    }
    return nullptr;
}

SceneObject* Next(const DatePicker& picker, QDate date)
{
    if (picker.PickedDate() && Agree(picker, *picker.PickedDate(), date, 3))
        return nullptr;
    const PickerScope scope = picker.CurrentPickerScope();
    if (!Agree(picker, picker.FirstOfMonth(), date, static_cast<int>(scope)))
        return picker.LargerScopeButton()->Object();

    for (const DatePickerItem* item : picker.CurrentPicker()->Items()) {
        // An item outside the current scope can bear the wanted number too, so the number alone
        // does not decide.
        if (!item->IsInCurrentScope() || item->DatePart() != PartOf(date, scope))
            continue;
        if (!item->Object()->GetComponent<Button>()->IsInteractable())
            throw ArgumentException(Format("The picker does not offer {0}.", date.toString(Qt::ISODate)));
        return item->Object();
    }
    return (date.year() < picker.Year() ? picker.EarlierButton() : picker.LaterButton())->Object();
}

QDate NearestInRange(const DatePicker& picker, QDate wish)
{
    const auto dateOf = [&](const DateRangeThreshold& end) {
        // Adding days lets a day past the month's end roll over instead of making an invalid date:
        // 30 February 2023 becomes 2 March. Without a year to pick, the limit falls in the wish's
        // year.
        return QDate(picker.YearInfo.CanPick() ? end.Year : wish.year(), end.Month, 1).addDays(end.Day - 1);
    };
    if (picker.Range.IsMinEnabled)
        wish = std::max(wish, dateOf(picker.Range.Min));
    if (picker.Range.IsMaxEnabled)
        wish = std::min(wish, dateOf(picker.Range.Max));
    return wish;
}

}

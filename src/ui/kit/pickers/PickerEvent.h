#pragma once

#include "host/core/Signal.h"
#include "ui/framework/templates/ValueCall.h"

#include <QQmlListProperty>

namespace Quorvane::Veltaro {

class DatePicker;
struct ScrollPickerItemInfo;

/// A signal that also makes the calls which a template lists for it, before those of code. An event that carries a
/// text passes that to the template's calls; any other passes each call's `initial`.
template <class... Args>
class WidgetEvent : public Signal<Args...> {
public:
    QList<ValueCall*>& Calls() { return _calls; }

    void operator()(Args... args) const
    {
        for (const ValueCall* call : _calls) {
            if constexpr (std::same_as<WidgetEvent, WidgetEvent<QString>>)
                call->Invoke({args...});
            else
                call->InvokeDefault();
        }
        Signal<Args...>::operator()(args...);
    }

private:
    QList<ValueCall*> _calls;
};

using PickerEvent = WidgetEvent<>;
using PickerTextEvent = WidgetEvent<QString>;
/// A year, a month or a day, and whether it lies on the previous (-1), the shown (0) or the next (1) page.
using PickerDateEvent = WidgetEvent<int, int>;
using DateSelectedEvent = WidgetEvent<DatePicker&>;
using ScrollPickerItemSelectedEvent = WidgetEvent<const ScrollPickerItemInfo&>;

/// Gives a component an event that templates listen to through `property`, and code through `Name()`.
#define PICKER_EVENT(Type, Name, property)                                                                             \
    Q_PROPERTY(QQmlListProperty<Quorvane::SveldLayout::ValueCall> property READ Name##Calls)                           \
public:                                                                                                                \
    Type& Name()                                                                                                       \
    {                                                                                                                  \
        return _##property;                                                                                            \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    QQmlListProperty<ValueCall> Name##Calls()                                                                          \
    {                                                                                                                  \
        return {this, &_##property.Calls()};                                                                           \
    }                                                                                                                  \
    Type _##property;

}

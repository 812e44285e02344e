#pragma once

#include "host/input/PointerEventData.h"

// A component takes part in input by deriving from these. Enter and exit go to the object under the pointer and all
// its ancestors; the other pointer events go to the nearest of them that handles the event.
namespace Quorvane {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    UpdateSelected,
    /// A click on a control that is switched off by its own switch, while nothing above it blocks it. Only an
    /// `EventTrigger` takes it, so that the control can say why it does nothing.
    RefusedClick,
};

#define VELTARO_HANDLER(Event, ...)                                                                                    \
    class I##Event##Handler {                                                                                          \
    public:                                                                                                            \
        virtual void On##Event(__VA_ARGS__) = 0;                                                                       \
                                                                                                                       \
    protected:                                                                                                         \
        ~I##Event##Handler() = default;                                                                                \
    }

VELTARO_HANDLER(PointerEnter, PointerEventData& pointer);
VELTARO_HANDLER(PointerExit, PointerEventData& pointer);
VELTARO_HANDLER(PointerDown, PointerEventData& pointer);
/// Goes to the object that got the press, wherever the pointer is by then.
VELTARO_HANDLER(PointerUp, PointerEventData& pointer);
VELTARO_HANDLER(PointerClick, PointerEventData& pointer);
/// At the press, to the object that a drag would go to.
VELTARO_HANDLER(InitializePotentialDrag, PointerEventData& pointer);
VELTARO_HANDLER(BeginDrag, PointerEventData& pointer);
VELTARO_HANDLER(Drag, PointerEventData& pointer);
VELTARO_HANDLER(EndDrag, PointerEventData& pointer);
/// Before the end of the drag, to the object under the pointer.
VELTARO_HANDLER(Drop, PointerEventData& pointer);
VELTARO_HANDLER(Scroll, PointerEventData& pointer);
VELTARO_HANDLER(Select);
VELTARO_HANDLER(Deselect);
/// Once a frame, to the selected object.
VELTARO_HANDLER(UpdateSelected);

#undef VELTARO_HANDLER

}

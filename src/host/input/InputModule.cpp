/*
 * Turns raw pointer input into hover, press, drag, click, drop and scroll events. Process first
 * moves the pointer, which renews the hovered chain, and then acts on the kind of input. A press
 * chooses the receivers for the whole gesture; moves, release and cancel work with these until
 * EndGesture clears them. Handlers get the module's own _pointer by reference and can steer the
 * gesture through it, for instance by passing on the drag.
 */
#include "host/input/InputModule.h"

#include "host/app/Screen.h"
#include "host/core/HostLog.h"
#include "host/input/Dispatch.h"
#include "host/input/EventSystem.h"
#include "host/input/PresentationGate.h"
#include "host/values/Format.h"

namespace Quorvane {
namespace {

using Type = EventTriggerType;

constexpr float DragThresholdPixels = 10;

/// How far an unsteady finger may slip during a tap: about 2.5 mm on a phone.
float TapTolerance()
{
    // On a screen whose shorter side has 1080 pixels this gives 37.8. Below about 286 pixels the
    // plain drag threshold is the larger one.
    return std::max(DragThresholdPixels, 0.035f * std::min(Screen::Size().x, Screen::Size().y));
}

SceneObject* ClickReceiverOf(SceneObject* object)
{
    return Dispatch::FindReceiver(object, {Type::PointerClick});
}

}

void InputModule::Process(const PointerInput& input)
{
    using Kind = PointerInput::Kind;
    _pointer.time = input.time;
    _pointer.scrollDelta = input.scrollDelta;
    // Both Cancel and Leave end the hover, but only Cancel ends the gesture. A press or drag
    // survives the mouse leaving the window.
    if (input.kind == Kind::Cancel)
        Cancel();
    if (input.kind == Kind::Cancel || input.kind == Kind::Leave)
        return Hover(nullptr);

    // Moving comes before the kind is acted on, so a press or release applies to what lies under
    // its own position even if no move preceded it.
    MoveTo(_source ? _source->PointerPosition(input.position) : input.position);
    if (input.kind == Kind::Move)
        Drag();
    else if (input.kind == Kind::Wheel)
        Dispatch::Bubble(_pointer.pointerOver, Type::Scroll, _pointer);
    else if (input.button == PointerButton::Left)
        input.kind == Kind::Press ? Press() : Release();

    // A lifted finger points at nothing. The hover ends only after Release, which needs
    // pointerOver for the click or the drop.
    if (input.isTouch && input.kind == Kind::Release)
        Hover(nullptr);
}

void InputModule::BeginDrag(PointerEventData& pointer)
{
    // When a list is dragged by a button inside it, the button gets its PointerUp now and no click
    // follows. If one object has both roles, it keeps the press and may still be clicked.
    if (pointer.pointerPress != pointer.pointerDrag) {
        pointer.eligibleForClick = false;
        Dispatch::Send(std::exchange(pointer.pointerPress, nullptr), Type::PointerUp, pointer);
    }
    pointer.dragging = true;
    Dispatch::Send(pointer.pointerDrag, Type::BeginDrag, pointer);
}

void InputModule::OnEnable()
{
    EventSystem::SetModule(this);
}

void InputModule::MoveTo(Vector2 position)
{
    // The exchange returns the old position while storing the new one: from (10, 5) to (13, 9) the
    // delta is (3, 4).
    _pointer.delta = position - std::exchange(_pointer.position, position);
    Hover(EventSystem::Raycast(position));
}

void InputModule::Hover(SceneObject* object)
{
    _pointer.pointerOver = object;
    std::vector<Ref<SceneObject>> chain;
    for (; object; object = object->Parent())
        chain.emplace_back(object);

    const auto sendToThoseMissing = [this](const auto& objects, const auto& others, Type type) {
        for (const Ref<SceneObject>& candidate : objects) {
            if (std::ranges::find(others, candidate.Get(), &Ref<SceneObject>::Get) == others.end())
                Dispatch::Send(candidate, type, _pointer);
        }
    };
    // The new chain is stored before events go out, so a handler that causes another Hover starts
    // from it. Ancestors common to both chains hear nothing when the pointer goes from one child
    // to another.
    const auto before = std::exchange(_hovered, chain);
    sendToThoseMissing(before, chain, Type::PointerExit);
    sendToThoseMissing(chain, before, Type::PointerEnter);
}

void InputModule::Press()
{
    // The release of the previous press may have been lost to another window.
    Cancel();

    SceneObject* over = _pointer.pointerOver;
    // A withheld press counts as one on empty space: the receivers below become null, and the
    // selection is cleared.
    if (const SceneObject* withholder = PresentationGate::Withholder(over, _pointer.time)) {
        HostLog::Info(PresentationGate::DescribeRefusal(*withholder, _pointer.time));
        over = nullptr;
    }
    _pointer.delta = {};
    _pointer.pressPosition = _pointer.position;
    _pointer.pressTime = _pointer.time;
    _pointer.pressedOver = over;
    _pointer.pointerPress = Dispatch::FindReceiver(over, {Type::PointerDown, Type::PointerUp});
    _pointer.pointerDrag = Dispatch::FindDragReceiver(over);
    _pointer.eligibleForClick = true;
    // This must be set before InitializePotentialDrag is sent, whose handlers may clear it.
    _pointer.useDragThreshold = true;
    _clickReceiver = ClickReceiverOf(over);

    // A press here only takes the selection away. It stays if the nearest object that handles
    // Select is already the selected one.
    if (Dispatch::FindReceiver(over, {Type::Select}) != EventSystem::Selected())
        EventSystem::SetSelected(nullptr);
    Dispatch::Send(_pointer.pointerPress, Type::PointerDown, _pointer);
    Dispatch::Send(_pointer.pointerDrag, Type::InitializePotentialDrag, _pointer);
}

void InputModule::Drag()
{
    if (!_pointer.pointerDrag || _pointer.delta == Vector2())
        return;
    if (!_pointer.dragging && IsPastDragThreshold())
        BeginDrag(_pointer);
    // BeginDrag sets dragging, so the move that passes the threshold also brings the first Drag.
    if (_pointer.dragging)
        Dispatch::Send(_pointer.pointerDrag, Type::Drag, _pointer);
}

void InputModule::Release()
{
    // The release may come at a new position, which the dragged object should get before the end.
    // Without movement Drag sends nothing.
    if (_pointer.dragging)
        Drag();
    // Settled before PointerUp, whose handlers could change what lies under the pointer.
    const bool clicks = _pointer.eligibleForClick && AimAtPressedObject();
    Dispatch::Send(_pointer.pointerPress, Type::PointerUp, _pointer);
    if (clicks)
        Dispatch::Send(_clickReceiver, Type::PointerClick, _pointer);
    else if (_pointer.dragging && _pointer.pointerDrag)
        Dispatch::Bubble(_pointer.pointerOver, Type::Drop, _pointer);
    EndGesture();
}

void InputModule::Cancel()
{
    // Without a gesture the receivers are null and nothing is sent, so Press can call this each
    // time.
    Dispatch::Send(_pointer.pointerPress, Type::PointerUp, _pointer);
    EndGesture();
}

void InputModule::EndGesture()
{
    // EndDrag goes out before the fields are cleared, or its receiver would be lost.
    if (_pointer.dragging)
        Dispatch::Send(_pointer.pointerDrag, Type::EndDrag, _pointer);
    _pointer.dragging = _pointer.eligibleForClick = false;
    _pointer.pointerPress = _pointer.pointerDrag = _pointer.pressedOver = _clickReceiver = nullptr;
}

bool InputModule::IsPastDragThreshold() const
{
    // A drag that would take the click from another object needs the wider tolerance, 37.8 pixels
    // instead of 10 in the example of TapTolerance.
    const bool costsAClick = _clickReceiver && _clickReceiver != _pointer.pointerDrag;
    return !_pointer.useDragThreshold
        || Vector2::Distance(_pointer.position, _pointer.pressPosition)
        >= (costsAClick ? TapTolerance() : DragThresholdPixels);
}

bool InputModule::AimAtPressedObject()
{
    if (!_clickReceiver)
        return false;
    // Over the same receiver the distance does not matter, as long as no drag has taken the click
    // away.
    if (ClickReceiverOf(_pointer.pointerOver) == _clickReceiver)
        return true;
    // A tap that slipped off the edge counts where it began, unless something has covered the object since.
    if (Vector2::Distance(_pointer.position, _pointer.pressPosition) >= TapTolerance()
        || ClickReceiverOf(EventSystem::Raycast(_pointer.pressPosition)) != _clickReceiver)
        return false;
    _pointer.position = _pointer.pressPosition;
    return true;
}

}

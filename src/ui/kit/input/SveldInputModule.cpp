/*
 * Hands drags to a slide panel or scroll view and reports presses, releases and changes of the
 * object under the pointer. Process lets the base class handle the input first, then compares the
 * pointer's object with the remembered one and raises the signals. BeginDrag swaps the receiver
 * before the base class starts the drag.
 */
#include "ui/kit/input/SveldInputModule.h"

#include "host/controls/ScrollRect.h"
#include "host/input/EventSystem.h"
#include "ui/kit/input/ISlidePanel.h"

namespace Quorvane::Veltaro {
namespace {

template <class T>
SceneObject* Enclosing(SceneObject* object)
{
    while (object && !object->GetComponent<T>())
        object = object->Parent();
    return object;
}

// A view inside a panel gets the drag only if the panel leaves it. A view that itself encloses the
// panel never does, because the search from that view finds another panel or none.
SceneObject* ReceiverAround(SceneObject* object, Vector2 drag)
{
    SceneObject* panel = Enclosing<ISlidePanel>(object);
    SceneObject* view = Enclosing<ScrollRect>(object);
    if (panel && view && Enclosing<ISlidePanel>(view) == panel
        && panel->GetComponent<ISlidePanel>()->LeavesDragTo(*view->GetComponent<ScrollRect>(), drag))
        return view;
    return panel ? panel : view;
}

SceneObject* FindReceiver(const PointerEventData& pointer)
{
    // A slider or a scroll bar would be of no use if the view around it took its drags.
    if (pointer.pointerDrag->GetComponent<TrackControl>())
        return nullptr;
    const Vector2 drag = pointer.position - pointer.pressPosition;
    if (SceneObject* receiver = ReceiverAround(pointer.pointerDrag, drag))
        return receiver;
    // Nothing around the pressed object takes drags, so the objects under the pointer are tried in
    // raycast order.
    for (SceneObject* hit : EventSystem::RaycastAll(pointer.position)) {
        if (SceneObject* receiver = ReceiverAround(hit, drag))
            return receiver;
    }
    return nullptr;
}

}

Signal<SveldInputModule*>& SveldInputModule::OnModuleEnabled()
{
    static Signal<SveldInputModule*> signal;
    return signal;
}

void SveldInputModule::Process(const PointerInput& input)
{
    using Kind = PointerInput::Kind;
    InputModule::Process(input);

    // A finger leaves by lifting, so its release is told first.
    const bool lifts = input.kind == Kind::Cancel || (input.kind == Kind::Release && input.isTouch);
    // The field still holds the object from before this input here, even if the base class has
    // already changed pointerOver.
    if (lifts)
        _pointerUp(_objectUnderPointer, input.button);
    FollowPointer();
    if (input.kind == Kind::Press)
        _pointerDown(_objectUnderPointer, input.button);
    else if (input.kind == Kind::Release && !lifts)
        _pointerUp(_objectUnderPointer, input.button);
}

void SveldInputModule::BeginDrag(PointerEventData& pointer)
{
    if (SceneObject* receiver = FindReceiver(pointer)) {
        pointer.pointerDrag = receiver;
        pointer.eligibleForClick = false;
    }
    EventSystem::SetSelected(nullptr);
    InputModule::BeginDrag(pointer);
}

void SveldInputModule::OnEnable()
{
    InputModule::OnEnable();
    OnModuleEnabled()(this);
}

void SveldInputModule::FollowPointer()
{
    if (_objectUnderPointer == Pointer().pointerOver)
        return;
    if (SceneObject* previous = std::exchange(_objectUnderPointer, Pointer().pointerOver))
        _leaveUi(previous);
    if (_objectUnderPointer)
        _enterUi(_objectUnderPointer);
}

}

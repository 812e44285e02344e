#pragma once

#include "host/core/Signal.h"
#include "host/input/InputModule.h"

namespace Quorvane::Veltaro {

/// The app's input module: it gives drags to the slide panel or scroll view around them, and tells what the pointer
/// does anywhere.
class SveldInputModule : public InputModule {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::InputSource* customInput READ InputOverride WRITE SetInputOverride)

public:
    using PointerEvent = Signal<SceneObject*>;
    /// The object is null where the pointer is over nothing.
    using PointerClickEvent = Signal<SceneObject*, PointerButton>;

    static Signal<SveldInputModule*>& OnModuleEnabled();

    PointerEvent& OnEnterUi() { return _enterUi; }
    PointerEvent& OnLeaveUi() { return _leaveUi; }
    PointerClickEvent& OnPointerDown() { return _pointerDown; }
    PointerClickEvent& OnPointerUp() { return _pointerUp; }

    void Process(const PointerInput& input) override;

protected:
    void BeginDrag(PointerEventData& pointer) override;
    void OnEnable() override;

private:
    void FollowPointer();

    PointerEvent _enterUi;
    PointerEvent _leaveUi;
    PointerClickEvent _pointerDown;
    PointerClickEvent _pointerUp;
    Ref<SceneObject> _objectUnderPointer;
};

}

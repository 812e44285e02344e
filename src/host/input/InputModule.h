#pragma once

#include "host/input/InputSource.h"
#include "host/input/PointerEventData.h"
#include "host/input/PointerInput.h"

namespace Quorvane {

/// Turns what the pointer does into the events of the objects under it. Only the left button presses and drags.
/// One that is enabled in the scene replaces the event system's own.
class InputModule : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Process(const PointerInput& input);

    const PointerEventData& Pointer() const { return _pointer; }
    InputSource* InputOverride() const { return _source; }
    void SetInputOverride(InputSource* source) { _source = source; }

protected:
    /// The pointer has moved far enough for a drag. An override may choose another `pointerDrag` first.
    virtual void BeginDrag(PointerEventData& pointer);

    void OnEnable() override;

private:
    void MoveTo(Vector2 position);
    void Hover(SceneObject* object);
    void Press();
    void Drag();
    void Release();
    void Cancel();
    void EndGesture();
    bool IsPastDragThreshold() const;
    /// Whether the release is a click. If so, the position lies on the clicked object.
    bool AimAtPressedObject();

    PointerEventData _pointer;
    Ref<InputSource> _source;
    Ref<SceneObject> _clickReceiver;
    /// The object under the pointer, and its ancestors.
    std::vector<Ref<SceneObject>> _hovered;
};

}

#pragma once

#include "host/core/Enum.h"
#include "host/graphics/Graphic.h"
#include "host/input/Handlers.h"

namespace Quorvane {

VELTARO_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)

/// Base of the controls: follows the pointer through the selection states, and shows them by tinting a graphic.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ IsInteractableSelf WRITE SetInteractable)
    Q_PROPERTY(bool selectOnPress MEMBER _selectOnPress)
    Q_PROPERTY(QString accessibleName READ AccessibleName WRITE SetAccessibleName)
    Q_PROPERTY(bool tints MEMBER _tints)
    Q_PROPERTY(Quorvane::Graphic* targetGraphic READ TargetGraphic WRITE SetTargetGraphic)
    Q_PROPERTY(QColor normalColor MEMBER _normalColor)
    Q_PROPERTY(QColor highlightedColor MEMBER _highlightedColor)
    Q_PROPERTY(QColor pressedColor MEMBER _pressedColor)
    Q_PROPERTY(QColor disabledColor MEMBER _disabledColor)

public:
    /// By its own switch and by the canvas groups above it.
    bool IsInteractable() const;
    bool IsInteractableSelf() const { return _interactable; }
    void SetInteractable(bool interactable);

    SelectionState CurrentSelectionState() const;
    /// Makes its object the selected one.
    void Select();

    /// The graphic that is tinted; by default the one on its own object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    /// What a screen reader says; by default the texts that the control shows.
    virtual QString AccessibleName() const;
    void SetAccessibleName(const QString& name) { _accessibleName = name; }

    void OnPointerEnter(PointerEventData&) override { Change(_pointerInside, true); }
    void OnPointerExit(PointerEventData&) override { Change(_pointerInside, false); }
    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData&) override { Change(_pointerDown, false); }
    void OnSelect() override { Change(_hasSelection, true); }
    /// Always shows the state anew.
    void OnDeselect() override;

protected:
    static constexpr float FadeSeconds = 0.1f;

    virtual void DoStateTransition(SelectionState state, bool instant);
    /// For controls that need the keyboard. The others look normal again after a tap.
    void SetSelectOnPress(bool selects) { _selectOnPress = selects; }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Refresh(); }

private:
    void Change(bool& flag, bool value);
    void Refresh();
    void Show(bool instant);
    Color TintOf(SelectionState state) const;

    Ref<Graphic> _targetGraphic;
    QString _accessibleName;
    QColor _normalColor = Qt::white;
    QColor _highlightedColor{245, 245, 245};
    QColor _pressedColor{200, 200, 200};
    QColor _disabledColor{200, 200, 200, 128};
    SelectionState _shownState = SelectionState::Normal;
    bool _tints = true;
    bool _interactable = true;
    bool _selectOnPress = false;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

}

#pragma once

#include "host/scene/SceneObject.h"
#include "host/values/Color.h"

namespace Quorvane {

/// A component that draws in its object's rectangle, beneath the object's children, and that pointers can hit.
///
/// Changes only mark it dirty. It is rebuilt once, after the layout and before the next painting.
class Graphic : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is only a base.")
    Q_PROPERTY(QColor color READ GetColor WRITE SetColor)
    Q_PROPERTY(bool raycastTarget READ IsRaycastTarget WRITE SetRaycastTarget)

public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { ChangeLook(_color, color); }

    /// A second colour, multiplied in when drawing. Controls show their state by it and leave the colour alone.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);
    /// Each replaces the fade that is running. Without a duration, or while switched off, the tint jumps.
    void CrossFadeColor(Color target, float duration, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration) { CrossFadeColor(_tint.WithAlpha(alpha), duration); }

    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
    /// Whether a pointer at that world point hits this graphic, heeding its shape and the masks and groups above.
    bool Raycast(Vector2 worldPoint) const;
    /// Narrows the rectangle to a shape. Asked only about points inside the rectangle.
    virtual bool IsRaycastLocationValid(Vector2 /*worldPoint*/) const { return true; }

    virtual void SetVerticesDirty();
    void SetLayoutDirty();
    void SetAllDirty();

    /// Brings the layout and then every dirty graphic up to date. The frame loop does so before each painting.
    static void RebuildDirty();

protected:
    /// The item that does the drawing. This class places it over the rectangle, shows and hides it, and frees it.
    virtual std::unique_ptr<QQuickItem> CreateItem() = 0;
    /// Made at the first call, which needs an object.
    QQuickItem* Item();
    /// Writes the present state into the item. Runs only while active and enabled.
    virtual void Rebuild() = 0;
    virtual void OnTintChanged() { SetVerticesDirty(); }

    /// For setters: stores a different value and marks the graphic dirty.
    template <class T>
    void ChangeLook(T& field, const std::type_identity_t<T>& value)
    {
        if (std::exchange(field, value) != value)
            SetVerticesDirty();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectChanged() override;

private:
    Routine Fade(Color from, float duration);
    void ShowTint(Color tint);

    Color _color = Color::White();
    Color _tint = Color::White();
    std::optional<Color> _fadeTarget;
    RoutineHandle _fade;
    QQuickItem* _item = nullptr;
    bool _raycastTarget = true;
    bool _dirty = false;
};

}

#pragma once

#include "host/scene/SceneObject.h"
#include "host/values/Color.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldLayout {

/// Turns one plain value into a change of a component. Templates name its setters in their values.
class ValueApplier : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::Component* target READ Target WRITE SetTarget)

public:
    /// The applier itself until one is set, which serves all setters that only need the target's object.
    Component* Target() { return _hasTarget ? _targetObject.Get() : this; }
    void SetTarget(Component* target);

    /// "#RRGGBB" or "#RRGGBBAA", with or without the "#". Anything else gives magenta.
    static Color ParseColor(const QString& input);

    Q_INVOKABLE void SetAlpha(float alpha);
    Q_INVOKABLE void SetColor(const QString& hexcode);
    Q_INVOKABLE void SetText(const QString& text);
    Q_INVOKABLE void SetText(int number) { SetText(ToText(number)); }
    Q_INVOKABLE void SetText(float number) { SetText(ToText(number)); }
    Q_INVOKABLE void SetHorizontalAlignment(const QString& keyword);
    Q_INVOKABLE void SetSiblingIndex(int index);

    /// Of the target's object.
    Q_INVOKABLE void SetAnchorsX(float value) { SetAnchors(0, value, value); }
    Q_INVOKABLE void SetAnchorsY(float value) { SetAnchors(1, value, value); }
    Q_INVOKABLE void SetMinAnchorX(float value) { SetAnchors(0, value, {}); }
    Q_INVOKABLE void SetMinAnchorY(float value) { SetAnchors(1, value, {}); }
    Q_INVOKABLE void SetMaxAnchorX(float value) { SetAnchors(0, {}, value); }
    Q_INVOKABLE void SetMaxAnchorY(float value) { SetAnchors(1, {}, value); }

    /// Of the applier's own object.
    Q_INVOKABLE void SetPivotX(float value) { Object()->SetPivot({value, Object()->Pivot().y}); }
    Q_INVOKABLE void SetPivotY(float value) { Object()->SetPivot({Object()->Pivot().x, value}); }
    Q_INVOKABLE void SetSizeDeltaWidth(float value) { Resize({value, Object()->SizeDelta().y}); }
    Q_INVOKABLE void SetSizeDeltaHeight(float value) { Resize({Object()->SizeDelta().x, value}); }
    Q_INVOKABLE void SetAnchoredPositionX(float value);
    Q_INVOKABLE void SetAnchoredPositionY(float value);

protected:
    SceneObject* TargetsObject() { return Target() ? Target()->Object() : nullptr; }

private:
    void SetAnchors(int axis, std::optional<float> min, std::optional<float> max);
    void Resize(Vector2 sizeDelta);

    Ref<Component> _targetObject;
    bool _hasTarget = false;
};

}

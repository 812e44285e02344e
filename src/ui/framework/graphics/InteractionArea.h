/*
 * Separates the sizing of the corner radius from the hit test: the radius is calculated on
 * enabling and on each change of resolution, and the test reads the last result.
 */
#pragma once

#include "host/graphics/Graphic.h"
#include "ui/framework/sizing/ConfiguredSize.h"

namespace Quorvane::SveldUi {

/// Draws nothing, and only decides which points hit its object.
class InteractionArea : public Graphic, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shape clickableShape MEMBER ClickableShape)
    SVELD_CONFIGURED(cornerRadius, _cornerRadius)

public:
    enum class Shape { Rectangle, RoundedRectangle, Ellipse };
    Q_ENUM(Shape)

    float CurrentCornerRadius() const { return _cornerRadius.Current().LastCalculatedSize(); }
    // Must run again after the configured size changes, because CurrentCornerRadius does not
    // calculate anything itself.
    void UpdateCornerRadius() { _cornerRadius.Calculate(this); }

    bool IsRaycastLocationValid(Vector2 worldPoint) const override;
    // There is no mesh to rebuild, so a request for one is dropped.
    void SetVerticesDirty() override { }
    void OnResolutionChanged() override { UpdateCornerRadius(); }

    Shape ClickableShape = Shape::Rectangle;

protected:
    void OnEnable() override;

private:
    std::unique_ptr<QQuickItem> CreateItem() override { return std::make_unique<QQuickItem>(); }
    void Rebuild() override { }

    ConfiguredFloat _cornerRadius{5, 0, 1000};
};

}

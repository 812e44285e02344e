#pragma once

#include "ui/framework/sizing/ResolutionSizer.h"

namespace Quorvane::Veltaro {

/// Gives each child of its object one size that follows the screen, but no more than a share of the object's own size.
/// Children whose middles lie at least that share apart then never overlap, however the object is shaped.
class ChildSizer : public ResolutionSizer {
    Q_OBJECT
    QML_ELEMENT
    SVELD_CONFIGURED(size, _size)

public:
    /// Of the object's width and height; 1 by default.
    void SetMaxShare(Vector2 share);

protected:
    void ApplySize() override;
    void OnChildrenChanged() override { UpdateSize(); }

private:
    ConfiguredVector2 _size{{100, 100}, {}, {1000, 1000}};
    Vector2 _maxShare{1, 1};
};

}

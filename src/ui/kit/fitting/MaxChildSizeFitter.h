#pragma once

#include "ui/framework/sizing/ResolutionSizer.h"

namespace Quorvane::Veltaro {

/// Makes its object as large as the largest of its active children, along the axes on which it does not stretch.
class MaxChildSizeFitter : public ResolutionSizer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool applyWidth MEMBER ApplyWidth)
    Q_PROPERTY(bool applyHeight MEMBER ApplyHeight)

public:
    bool ApplyWidth = true;
    bool ApplyHeight = true;

protected:
    void ApplySize() override;
    void OnChildrenChanged() override { UpdateSize(); }
};

}

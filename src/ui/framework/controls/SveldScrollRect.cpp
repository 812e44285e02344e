#include "ui/framework/controls/SveldScrollRect.h"

#include "host/layout/LayoutRebuilder.h"

namespace Quorvane::SveldUi {

void SveldScrollRect::ResetToStartPosition()
{
    // A position means nothing before the content has its size, and a bar acts only on a change of its value.
    LayoutRebuilder::Flush();
    Synchronize();
    ResetAxis(0, HorizontalScrollbar(), IsHorizontal());
    ResetAxis(1, VerticalScrollbar(), IsVertical());
}

void SveldScrollRect::ResetAxis(int axis, Scrollbar* bar, bool scrolls)
{
    if (bar)
        bar->SetValue(_startPosition[axis]);
    else if (scrolls)
        SetNormalizedPosition(axis, _startPosition[axis]);
}

}

/*
 * Places the handle so that it stays within the track at both ends.
 */
#include "host/controls/Scrollbar.h"

namespace Quorvane {

void Scrollbar::SetSize(float share)
{
    _size = Mathf::Clamp01(share);
    SetValueWithoutNotify(Value());
}

void Scrollbar::ShowValue()
{
    // A value of 0.5 with a size of 0.2 spans 0.4 to 0.6.
    const float start = Value() * (1 - _size);
    Span(Handle(), start, start + _size);
}

}

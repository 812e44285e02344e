#include "ui/kit/fitting/ScrollContentHeight.h"

#include "ui/kit/fitting/GapHeight.h"

namespace Quorvane::Veltaro {
namespace {

/// Rounding leaves a content a fraction of a pixel taller than its view without cutting anything.
constexpr float UnseenPixels = 0.5f;

}

void ScrollContentHeight::OnCreate()
{
    if (_content)
        connect(_content, &QQuickItem::heightChanged, this, &LayoutBehaviour::MarkLayoutDirty);
}

std::vector<GapHeight*> ScrollContentHeight::Gaps() const
{
    std::vector<GapHeight*> gaps = _content->GetComponentsInChildren<GapHeight>();
    std::erase_if(gaps,
        [this](const GapHeight* gap) { return gap->Object()->GetComponentInParent<ScrollContentHeight>() != this; });
    return gaps;
}

float ScrollContentHeight::PreferredSize(int axis) const
{
    if (axis != 1 || !_content)
        return -1;
    float given = 0;
    for (const GapHeight* gap : Gaps())
        given += gap->FullHeight() - gap->Height();
    return _content->Size().y + given;
}

void ScrollContentHeight::SetLayout(int axis)
{
    if (axis != 1 || !_content || !_content->Parent())
        return;
    const std::vector<GapHeight*> gaps = Gaps();
    float room = 0;
    for (const GapHeight* gap : gaps)
        room += gap->FullHeight();
    const float excess = PreferredSize(1) - _content->Parent()->Size().y;
    const float share = excess <= UnseenPixels || excess >= room ? 1 : 1 - excess / room;
    for (GapHeight* gap : gaps)
        gap->SetShare(share);
}

}
